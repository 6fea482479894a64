#include "app/FirstPaint.h"
#include "app/Navigator.h"
#include "app/Program.h"
#include "ui/common/Appearance.h"
#include "ui/common/QtUserDialogs.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Voltrix"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/art/voltrix.svg")));
    // Ties the windows to the menu entry (and its icon) on the desktop.
    QApplication::setDesktopFileName(QStringLiteral(VOLTRIX_APP_ID));
    // The program ends through its own shutdown, never because a window was hidden or closed.
    QApplication::setQuitOnLastWindowClosed(false);
    Appearance::applyToApplication();

    // A project file to open, as the desktop passes it for a double-click.
    QCommandLineParser arguments;
    arguments.setApplicationDescription(QStringLiteral("Voltrix: inverter energy saving estimation."));
    arguments.addHelpOption();
    arguments.addPositionalArgument(QStringLiteral("FILE"),
                                    QStringLiteral("A project file (.VLX) to open on the data entry screen."),
                                    QStringLiteral("[FILE]"));
    arguments.process(application);
    const QStringList files = arguments.positionalArguments();
    if (files.size() > 1) {
        std::fputs("voltrix: give one project file at most.\n", stderr);
        return 2;
    }

    QtUserDialogs dialogs;
    Program program(QCoreApplication::applicationDirPath(), dialogs);
    if (files.isEmpty()) {
        // The start screen is drawn before the windows it does not show are built; what the
        // user does meanwhile waits until they are.
        if (!program.showStartScreen())
            return 1;
        waitForFirstPaint(program.windows().title.get(), std::chrono::seconds(1));
        if (!program.completeStart())
            return 1;
    } else if (!program.start()) {
        return 1; // a project file opens on the data entry screen: the start screen never shows
    }
    QObject::connect(&program.navigator(), &Navigator::programEnded, &application, &QCoreApplication::quit);
    if (!files.isEmpty())
        program.navigator().openProjectFile(files.constFirst());
    return QApplication::exec();
}
