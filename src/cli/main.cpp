#include "cli/CalcCommandLine.h"
#include "cli/CalcError.h"
#include "cli/CalcRun.h"
#include "cli/OutputError.h"
#include "cli/StandardOutput.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <memory>

namespace {

// Qt's own diagnostics ("QFSFileEngine::open: ...") are for developers; the calculator's
// standard error carries its own messages only. A fatal one still ends the program, and says
// why.
void keepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg)
        StandardOutput::error(QStringLiteral("internal error: ") + message);
}

void printHelpOrVersion(const QString& text) {
    StandardOutput output;
    output.result(text.toUtf8());
    output.flush();
}

// Drawing report PDFs needs Qt's GUI part; without a display it draws on the offscreen platform.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!CalcCommandLine::wantsPdf(arguments))
        return std::make_unique<QCoreApplication>(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int main(int argc, char* argv[]) {
    // A reader that goes away (voltrix-calc ... | head -1) ends the program quietly, as it
    // ends other Unix tools, even when the caller left the signal ignored.
    std::signal(SIGPIPE, SIG_DFL);
    qInstallMessageHandler(keepQtQuiet);
    const std::unique_ptr<QCoreApplication> application = makeApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("voltrix-calc"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VOLTRIX_VERSION_TEXT));

    CalcOptions options;
    try {
        options = CalcCommandLine::parse(QCoreApplication::arguments());
    } catch (const CalcError& error) {
        StandardOutput::error(error.message());
        std::fputs("Try 'voltrix-calc --help'.\n", stderr);
        return 2;
    }
    try {
        if (options.helpOnly) {
            printHelpOrVersion(CalcCommandLine::helpText());
            return 0;
        }
        if (options.versionOnly) {
            printHelpOrVersion(
                QStringLiteral("voltrix-calc %1\n").arg(QCoreApplication::applicationVersion()));
            return 0;
        }
        return CalcRun(QCoreApplication::applicationDirPath()).run(options);
    } catch (const OutputError& error) {
        StandardOutput::error(QStringLiteral("cannot write to standard output: %1").arg(error.reason()));
        return OutputFailedStatus;
    }
}
