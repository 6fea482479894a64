// The bare window alone: what any Qt Widgets program pays to show its first window.
#include "BareWindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    BareWindow window(QStringLiteral("Bare window"), QStringLiteral("Fan and Pump Voltrix"));
    window.show();
    return QApplication::exec();
}
