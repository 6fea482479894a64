/*
 * Runs the whole program against curve tables that the calculation cannot use, a missing
 * outlet-damper column or fewer than 11 rows, and checks that a calculation then raises exactly
 * one warning naming the fault. It also checks that the calculation leaves the data-input window
 * up with the results window hidden, and leaves the result figures as they were. Each test builds
 * its own ResultsProgram from the statements that change the table, opens it without pictures,
 * enters the example, and calculates.
 */
#include "ResultsProgram.h"
#include "ui/FrmDataInput/FrmDataInput.h"
#include "ui/FrmResults/FrmResults.h"
#include "ui/common/Appearance.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// What the eight result figures show when no calculation has reached them; a failed calculation
// must leave them exactly so, compared as a whole list.
const QStringList Placeholders{"#####", "#####", "#####",      "#####",
                               "#####", "#####", "##########", "##########"};

} // namespace

// Curve tables that cannot be read: one clear message, nothing calculated.
class CurveFaultsTest : public QObject {
    Q_OBJECT

  private slots:
    // A fixed US English locale makes the figures and counts come out in the format the expected
    // strings use, such as "$ 6.34".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void missingColumnKeepsTheEarlierFigures() {
        // The example curves with the outlet-damper column taken away, so only a method that reads
        // that column fails.
        ResultsProgram program(ResultsProgram::KilowattExampleCurves + ResultsProgram::WithoutOutletDamper);
        QVERIFY(program.openWithoutPictures());
        program.enterKilowattExample(6);
        STOP_IF_FAILED();
        program.calculate();
        // The first calculation must succeed without a warning, so that the figures kept
        // afterwards are a real result and not the placeholders.
        QCOMPARE(program.takeWarnings().join(u'|'), QString());
        const QStringList earlier = program.shownFigures();
        QCOMPARE(earlier[0], QStringLiteral("$ 6.34"));
        program.click(program.results(), QStringLiteral("CmdDataEntry"));
        QVERIFY(program.activate(program.dataInput()));

        // Method 4 reads the removed outlet-damper column, as the expected message shows, so the
        // same entries now fail.
        program.chooseMethod(4);
        STOP_IF_FAILED();
        program.calculate();
        QCOMPARE(program.takeWarnings().join(u'|'),
                 QString("The table \"Flow_Data_Table\" has no power curve \"Fan - Outlet Damper\"."));
        QVERIFY(!program.results().isVisible());
        QVERIFY(program.dataInput().isVisible());
        // The hidden results window still holds the first calculation's figures; the failure
        // overwrote none of them.
        QCOMPARE(program.shownFigures(), earlier);
    }

    // One row removed leaves 10, and all removed leave 0; the message states what the table holds
    // against the 11 needed.
    void tooFewRowsCalculateNothing_data() {
        QTest::addColumn<QString>("removal");
        QTest::addColumn<QString>("message");
        QTest::newRow("ten rows") << "DELETE FROM Flow_Data_Table WHERE rowid = 11;"
                                  << "The table \"Flow_Data_Table\" holds 10 rows, but 11 are needed.";
        QTest::newRow("no rows") << "DELETE FROM Flow_Data_Table;"
                                 << "The table \"Flow_Data_Table\" holds 0 rows, but 11 are needed.";
    }
    void tooFewRowsCalculateNothing() {
        QFETCH(QString, removal);
        QFETCH(QString, message);
        ResultsProgram program(removal);
        QVERIFY(program.openWithoutPictures());
        program.enterKilowattExample();
        STOP_IF_FAILED();
        program.calculate();
        QCOMPARE(program.takeWarnings().join(u'|'), QString(message));
        QVERIFY(!program.results().isVisible());
        QCOMPARE(program.shownFigures(), Placeholders);
        // The rebate entry still reads 0 after the refused calculation.
        QCOMPARE(rebate(program), QStringLiteral("0"));
    }

  private:
    // Reads the rebate entry from the data-input window, by its object name.
    static QString rebate(ResultsProgram& program) {
        return program.control<QLineEdit>(program.dataInput(), QStringLiteral("TxtUtilityRebate"))->text();
    }
};

// Its own main instead of QTEST_MAIN, so the program's appearance is applied before the test
// object is made and run.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    Appearance::applyToApplication();
    CurveFaultsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "CurveFaultsTest.moc"
