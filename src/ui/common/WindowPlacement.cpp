#include "ui/common/WindowPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// Every main window wears the same frame; the last one seen on the screen.
QMargins& lastSeenFrame() {
    static QMargins frame;
    return frame;
}

QMargins frameMarginsOf(const QWidget* window) {
    return window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
}

// The window's own frame once it is on the screen, else that of a window shown now or before.
QMargins frameFor(const QWidget* window) {
    QMargins frame = frameMarginsOf(window);
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (frame.isNull() && other != window && other->isVisible())
            frame = frameMarginsOf(other);
    if (frame.isNull())
        return lastSeenFrame();
    lastSeenFrame() = frame;
    return frame;
}

} // namespace

WindowPlacement::WindowPlacement(QWidget* window) : QObject(window), m_window(window) {
    window->installEventFilter(this);
}

void WindowPlacement::centreOnFirstShowing(QWidget* window) {
    new WindowPlacement(window);
}

// The client area is placed, so the result does not hang on how the platform reads a frame
// position for a window that has no frame yet.
void WindowPlacement::centreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QMargins frame = frameFor(window);
    const QRect available = screen->availableGeometry();
    QRect placement = QRect(QPoint(), window->size()).marginsAdded(frame);
    placement.moveCenter(available.center());
    // A window larger than the screen keeps its title bar on it, where the user can take it.
    placement.moveTopLeft(
        QPoint(std::max(placement.left(), available.left()), std::max(placement.top(), available.top())));
    window->setGeometry(QRect(placement.topLeft() + QPoint(frame.left(), frame.top()), window->size()));
}

// Placed when first shown, before the window reaches the screen. Without a frame to go by,
// the window waits until it is on the screen, where it learns its own.
bool WindowPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Show) {
        m_window->removeEventFilter(this);
        const bool frameKnown = !frameFor(m_window).isNull();
        centreOnScreen(m_window);
        if (frameKnown || !m_window->windowHandle())
            deleteLater();
        else
            m_window->windowHandle()->installEventFilter(this);
    } else if (event->type() == QEvent::Expose && m_window->windowHandle()->isExposed()) {
        m_window->windowHandle()->removeEventFilter(this);
        if (!frameMarginsOf(m_window).isNull())
            centreOnScreen(m_window);
        deleteLater();
    }
    return false;
}
