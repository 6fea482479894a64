// The bare window of the start-up benchmark that, before it shows, also opens the application
// database of the built program folder as Voltrix does and reads its language list into the
// label: what a start screen costs that needs nothing from the database but its first read.
#include "data/AppDatabase.h"
#include "data/LanguageChoice.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const std::unique_ptr<AppDatabase> database =
        AppDatabase::openInFolder(QStringLiteral(VOLTRIX_PROGRAM_DIR));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window with the database"));
    window.resize(858, 658);
    QLabel label(offeredLanguages(*database).join(u' '), &window);
    label.move(16, 376);
    QPushButton button(QStringLiteral("Exit"), &window);
    button.setGeometry(744, 568, 97, 65);
    QObject::connect(&button, &QPushButton::clicked, &application, &QCoreApplication::quit);
    window.show();
    return QApplication::exec();
}
