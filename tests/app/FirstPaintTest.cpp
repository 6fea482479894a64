/*
 * Checks waitForFirstPaint with a widget that counts its paint events: a shown window must be
 * painted and exposed when the wait returns, and a window that is never shown must hold the wait
 * until about its limit.
 */
#include "app/FirstPaint.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>

namespace {

class CountingWindow : public QWidget {
  public:
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

} // namespace

class FirstPaintTest : public QObject {
    Q_OBJECT

  private slots:
    void returnsOnceTheWindowIsPainted() {
        CountingWindow window;
        window.resize(200, 100);
        window.show();
        // The count is still zero straight after show(), so a count above zero later shows that
        // the wait let the first paint through.
        QCOMPARE(window.paints, 0);
        waitForFirstPaint(&window, std::chrono::seconds(30));
        QVERIFY(window.paints > 0);
        QVERIFY(window.windowHandle()->isExposed());
    }

    // A window that never shows ends the wait at its limit instead of holding the start.
    void aWindowThatNeverShowsEndsTheWaitAtTheLimit() {
        CountingWindow window;
        QElapsedTimer waited;
        waited.start();
        waitForFirstPaint(&window, std::chrono::milliseconds(200));
        QVERIFY(waited.elapsed() >= 190);
        QCOMPARE(window.paints, 0);
    }
};

QTEST_MAIN(FirstPaintTest)
#include "FirstPaintTest.moc"
