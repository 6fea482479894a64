// voltrix-snapshot: pictures of the program's windows for review, made headless.
//
//   voltrix-snapshot --output DIR [--language NAME] [--project FILE] [--calculate] [--print]
//                    [--program-folder DIR]
//
// Starts the program's windows as the program does (on a copy of its data, so nothing is
// written back), picks the language, optionally loads a project through "&Load Project" and
// presses "&Calculate Saving" and "&Print Report" (the printer dialog is cancelled, the report
// page filled), then writes for each of the six windows a PNG of the window
// and a JSON list of its controls (name, kind, geometry in pixels, visibility, text).

#include "ScriptedDialogs.h"
#include "WindowSnapshot.h"
#include "app/Program.h"
#include "ui/common/Appearance.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>

namespace {

bool copyProgramData(const QString& from, const QString& to) {
    for (const char* name : {"Voltrix Database.mdb", "voltrix.conf"})
        if (!QFile::copy(from + u'/' + QLatin1String(name), to + u'/' + QLatin1String(name)))
            return false;
    QFile::link(from + QStringLiteral("/voltrix"), to + QStringLiteral("/voltrix"));
    QFile::link(from + QStringLiteral("/art work"), to + QStringLiteral("/art work"));
    return true;
}

int fail(const QString& message) {
    std::fprintf(stderr, "voltrix-snapshot: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Appearance::applyToApplication();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes a PNG and a JSON list of controls of each window."));
    parser.addHelpOption();
    const QCommandLineOption output(QStringLiteral("output"), QStringLiteral("Folder for the pictures."),
                                    QStringLiteral("dir"));
    const QCommandLineOption language(QStringLiteral("language"), QStringLiteral("Language to pick."),
                                      QStringLiteral("name"));
    const QCommandLineOption project(QStringLiteral("project"), QStringLiteral("Project file to load."),
                                     QStringLiteral("file"));
    const QCommandLineOption calculate(QStringLiteral("calculate"),
                                       QStringLiteral("Press \"Calculate Saving\"."));
    const QCommandLineOption print(QStringLiteral("print"),
                                   QStringLiteral("Press \"Print Report\" and cancel the printer dialog, "
                                                  "which fills the report page."));
    const QCommandLineOption folder(QStringLiteral("program-folder"),
                                    QStringLiteral("The program folder (default: the build's)."),
                                    QStringLiteral("dir"), QStringLiteral(VOLTRIX_PROGRAM_DIR));
    parser.addOptions({output, language, project, calculate, print, folder});
    parser.process(application);
    if (!parser.isSet(output))
        parser.showHelp(2);

    QTemporaryDir copy;
    if (!copy.isValid() || !copyProgramData(parser.value(folder), copy.path()))
        return fail(QStringLiteral("cannot copy the program's data from ") + parser.value(folder));
    const QString outputFolder = QDir(parser.value(output)).absolutePath();
    QDir().mkpath(outputFolder);

    ScriptedDialogs dialogs;
    Program program(copy.path(), dialogs);
    if (!program.start())
        return fail(dialogs.lastWarning());
    const Windows& screens = program.windows();

    if (parser.isSet(language)) {
        QComboBox* list = screens.title->languageList();
        const int index = list->findText(parser.value(language));
        if (index < 0)
            return fail(QStringLiteral("no language ") + parser.value(language));
        list->setCurrentIndex(index);
        emit list->activated(index); // as a pick from the list
    }
    if (parser.isSet(project)) {
        dialogs.openAnswers << QFileInfo(parser.value(project)).absoluteFilePath();
        screens.dataInput->findChild<QPushButton*>(QStringLiteral("CmdLoad"))->click();
    }
    if (parser.isSet(calculate))
        screens.dataInput->findChild<QPushButton*>(QStringLiteral("CmdCalculate"))->click();
    if (parser.isSet(print))
        screens.results->findChild<QPushButton*>(QStringLiteral("CmdPrint"))->click();

    const QList<QWidget*> windows{screens.title.get(), screens.dataInput.get(), screens.results.get(),
                                  screens.print.get(), screens.addresses.get(), screens.productInfo.get()};
    for (QWidget* window : windows) {
        const QString error = WindowSnapshot::write(window, outputFolder);
        if (!error.isEmpty())
            return fail(error);
        std::printf("%s\n", qPrintable(outputFolder + u'/' + window->objectName() + QStringLiteral(".png")));
    }
    for (const QString& warning : dialogs.warnings())
        std::fprintf(stderr, "message: %s\n", qPrintable(warning));
    return 0;
}
