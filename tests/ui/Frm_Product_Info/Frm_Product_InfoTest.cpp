/*
 * Tests the product information window, both on its own and inside the whole program. A fresh
 * window is built in init and destroyed in cleanup for the tests that need only the window. The
 * two navigation tests instead start a ProgramFixture and reach the window through the start
 * screen's picture. They check that Exit and the close box hand control back to the start screen
 * without ending the program. The standalone tests check the startScreenWanted signal, the texts
 * written by setVersionData, the order and nesting of the labels, the fonts and colours, and the
 * optional artwork.
 */
#include "ui/Frm_Product_Info/Frm_Product_Info.h"
#include "common/ProgramFixture.h"
#include "ui/FrmTitle/FrmTitle.h"
#include "ui/common/PictureBox.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>

class Frm_Product_InfoTest : public QObject {
    Q_OBJECT

  private:
    // Recreated by init before every test, so no text, visibility or geometry carries over between
    // tests; the fixture-based tests do not use it.
    std::unique_ptr<Frm_Product_Info> m_info; // the window alone

    // Finds a child by object name and type, with QLabel as the default because most lookups are
    // labels. A missing or renamed control aborts the whole run with qFatal rather than failing a
    // single check.
    template <typename Widget = QLabel> Widget* control(const char* name) const {
        auto* widget = m_info->findChild<Widget*>(QString::fromLatin1(name));
        if (widget == nullptr) {
            qFatal("no control %s", name);
        }
        return widget;
    }

    // The whole program, with the information window opened by the start screen's picture.
    static void openFromStartScreen(ProgramFixture& fixture) {
        FrmTitle& title = *fixture.windows().title;
        title.show();
        QVERIFY(QTest::qWaitForWindowExposed(&title));
        // Clicking the start screen's Img_Info picture is what opens the information window; the
        // next two checks require that the start screen is hidden as it opens.
        QTest::mouseClick(title.findChild<PictureBox*>(QStringLiteral("Img_Info")), Qt::LeftButton);
        QVERIFY(fixture.windows().productInfo->isVisible());
        QVERIFY(!title.isVisible());
        // Waiting until the window is exposed lets the clicks that follow actually reach it.
        QVERIFY(QTest::qWaitForWindowExposed(fixture.windows().productInfo.get()));
    }

  private slots:
    void init() { m_info = std::make_unique<Frm_Product_Info>(); }

    void cleanup() { m_info.reset(); }

    // Three rounds show that opening and leaving the window works repeatedly, not just once; the
    // final check requires that leaving never ends the program.
    void exitReturnsToTheStartScreen() {
        ProgramFixture fixture;
        QVERIFY(fixture.start());
        Frm_Product_Info& info = *fixture.windows().productInfo;
        // The window can be opened and left any number of times.
        for (int round = 0; round < 3; ++round) {
            openFromStartScreen(fixture);
            QTest::mouseClick(info.findChild<QPushButton*>(QStringLiteral("CmdExit")), Qt::LeftButton);
            QVERIFY(!info.isVisible());
            QVERIFY(fixture.windows().title->isVisible());
        }
        QVERIFY(!fixture.ended());
    }

    void closeBoxReturnsToTheStartScreen() {
        ProgramFixture fixture;
        QVERIFY(fixture.start());
        openFromStartScreen(fixture);
        // QWindow::close takes the same path as the title bar's close box and returns true only
        // when the close was accepted.
        QVERIFY(fixture.windows().productInfo->windowHandle()->close());
        QVERIFY(!fixture.windows().productInfo->isVisible());
        QVERIFY(fixture.windows().title->isVisible());
        QVERIFY(!fixture.ended());
    }

