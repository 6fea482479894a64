/*
 * A local event loop runs until a paint filter or a timer ends it, whichever comes first. The
 * filter removes itself at the first Paint event, so later paints pass untouched.
 */
#include "app/FirstPaint.h"

#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace {

// Ends the loop when the window's first paint event has been handed on.
class PaintWatch : public QObject {
  public:
    PaintWatch(QWidget* window, QEventLoop& loop) : m_loop(loop) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            m_loop.quit();
        }
        // Returning false lets the paint event reach the window, so its first drawing still
        // happens.
        return false;
    }

  private:
    QEventLoop& m_loop;
};

} // namespace

void waitForFirstPaint(QWidget* window, std::chrono::milliseconds limit) {
    QEventLoop loop;
    const PaintWatch watch(window, loop);
    QTimer::singleShot(limit, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
