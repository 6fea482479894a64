#include "cli/CalcCommandLine.h"
#include "cli/CalcError.h"
#include "cli/CalcRun.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace {

void print(FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

// Standard error carries voltrix-calc's own lines only; Qt's notes (fonts, platform) stay off it.
// A fatal one still says why the run ends.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg)
        print(stderr, QStringLiteral("voltrix-calc: %1\n").arg(message));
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
    qInstallMessageHandler(quietQtMessages);
    const std::unique_ptr<QCoreApplication> application = makeApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("voltrix-calc"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VOLTRIX_VERSION_TEXT));

    CalcOptions options;
    try {
        options = CalcCommandLine::parse(QCoreApplication::arguments());
    } catch (const CalcError& error) {
        print(stderr, QStringLiteral("voltrix-calc: %1\nTry 'voltrix-calc --help'.\n").arg(error.message()));
        return 2;
    }
    if (options.helpOnly) {
        print(stdout, CalcCommandLine::helpText());
        return 0;
    }
    if (options.versionOnly) {
        print(stdout, QStringLiteral("voltrix-calc %1\n").arg(QCoreApplication::applicationVersion()));
        return 0;
    }
    return CalcRun(QCoreApplication::applicationDirPath()).run(options);
}
