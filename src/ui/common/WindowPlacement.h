#pragma once

#include <QObject>

class QWidget;

// Where a main window opens: centred on its screen, frame included, the first time it is
// shown; later showings keep the place the user left it at. A window learns its frame only
// once it is on the screen, so the frame of a window already shown stands in for it; the very
// first window is centred again as soon as its own frame is known.
class WindowPlacement : public QObject {
    Q_OBJECT

  public:
    static void centreOnFirstShowing(QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit WindowPlacement(QWidget* window);
    static void centreOnScreen(QWidget* window);

    QWidget* m_window;
};
