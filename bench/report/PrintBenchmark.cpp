// One report printed from the windows, as "&Print Report" prints it: the program started on a
// copy of the built program folder, a project loaded and calculated, then the print action run
// with a printer dialog that answers "Print to File (PDF)". Reported beside the time: the
// time of the program's first print, the resident memory of the started program, and the peak
// above it while printing.
#include "app/Program.h"
#include "app/ReportPrinting.h"
#include "common/BenchFixtures.h"
#include "files/ProjectFileWriter.h"
#include "ui/common/UserDialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// The dialogs answered without a person: the project to load, and a PDF file to print to.
class PrintToFileDialogs : public UserDialogs {
  public:
    QString projectFile;
    QString pdfFile;
    QStringList warnings;

    void warning(QWidget*, const QString&, const QString& text) override { warnings << text; }
    QString saveFileName(QWidget*, const QStringList&) override { return {}; }
    QString openFileName(QWidget*, const QStringList&) override { return projectFile; }
    void openUrl(const QUrl&) override {}
    std::optional<PrintDialogChoice> printDialog(QWidget*, const PrintDialogStart&) override {
        PrintDialogChoice choice;
        choice.outputFileName = pdfFile;
        choice.paperSize = QPageSize(QPageSize::A4);
        return choice;
    }
    QStringList installedPrinters() override { return {}; }
};

// From here on the peak resident size counts anew.
void resetPeakMemory() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

bool copyProgramData(const QString& from, const QString& to) {
    for (const char* name : {"Voltrix Database.mdb", "voltrix.conf"})
        if (!QFile::copy(from + u'/' + QLatin1String(name), to + u'/' + QLatin1String(name)))
            return false;
    QFile::link(from + QStringLiteral("/voltrix"), to + QStringLiteral("/voltrix"));
    return true;
}

void BM_PrintReportToPdf(benchmark::State& state) {
    QTemporaryDir folder;
    if (!copyProgramData(QStringLiteral(VOLTRIX_PROGRAM_DIR), folder.path())) {
        state.SkipWithError("the built program folder cannot be copied");
        return;
    }
    PrintToFileDialogs dialogs;
    dialogs.projectFile = folder.filePath(QStringLiteral("project.VLX"));
    dialogs.pdfFile = folder.filePath(QStringLiteral("report.pdf"));
    ProjectFileWriter().save(dialogs.projectFile, typicalProject());

    Program program(folder.path(), dialogs);
    if (!program.start()) {
        state.SkipWithError("the program did not start");
        return;
    }
    const Windows& windows = program.windows();
    windows.dataInput->findChild<QPushButton*>(QStringLiteral("CmdLoad"))->click();
    windows.dataInput->findChild<QPushButton*>(QStringLiteral("CmdCalculate"))->click();
    QPushButton* print = windows.results->findChild<QPushButton*>(QStringLiteral("CmdPrint"));

    // The process's first print counts as a user's first: it makes the printer and loads what
    // printing needs. Later trials reuse what the process has loaded.
    static double firstPrintMilliseconds = -1;
    static long firstPrintPeakAbove = 0;
    static long firstProgramKilobytes = 0;
    if (firstPrintMilliseconds < 0) {
        firstProgramKilobytes = statusKilobytes("VmRSS:");
        resetPeakMemory();
        QElapsedTimer first;
        first.start();
        print->click();
        firstPrintMilliseconds = double(first.nsecsElapsed()) / 1e6;
        firstPrintPeakAbove = statusKilobytes("VmHWM:") - firstProgramKilobytes;
    }
    const long programKilobytes = statusKilobytes("VmRSS:");
    resetPeakMemory();
    for (auto _ : state)
        print->click();
    if (!dialogs.warnings.isEmpty() || !QFile::exists(dialogs.pdfFile))
        state.SkipWithError(qPrintable(dialogs.warnings.value(0, QStringLiteral("no PDF written"))));
    state.counters["first_print_ms"] = firstPrintMilliseconds;
    state.counters["first_print_peak_above_kB"] = double(firstPrintPeakAbove);
    state.counters["program_rss_kB"] = double(firstProgramKilobytes);
    state.counters["peak_above_kB"] = double(statusKilobytes("VmHWM:") - programKilobytes);
    state.counters["pdf_kB"] = double(QFile(dialogs.pdfFile).size()) / 1024;
}
BENCHMARK(BM_PrintReportToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
