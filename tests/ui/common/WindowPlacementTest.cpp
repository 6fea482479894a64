/*
 * Tests WindowPlacement::centreOnFirstShowing against the primary screen's available area.
 * firstShowing requires that a window which fits along an axis is centred along it within a pixel,
 * and that one which does not fit is pinned to the area's left or top edge.
 * laterShowingsKeepThePlaceLeft requires that a window moved, hidden and shown again is not
 * centred a second time.
 */
#include "ui/common/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

// A window opens centred on its screen, frame included, and a window larger than the screen
// keeps its top-left corner, with the title bar, on the screen.
class WindowPlacementTest : public QObject {
    Q_OBJECT

    static QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

  private slots:
    void firstShowing_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("fitsAcross");
        QTest::addColumn<bool>("fitsDown");
        QTest::newRow("small") << QSize(300, 200) << true << true;
        // These sizes come from the screen itself: 100 pixels too wide or too tall, fitting along
        // the other axis.
        QTest::newRow("wider than the screen") << QSize(available().width() + 100, 200) << false << true;
        QTest::newRow("taller than the screen") << QSize(300, available().height() + 100) << true << false;
    }
    void firstShowing() {
        QFETCH(QSize, size);
        QFETCH(bool, fitsAcross);
        QFETCH(bool, fitsDown);
        QWidget window;
        window.setFixedSize(size);
        WindowPlacement::centreOnFirstShowing(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect frame = window.frameGeometry();
        if (fitsAcross)
            QVERIFY(qAbs(frame.center().x() - available().center().x()) <= 1);
        else
            QCOMPARE(frame.left(), available().left());
        if (fitsDown)
            QVERIFY(qAbs(frame.center().y() - available().center().y()) <= 1);
        else
            QCOMPARE(frame.top(), available().top());
    }

    void laterShowingsKeepThePlaceLeft() {
        QWidget window;
        window.setFixedSize(300, 200);
        WindowPlacement::centreOnFirstShowing(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window is moved (30, -20) from its centred place, so a second centring would show as
        // a changed position.
        const QPoint left = window.pos() + QPoint(30, -20);
        window.move(left);
        window.hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.pos(), left);
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
