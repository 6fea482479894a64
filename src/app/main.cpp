#include "app/Navigator.h"
#include "app/Program.h"
#include "ui/common/Appearance.h"
#include "ui/common/QtUserDialogs.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Voltrix"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/art/voltrix.svg")));
    // The program ends through its own shutdown, never because a window was hidden or closed.
    QApplication::setQuitOnLastWindowClosed(false);
    Appearance::applyToApplication();

    QtUserDialogs dialogs;
    Program program(QCoreApplication::applicationDirPath(), dialogs);
    if (!program.start())
        return 1;
    QObject::connect(&program.navigator(), &Navigator::programEnded, &application, &QCoreApplication::quit);
    return QApplication::exec();
}
