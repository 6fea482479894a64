#include "cli/CalcCommandLine.h"
#include "cli/CalcError.h"
#include "cli/CalcRun.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

void print(FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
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
