/*
 * Tests readPowerCurveTable, which for a chosen method reads that method's column and the matching
 * inverter column of the flow table into per-row pairs of alternate and drive values. curvesSql
 * builds the table from four known curves, and choiceFor records the method choice the reader
 * needs. The tests cover exact numbers under a German locale, text fields read by the
 * leading-number rule, reading again from the first row, and the faults named when a column, rows
 * or the choice is missing.
 */
#include "data/PowerCurveReader.h"
#include "ErrorMessage.h"
#include "FixtureDatabase.h"
#include "common/ExactCompare.h"

#include <QLocale>
#include <QScopeGuard>
#include <QTest>

#include <array>

namespace {

// Four of the delivered curves, as 11 rows of flow 0% to 100%.
constexpr std::array<double, 11> InletVane{35, 38, 40, 42, 44, 48, 53, 60, 70, 83, 100};
constexpr std::array<double, 11> FanInverter{4, 4.7, 5.4, 8, 12.9, 20.3, 30.4, 43.5, 59.8, 79.5, 102.9};
constexpr std::array<double, 11> Throttling{55, 61, 67, 73, 78, 82, 87, 91, 94, 97, 100};
constexpr std::array<double, 11> PumpInverter{0.5, 3.6, 6.3, 9.9, 15, 22, 32, 44, 60, 80, 104.5};

// Values are written with 17 significant digits, enough to round-trip any double, so 4.7 reaches
// the file as exactly the double the arrays hold.
QString curvesSql(int rows) {
    QString sql =
        QStringLiteral("CREATE TABLE Flow_Data_Table (\"Fan - Inlet Vane\" REAL, \"Fan - Inverter\" REAL, "
                       "\"Pump - Throttling\" REAL, \"Pump - Inverter\" REAL);");
    for (int k = 0; k < rows; ++k) {
        const int i = k % 11; // rows after the eleventh repeat other values
        // From the twelfth row on, k / 11 is 1 and the two fan curves get 1 added: row 12 stores
        // InletVane[0] + 1 = 36, so reading it would break the exact comparisons.
        sql += QStringLiteral("INSERT INTO Flow_Data_Table VALUES (%1, %2, %3, %4);")
                   .arg(QString::number(InletVane[i] + (k / 11), 'g', 17),
                        QString::number(FanInverter[i] + (k / 11), 'g', 17),
                        QString::number(Throttling[i], 'g', 17), QString::number(PumpInverter[i], 'g', 17));
    }
    return sql;
}

// Every choice carries the same placeholder as its translated name, so the columns read can depend
// only on the method number.
PowerCurveColumnChoice choiceFor(int method) {
    PowerCurveColumnChoice choice;
    choice.select(method, QStringLiteral("a translated name"));
    return choice;
}

} // namespace

class PowerCurveReaderTest : public QObject {
    Q_OBJECT

  private slots:
    void readsTheChosenColumnsExactly_data() {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("fan");
        QTest::addColumn<QLocale>("locale");
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        // A decimal comma in the regional settings must not change what the texts read as.
        const QLocale german(QLocale::German, QLocale::Germany);
        // Method 3 is the inlet vane and method 6 throttling, their places in the delivered column
        // order.
        QTest::newRow("inlet vane") << 3 << 11 << true << english;
        QTest::newRow("inlet vane, German") << 3 << 11 << true << german;
        QTest::newRow("throttling, German") << 6 << 11 << false << german;
        // Thirteen rows, the last two altered by curvesSql, must still give only the first eleven.
        QTest::newRow("rows after the eleventh are not read") << 3 << 13 << true << german;
    }
    void readsTheChosenColumnsExactly() {
        QFETCH(int, method);
        QFETCH(int, rows);
        QFETCH(bool, fan);
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        // The guard puts back the system locale even when a failed QCOMPARE returns from the test
        // early.
        const auto restoreLocale = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
        const FixtureDatabase fixture(curvesSql(rows));
        TableCursor curves = fixture.open()->openTable(PowerCurveTableName, true);
        curves.moveNext(); // the reader starts from the first row wherever the cursor stands

        const PowerCurveTable table = readPowerCurveTable(curves, choiceFor(method));
        // A fan method pairs with the fan inverter curve, a pump method with the pump inverter
        // curve.
        const auto& drive = fan ? FanInverter : PumpInverter;
        const auto& alternate = fan ? InletVane : Throttling;
        for (std::size_t k = 0; k < table.size(); ++k) {
            QCOMPARE_EXACT(table[k].driveCurveValue, drive[k]);
            QCOMPARE_EXACT(table[k].altCurveValue, alternate[k]);
        }
        // With exactly eleven rows the reader leaves the cursor at the end; with thirteen the
        // cursor is not at the end, as rows 12 and 13 are left unread.
        QCOMPARE(curves.atEnd(), rows == 11);

        // A second calculation reads the same rows again from the first.
        const PowerCurveTable again = readPowerCurveTable(curves, choiceFor(method));
        QCOMPARE_EXACT(again[1].driveCurveValue, table[1].driveCurveValue);
        QCOMPARE_EXACT(again[10].altCurveValue, table[10].altCurveValue);
    }