    // On its own the window only asks for the start screen, by Exit and by its close box.
    void exitAsksForTheStartScreen() {
        // No fixture is running, so nothing reacts to the signal. The spy counts each request: 1
        // after Exit and 2 after the close box.
        QSignalSpy asked(m_info.get(), &Frm_Product_Info::startScreenWanted);
        m_info->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_info.get()));
        QTest::mouseClick(control<QPushButton>("CmdExit"), Qt::LeftButton);
        QCOMPARE(asked.count(), 1);
        QVERIFY(m_info->windowHandle()->close());
        QCOMPARE(asked.count(), 2);
    }

    // Only the version gets a prefix ("1.07" becomes "Ver : 1.07"). The release line comes from
    // none of the four arguments, and the other three arguments appear unchanged.
    void startScreenWritesTheVersionData() {
        m_info->setVersionData(QStringLiteral("1.07"), QStringLiteral("Voltrix"),
                               QStringLiteral("Tarvo Drive Systems"), QStringLiteral("Linux : Debian 12"));
        QCOMPARE(control("Lbl_Info1")->text(), QStringLiteral("Ver : 1.07"));
        QCOMPARE(control("Lbl_Info2")->text(), QStringLiteral("Voltrix"));
        QCOMPARE(control("Lbl_Info3")->text(), QStringLiteral("Rel: 03 Mar 2009"));
        QCOMPARE(control("Lbl_Info4")->text(), QStringLiteral("Tarvo Drive Systems"));
        QCOMPARE(control("Lbl_Info5")->text(), QStringLiteral("Linux : Debian 12"));
    }

    // The five lines read top to bottom: name, version, release, platforms, company; all
    // inside the frame, the frame and the button inside the window.
    void linesFollowOneAnotherInsideTheFrame() {
        auto* frame = control<QFrame>("Frm_Info");
        int previousBottom = 0;
        // The labels are listed in display order, not name order. Each label's top must not lie
        // above the previous label's bottom, with previousBottom starting at 0, the frame's own
        // top.
        for (const char* name : {"Lbl_Info2", "Lbl_Info1", "Lbl_Info3", "Lbl_Info5", "Lbl_Info4"}) {
            QLabel* label = control(name);
            QCOMPARE(label->parentWidget(), frame);
            // The frame's rect and the label's geometry share a coordinate system only because the
            // label's parent is the frame, which the line above checks first.
            QVERIFY2(frame->rect().contains(label->geometry()), name);
            QVERIFY2(label->geometry().top() >= previousBottom, name);
            previousBottom = label->geometry().bottom();
        }
        QVERIFY(m_info->rect().contains(frame->geometry()));
        QVERIFY(m_info->rect().contains(control<QPushButton>("CmdExit")->geometry()));
        // The frame must end above the Exit button, so the button never covers the last line.
        QVERIFY(frame->geometry().bottom() < control<QPushButton>("CmdExit")->geometry().top());
    }

    void textsAreArialBold() {
        QCOMPARE(m_info->windowTitle(), QStringLiteral("Info"));
        // QCOMPARE compares doubles fuzzily, so the fractional point size 14.25 is matched without
        // rounding trouble.
        QCOMPARE(control("Lbl_Info2")->font().pointSizeF(), 14.25);
        QCOMPARE(control("Lbl_Info2")->palette().color(QPalette::WindowText), QColor(0, 0, 192));
        QVERIFY(control("Lbl_Info2")->alignment() & Qt::AlignHCenter);
        for (const char* name : {"Lbl_Info1", "Lbl_Info2", "Lbl_Info3", "Lbl_Info4", "Lbl_Info5"}) {
            const QFont font = control(name)->font();
            QCOMPARE(font.family(), QStringLiteral("Arial"));
            QVERIFY2(font.bold(), name);
            QVERIFY2(!control(name)->autoFillBackground(), name); // transparent on the frame
        }
        QCOMPARE(control("Lbl_Info1")->font().pointSizeF(), 12.75);
        QCOMPARE(control("Lbl_Info4")->palette().color(QPalette::WindowText), QColor(Qt::black));
        // This grey is also the colour that the artwork check uses as "nothing drawn".
        QCOMPARE(m_info->palette().color(QPalette::Window), QColor(224, 224, 224));
        QCOMPARE(control<QPushButton>("CmdExit")->palette().color(QPalette::Button), QColor(192, 192, 192));
    }

    // The artwork is drawn when the program carries it, and its absence is no error.
    void pictureShowsTheArtworkWhenPresent() {
        // The test passes whether or not the resource is built in; it only requires that the
        // picture agrees with what is present.
        const bool artworkPresent = QFile::exists(QStringLiteral(":/art/info_splat.svg"));
        m_info->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_info.get()));
        QCOMPARE(control("Img_Info_Splat")->pixmap().isNull(), !artworkPresent);
        if (artworkPresent) {
            const QImage shown = control("Img_Info_Splat")->grab().toImage();
            // The label is sampled at its centre pixel, which must differ from the window's
            // background grey when artwork is present.
            QVERIFY(shown.pixelColor(shown.width() / 2, shown.height() / 2) != QColor(224, 224, 224));
        }
    }
};

// QTEST_MAIN creates the QApplication and runs each private slot as a test, calling init before
// and cleanup after every one.
QTEST_MAIN(Frm_Product_InfoTest)
#include "Frm_Product_InfoTest.moc"
