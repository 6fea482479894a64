#pragma once

#include <QWidget>

// The busy pointer over a window while the object lives; the window's default pointer again
// afterwards, however the scope is left.
class BusyPointer {
  public:
    explicit BusyPointer(QWidget* window) : m_window(window) { m_window->setCursor(Qt::WaitCursor); }
    ~BusyPointer() { m_window->unsetCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

  private:
    QWidget* m_window;
};
