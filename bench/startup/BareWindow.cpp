// The yardstick of the start-up benchmark: a bare Qt Widgets window of the start screen's size
// (12870 x 9870 twips at 96 dpi) holding one label and one button, and nothing else.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(858, 658);
    QLabel label(QStringLiteral("Fan and Pump Voltrix"), &window);
    label.move(16, 376);
    QPushButton button(QStringLiteral("Exit"), &window);
    button.setGeometry(744, 568, 97, 65);
    QObject::connect(&button, &QPushButton::clicked, &application, &QCoreApplication::quit);
    window.show();
    return QApplication::exec();
}
