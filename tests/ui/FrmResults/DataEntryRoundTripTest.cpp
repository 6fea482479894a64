#include "ResultsProgram.h"
#include "common/PointerGestures.h"
#include "ui/FrmDataInput/FrmDataInput.h"
#include "ui/FrmResults/FrmResults.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// The hour entries' rules as the whole program runs: a refused entry reaches no calculation
// whatever the gesture, and coming back from the results screen enters the entry anew.
class DataEntryRoundTripTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ResultsProgram> program;

    QLineEdit* hourEntry(int index) const {
        return program->control<QLineEdit>(program->dataInput(),
                                           QStringLiteral("TxtHourEntry_%1").arg(index));
    }
    QString totalText() const {
        return program->control<QLabel>(program->dataInput(), QStringLiteral("TxtTotalHours"))->text();
    }
    static QString focusName() {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    // Replaces what the focused field shows with the keys, as a user does.
    static void typeOverFocused(const QString& text) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
    // "&Calculate Saving" by its access key, from wherever the focus is.
    void calculateByKey() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(program->results().isVisible());
    }
    void backToDataEntry() {
        program->click(program->results(), QStringLiteral("CmdDataEntry"));
        QVERIFY(!program->results().isVisible());
        QVERIFY(program->activate(program->dataInput()));
    }

  private slots:
    void init() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        program = std::make_unique<ResultsProgram>();
        QVERIFY(program->openWithoutPictures());
    }
    void cleanup() { program.reset(); }

    // A valid day of 24 hours; 24 more typed at 60 % flow and the wheel turned over the
    // currency list. The list keeps its entry, the entry keeps the focus and is refused (it
    // returns to its 0), and the next calculation is of the same 24-hour day.
    void aWheelTurnCannotCarryADoubleDayToTheCalculation() {
        program->enterKilowattExample();
        QTest::keyClick(hourEntry(5), Qt::Key_Tab);
        QCOMPARE(totalText(), QStringLiteral("24"));
        program->calculate();
        QVERIFY(program->results().isVisible());
        const QStringList oneDay = program->shownFigures();
        backToDataEntry();
        STOP_IF_FAILED();

        auto* currency =
            program->control<QComboBox>(program->dataInput(), QStringLiteral("CboCurrancyUnits"));
        QTest::mouseClick(hourEntry(6), Qt::LeftButton);
        QTest::keyClicks(hourEntry(6), QStringLiteral("24"));
        PointerGestures::turnWheel(currency);
        QCOMPARE(currency->currentText(), QStringLiteral("$"));
        QCOMPARE(focusName(), QStringLiteral("TxtHourEntry_6"));
        QCOMPARE(hourEntry(6)->text(), QStringLiteral("0"));
        QCOMPARE(totalText(), QStringLiteral("24"));

        program->calculate();
        QVERIFY(program->results().isVisible());
        QCOMPARE(program->shownFigures(), oneDay);
    }

    // 24 hours at 100 % flow, calculated from that entry, and back with "Data Entry Screen":
    // the focus is in the entry again, which counts as entering it, so 25 hours typed there
    // return it to its 24, not to the 0 it showed when it was first entered.
    void comingBackFromTheResultsEntersTheEntryAgain() {
        program->enterKilowattExample();
        typeOverFocused(QStringLiteral("0")); // the day moves from 50 % ...
        QTest::mouseClick(hourEntry(10), Qt::LeftButton);
        QTest::keyClicks(hourEntry(10), QStringLiteral("24")); // ... to 100 % flow
        calculateByKey();
        STOP_IF_FAILED();
        backToDataEntry();
        STOP_IF_FAILED();
        QCOMPARE(focusName(), QStringLiteral("TxtHourEntry_10"));
        QCOMPARE(hourEntry(10)->text(), QStringLiteral("24"));

        typeOverFocused(QStringLiteral("25"));
        QTest::keyClick(hourEntry(10), Qt::Key_Tab);
        QCOMPARE(hourEntry(10)->text(), QStringLiteral("24"));
        QCOMPARE(totalText(), QStringLiteral("24"));
        QCOMPARE(focusName(), QStringLiteral("TxtHourEntry_10"));
    }

    // A message of the window's own takes the focus and gives it back; that is no entering.
    // 20 hours at 50 %, 3 typed into the 0 % entry and Calculate by its key: the entry is
    // accepted, the day is short, and the message points back at the same entry. 25 hours typed
    // there then return it to the 0 it showed when it was entered, not to the 3.
    void aMessageOfTheWindowIsNoEntering() {
        program->fixture().dialogs().showWarningBoxes = true;
        program->enterKilowattExample();
        typeOverFocused(QStringLiteral("20"));
        QTest::mouseClick(hourEntry(0), Qt::LeftButton);
        QTest::keyClicks(hourEntry(0), QStringLiteral("3"));
        QTest::keyClick(hourEntry(0), Qt::Key_C, Qt::AltModifier);
        QTRY_COMPARE(program->fixture().dialogs().warnings.size(), 1);
        QVERIFY(program->takeWarnings().constFirst().endsWith(QStringLiteral(" <> 24")));
        QVERIFY(program->activate(program->dataInput())); // as the window manager hands it back
        QTRY_COMPARE(focusName(), QStringLiteral("TxtHourEntry_0"));
        QCOMPARE(totalText(), QStringLiteral("23"));

        typeOverFocused(QStringLiteral("25"));
        QTest::keyClick(hourEntry(0), Qt::Key_Tab);
        QCOMPARE(hourEntry(0)->text(), QStringLiteral("0"));
        QCOMPARE(totalText(), QStringLiteral("20"));
        QCOMPARE(focusName(), QStringLiteral("TxtHourEntry_0"));
    }
};

QTEST_MAIN(DataEntryRoundTripTest)
#include "DataEntryRoundTripTest.moc"
