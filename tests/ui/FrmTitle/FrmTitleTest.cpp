/*
 * Tests the start screen: how its web link looks and what clicks on it open, and where its buttons
 * and pictures lead. init() starts a new fixture for every test, makes the start screen active and
 * rests the pointer on the window away from the link; cleanup() destroys the fixture. The hover
 * tests depend on that setup, because the link's hot look follows the window knowing that the
 * pointer is over it. The contact-directory test also checks which return screen the program's
 * navigator records for each way of opening the directory.
 */
#include "ui/FrmTitle/FrmTitle.h"
#include "common/LinkLook.h"
#include "common/ProgramFixture.h"
#include "ui/FrmDataInput/FrmDataInput.h"
#include "ui/FrmResults/FrmResults.h"
#include "ui/FrmTarvoAddresses/FrmTarvoAddresses.h"
#include "ui/Frm_Product_Info/Frm_Product_Info.h"
#include "ui/common/LinkLabel.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class FrmTitleTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<ProgramFixture> fixture;
    FrmTitle* title = nullptr;
    // Both pointers are set in init() and belong to the fixture's windows, so they are valid only
    // until cleanup().
    LinkLabel* link = nullptr;

    // A point 20 pixels above the link's top-left corner, in the start screen's coordinates.
    QPoint outsideLink() const { return link->geometry().topLeft() - QPoint(0, 20); }

    void moveOverLink() { QTest::mouseMove(title, link->geometry().center()); }
    void moveAway() { QTest::mouseMove(title, outsideLink()); }

    // A failed QVERIFY here returns only from this helper; the test itself goes on.
    static void showActive(QWidget* window) {
        window->show();
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    bool looksHot() const { return LinkLook::isHot(link); }
    bool looksPlain() const { return LinkLook::isPlain(link); }

  private slots:
    void init() {
        fixture = std::make_unique<ProgramFixture>();
        QVERIFY(fixture->start());
        title = fixture->windows().title.get();
        link = title->findChild<LinkLabel*>("Lblwebaddress");
        QApplication::setActiveWindow(title);
        QVERIFY(QTest::qWaitForWindowActive(title));
        // The pointer rests on the window, away from the link, as a user's does: the window
        // learns that the pointer is over it, which the hot link goes by.
        QCursor::setPos(title->mapToGlobal(outsideLink()));
        // The window learns that the pointer is over it only from an event, so QTRY waits for it.
        QTRY_VERIFY(title->underMouse());
    }
    void cleanup() { fixture.reset(); }

    void linkIsHotOnlyWhileThePointerIsOverIt() {
        QVERIFY(looksPlain());
        moveOverLink();
        QTRY_VERIFY(looksHot());
        moveAway();
        QTRY_VERIFY(looksPlain());
        moveOverLink();
        QTRY_VERIFY(looksHot());
    }

    void clickOnTheLinkOpensTheAddress() {
        moveOverLink();
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(fixture->dialogs().openedUrls, QStringList{"http://www.tarvo.example"});
        QVERIFY(looksPlain());
    }

    void releaseAfterLeavingOpensNothing() {
        moveOverLink();
        // The press is on the link, but the release comes outside it, in the start screen's
        // coordinates, so nothing may open.
        QTest::mousePress(link, Qt::LeftButton);
        moveAway();
        QTest::mouseRelease(title, Qt::LeftButton, {}, outsideLink());
        QVERIFY(fixture->dialogs().openedUrls.isEmpty());
        QTRY_VERIFY(looksPlain());
    }

    void linkIsPlainWhenTheStartScreenGetsTheFocus() {
        moveOverLink();
        QTRY_VERIFY(looksHot());
        // A different window becomes active and is then hidden. The link must look plain when the
        // start screen is active again, although the pointer was last moved over the link.
        FrmDataInput* other = fixture->windows().dataInput.get();
        other->show();
        QApplication::setActiveWindow(other);
        QVERIFY(QTest::qWaitForWindowActive(other));
        other->hide();
        QApplication::setActiveWindow(title);
        QVERIFY(QTest::qWaitForWindowActive(title));
        QVERIFY(looksPlain());
    }

    void startButtonOpensTheDataEntryScreen() {
        QTest::mouseClick(title->findChild<QPushButton*>("CmdStartCalc"), Qt::LeftButton);
        QVERIFY(fixture->windows().dataInput->isVisible());
        QVERIFY(!title->isVisible());
        showActive(fixture->windows().dataInput.get());
        // The data entry screen's Return button leads back to the start screen and hides the data
        // entry screen.
        QTest::mouseClick(fixture->windows().dataInput->findChild<QPushButton*>("CmdReturn"), Qt::LeftButton);
        QVERIFY(title->isVisible());
        QVERIFY(!fixture->windows().dataInput->isVisible());
    }

    void infoPictureOpensTheProductInformation() {
        QTest::mouseClick(title->findChild<QWidget*>("Img_Info"), Qt::LeftButton);
        QVERIFY(fixture->windows().productInfo->isVisible());
        QVERIFY(!title->isVisible());
    }

    // The directory returns to the screen that opened it, the most recent opening deciding.
    void contactDirectoryReturnsToItsOpener_data() {
        QTest::addColumn<QString>("opener");
        QTest::newRow("globe") << "ImgGlobe";
        QTest::newRow("caption over the globe") << "LblcontactTarvo";
        QTest::newRow("results screen") << "CmdContactTarvo";
        QTest::newRow("globe after the results screen") << "results then ImgGlobe";
    }
    void contactDirectoryReturnsToItsOpener() {
        QFETCH(QString, opener);
        const Windows& screens = fixture->windows();
        QPushButton* close = screens.addresses->findChild<QPushButton*>("CmdClose");
        // Opens the directory from the results screen and checks that the navigator then returns
        // to the results screen.
        auto openFromResults = [&] {
            title->hide();
            showActive(screens.results.get());
            QTest::mouseClick(screens.results->findChild<QPushButton*>("CmdContactTarvo"), Qt::LeftButton);
            QCOMPARE(fixture->program().navigator().contactReturnScreen(),
                     Navigator::ContactReturnScreen::ResultsScreen);
        };
        if (opener == "CmdContactTarvo") {
            openFromResults();
            QVERIFY(!screens.results->isVisible());
        } else {
            // For "results then ImgGlobe", an opening from the results screen is closed first, so
            // that the later globe click must switch the return screen back to the start screen.
            if (opener.startsWith("results")) {
                openFromResults();
                showActive(screens.addresses.get());
                QTest::mouseClick(close, Qt::LeftButton);
                screens.results->hide();
                showActive(title);
            }
            // The last word is the control's name: "results then ImgGlobe" gives "ImgGlobe", and a
            // single word stays as it is.
            QTest::mouseClick(title->findChild<QWidget*>(opener.section(' ', -1)), Qt::LeftButton);
            QCOMPARE(fixture->program().navigator().contactReturnScreen(),
                     Navigator::ContactReturnScreen::StartScreen);
            QVERIFY(!title->isVisible());
        }
        QVERIFY(screens.addresses->isVisible());
        showActive(screens.addresses.get());
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!screens.addresses->isVisible());
        // Only the opening from the results screen returns there; every other case returns to the
        // start screen.
        const bool backToResults = opener == "CmdContactTarvo";
        QCOMPARE(screens.results->isVisible(), backToResults);
        QCOMPARE(title->isVisible(), !backToResults);
    }
};

QTEST_MAIN(FrmTitleTest)
#include "FrmTitleTest.moc"
