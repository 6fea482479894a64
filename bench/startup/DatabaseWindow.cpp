// The bare window of the start-up benchmark that, before it shows, also opens the application
// database of the built program folder as Voltrix does and reads its language list into the
// label: what a start screen costs that needs nothing from the database but its first read.
#include "BareWindow.h"
#include "data/AppDatabase.h"
#include "data/LanguageChoice.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const std::unique_ptr<AppDatabase> database =
        AppDatabase::openInFolder(QStringLiteral(VOLTRIX_PROGRAM_DIR));
    BareWindow window(QStringLiteral("Bare window with the database"),
                      offeredLanguages(*database).join(u' '));
    window.show();
    return QApplication::exec();
}
