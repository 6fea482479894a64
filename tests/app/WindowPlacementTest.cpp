#include "ui/FrmDataInput/FrmDataInput.h"
#include "ui/FrmResults/FrmResults.h"
#include "ui/FrmResults/ResultsProgram.h"
#include "ui/FrmTarvoAddresses/FrmTarvoAddresses.h"
#include "ui/FrmTitle/FrmTitle.h"
#include "ui/Frm_Product_Info/Frm_Product_Info.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

// Where the main windows open as the program goes from one to the next: each centred on the
// screen, frame included, when first shown, and where the user left it afterwards. The screen
// is large enough for every window, and windows wear frames.
class WindowPlacementTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ResultsProgram> program;

    const Windows& windows() const { return program->fixture().windows(); }

    static void verifyCentred(const QWidget& window) {
        const QRect frame = window.frameGeometry();
        const QRect available = window.screen()->availableGeometry();
        QVERIFY2(available.contains(frame), qPrintable(window.objectName()));
        QVERIFY2(frame.size() != window.size(), "windows wear frames on this screen");
        QVERIFY2(qAbs(frame.center().x() - available.center().x()) <= 1 &&
                     qAbs(frame.center().y() - available.center().y()) <= 1,
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                .arg(window.objectName())
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height())));
    }

  public:
    static void initMain() {
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VOLTRIX_LARGE_SCREEN_CONFIG);
    }

  private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1280, 1024));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void init() {
        program = std::make_unique<ResultsProgram>();
        QVERIFY(program->openWithoutPictures());
    }
    void cleanup() { program.reset(); }

    // The start screen at start-up, then the data entry, results and contact windows as their
    // buttons open them, and the information window from the start screen.
    void everyMainWindowOpensCentred() {
        verifyCentred(*windows().title); // shown at start-up, now hidden behind the data entry
        verifyCentred(program->dataInput());
        program->enterKilowattExample();
        program->calculate();
        QVERIFY(program->results().isVisible());
        verifyCentred(program->results());
        program->click(program->results(), QStringLiteral("CmdContactTarvo"));
        QVERIFY(windows().addresses->isVisible());
        verifyCentred(*windows().addresses);
        program->click(*windows().addresses, QStringLiteral("CmdClose"));
        program->click(program->results(), QStringLiteral("CmdReturn"));
        QVERIFY(program->activate(*windows().title));
        QTest::mouseClick(windows().title->findChild<QWidget*>(QStringLiteral("Img_Info")), Qt::LeftButton);
        QVERIFY(windows().productInfo->isVisible());
        verifyCentred(*windows().productInfo);
    }

    // A window the user moved opens again where it was left.
    void laterShowingsKeepThePlaceTheUserLeft() {
        program->enterKilowattExample();
        program->calculate();
        const QPoint moved = program->results().pos() + QPoint(40, 30);
        program->results().move(moved);
        program->click(program->results(), QStringLiteral("CmdDataEntry"));
        QVERIFY(program->activate(program->dataInput()));
        program->calculate();
        QVERIFY(program->results().isVisible());
        QCOMPARE(program->results().pos(), moved);
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