    // A curve stored as text is read by the leading-number rule.
    void textValuesFollowTheLeadingNumberRule() {
        QString sql = QStringLiteral(
            "CREATE TABLE Flow_Data_Table (\"Fan - Inlet Vane\" TEXT, \"Fan - Inverter\" TEXT);");
        // Worked cases: ' 4.7' reads as 4.7 past its blank, '7,5' stops at the comma and gives 7,
        // empty text and 'x' give 0, and '12.5 %' gives 12.5.
        const QStringList drive{" 4.7", "7,5", "", "12.5 %", "x", "0", "1", "2", "3", "4", "5"};
        for (const QString& value : drive)
            sql += QStringLiteral("INSERT INTO Flow_Data_Table VALUES ('50', '%1');").arg(value);
        const FixtureDatabase fixture(sql);
        TableCursor curves = fixture.open()->openTable(PowerCurveTableName, true);
        // No moveNext here, so the read also works from a freshly opened cursor.
        const PowerCurveTable table = readPowerCurveTable(curves, choiceFor(3));
        QCOMPARE_EXACT(table[0].driveCurveValue, 4.7);
        QCOMPARE_EXACT(table[1].driveCurveValue, 7.0);
        QCOMPARE_EXACT(table[2].driveCurveValue, 0.0);
        QCOMPARE_EXACT(table[3].driveCurveValue, 12.5);
        QCOMPARE_EXACT(table[4].driveCurveValue, 0.0);
        QCOMPARE_EXACT(table[10].altCurveValue, 50.0);
    }

    void faultsAreNamed_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("method");
        QTest::addColumn<QStringList>("expectedParts");
        QTest::newRow("missing method column")
            << curvesSql(11) << 1 << QStringList{"Flow_Data_Table", "\"Fan - Hydraulic Coupling\""};
        QTest::newRow("missing drive column")
            << QStringLiteral("CREATE TABLE Flow_Data_Table (\"Fan - Inlet Vane\" REAL);") << 3
            << QStringList{"Flow_Data_Table", "\"Fan - Inverter\""};
        // The message must give the row count found and the 11 expected.
        QTest::newRow("ten rows") << curvesSql(10) << 6 << QStringList{"Flow_Data_Table", "10 rows", "11"};
        QTest::newRow("empty table") << curvesSql(0) << 6 << QStringList{"Flow_Data_Table", "0 rows"};
        // Method 0 is no choice; the message then holds an empty quoted name.
        QTest::newRow("no choice made") << curvesSql(11) << 0 << QStringList{"Flow_Data_Table", "\"\""};
    }
    void faultsAreNamed() {
        QFETCH(QString, sql);
        QFETCH(int, method);
        QFETCH(QStringList, expectedParts);
        const FixtureDatabase fixture(sql);
        TableCursor curves = fixture.open()->openTable(PowerCurveTableName, true);
        const QString message = errorOf([&] { readPowerCurveTable(curves, choiceFor(method)); });
        for (const QString& part : expectedParts)
            QVERIFY2(message.contains(part), qPrintable(message));
    }
};

QTEST_GUILESS_MAIN(PowerCurveReaderTest)
#include "PowerCurveReaderTest.moc"
