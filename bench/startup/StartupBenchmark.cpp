// Start-up of Voltrix against a bare Qt window, on the X display in DISPLAY.
//
// The programs are started in turn, one at a time. For each start it records the
// time from just before the fork to the moment the X server reports the program's first
// top-level window mapped (a MapNotify on the root window, so no polling), and the program's
// resident memory half a second after the fork; then it ends the program. It prints the
// medians of both figures and their ratios to the bare window's. A third program, the bare
// window that also opens the application database, shows what the database alone costs.
//
// Usage: bench_startup --voltrix PATH --bare PATH [--database-window PATH] [--runs N]
//                      [--settle-ms M]
// Run it on a display without a window manager (xvfb-run gives one): a window manager
// reparents the windows, and the root window then sees its frames mapped instead.
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Start {
    double millisecondsToMap = 0;
    double residentMegabytes = 0;
};

struct Options {
    std::string voltrix;
    std::string bare;
    std::string databaseWindow; // optional
    int runs = 11;
    int settleMilliseconds = 500;
};

// One program under test and what its starts measured.
struct Contender {
    std::string name;
    std::string path;
    std::vector<double> times;
    std::vector<double> memory;
};

// The display connection, listening for the mapping of any child of the root window.
class MapWatch {
  public:
    MapWatch() {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection)) {
            std::fputs("bench_startup: cannot open the X display (is DISPLAY set?)\n", stderr);
            std::exit(2);
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }
    ~MapWatch() { xcb_disconnect(m_connection); }
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    // Throws away the events of earlier starts.
    void drain() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            std::free(event);
    }

    // Waits until a top-level window that is not an override-redirect popup is mapped; the time
    // of its arrival, or nothing after the deadline.
    std::optional<Clock::time_point> waitForMap(Clock::time_point deadline) {
        const int descriptor = xcb_get_file_descriptor(m_connection);
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                const Clock::time_point arrived = Clock::now();
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                                    !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
                std::free(event);
                if (mapped)
                    return arrived;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                return std::nullopt;
            pollfd waiting{descriptor, POLLIN, 0};
            if (poll(&waiting, 1, static_cast<int>(left)) < 0 && errno != EINTR)
                return std::nullopt;
        }
    }

  private:
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
};

double residentMegabytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

pid_t launch(const std::string& program) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

std::optional<Start> measure(MapWatch& watch, const std::string& program, int settleMilliseconds) {
    watch.drain();
    const Clock::time_point started = Clock::now();
    const pid_t pid = launch(program);
    if (pid < 0)
        return std::nullopt;
    const std::optional<Clock::time_point> mapped = watch.waitForMap(started + std::chrono::seconds(20));
    std::this_thread::sleep_until(started + std::chrono::milliseconds(settleMilliseconds));
    Start start;
    start.residentMegabytes = residentMegabytes(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (!mapped) {
        std::fprintf(stderr, "bench_startup: %s mapped no window\n", program.c_str());
        return std::nullopt;
    }
    start.millisecondsToMap = std::chrono::duration<double, std::milli>(*mapped - started).count();
    return start;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

Options parse(int argc, char* argv[]) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--voltrix")
            options.voltrix = argv[i + 1];
        else if (name == "--bare")
            options.bare = argv[i + 1];
        else if (name == "--database-window")
            options.databaseWindow = argv[i + 1];
        else if (name == "--runs")
            options.runs = std::max(1, std::atoi(argv[i + 1]));
        else if (name == "--settle-ms")
            options.settleMilliseconds = std::max(0, std::atoi(argv[i + 1]));
    }
    if (options.voltrix.empty() || options.bare.empty()) {
        std::fputs("usage: bench_startup --voltrix PATH --bare PATH [--database-window PATH] [--runs N] "
                   "[--settle-ms M]\n",
                   stderr);
        std::exit(2);
    }
    return options;
}

} // namespace

int main(int argc, char* argv[]) {
    const Options options = parse(argc, argv);
    std::vector<Contender> contenders{{"Voltrix", options.voltrix, {}, {}},
                                      {"bare window", options.bare, {}, {}}};
    // The bare window that also opens the application database: the floor that the database
    // alone sets under Voltrix.
    if (!options.databaseWindow.empty())
        contenders.push_back({"bare window + database", options.databaseWindow, {}, {}});
    MapWatch watch;
    // A start of each first, unmeasured, so that all find their libraries in the page cache.
    for (const Contender& contender : contenders)
        if (!measure(watch, contender.path, 0))
            return 1;
    for (int run = 0; run < options.runs; ++run) {
        std::printf("run %2d", run + 1);
        for (Contender& contender : contenders) {
            const std::optional<Start> start = measure(watch, contender.path, options.settleMilliseconds);
            if (!start)
                return 1;
            contender.times.push_back(start->millisecondsToMap);
            contender.memory.push_back(start->residentMegabytes);
            std::printf("   %s %6.1f ms %5.1f MB", contender.name.c_str(), start->millisecondsToMap,
                        start->residentMegabytes);
        }
        std::printf("\n");
    }
    const double bareTime = median(contenders[1].times), bareMemory = median(contenders[1].memory);
    std::printf("\nmedian of %d starts        first window mapped      resident after %d ms\n", options.runs,
                options.settleMilliseconds);
    for (const Contender& contender : contenders) {
        const double time = median(contender.times), memory = median(contender.memory);
        std::printf("%-24s %8.1f ms  ratio %4.2f   %7.1f MB  ratio %4.2f\n", contender.name.c_str(), time,
                    time / bareTime, memory, memory / bareMemory);
    }
    return 0;
}
