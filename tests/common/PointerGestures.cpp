#include "common/PointerGestures.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace {

QPoint middleInWindow(const QWidget* widget) {
    return widget->mapTo(widget->window(), widget->rect().center());
}

QWheelEvent wheelEvent(const QWidget* widget, QPoint position, int notches) {
    return QWheelEvent(position, widget->mapToGlobal(widget->rect().center()), QPoint(),
                       QPoint(0, QWheelEvent::DefaultDeltasPerStep * notches), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
}

} // namespace

namespace PointerGestures {

// The platform's events reach the window marked as spontaneous, which QCoreApplication::sendEvent
// would clear; they are handed to the application as QTest hands keys.
void turnWheel(QWidget* over, int notches) {
    QWheelEvent wheel = wheelEvent(over, middleInWindow(over), notches);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(over->window()->windowHandle(), &wheel);
}

void sendWheel(QWidget* to, int notches) {
    QWheelEvent wheel = wheelEvent(to, to->rect().center(), notches);
    QCoreApplication::sendEvent(to, &wheel);
}

// As the platform's drag reports it: entering, then a move carrying the action taken so far,
// then the drop with the action the move settled on.
bool dropText(QWidget* onto, const QString& text) {
    QWindow* window = onto->window()->windowHandle();
    const QPoint at = middleInWindow(onto);
    QMimeData data;
    data.setText(text);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;

    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    if (enter.isAccepted()) {
        move.setDropAction(enter.dropAction());
        move.accept();
    }
    QCoreApplication::sendEvent(window, &move);
    if (!move.isAccepted()) {
        QDragLeaveEvent left;
        QCoreApplication::sendEvent(window, &left);
        return false;
    }
    QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    drop.setDropAction(move.dropAction());
    QCoreApplication::sendEvent(window, &drop);
    return drop.isAccepted();
}

} // namespace PointerGestures
