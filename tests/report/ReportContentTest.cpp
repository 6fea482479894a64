/*
 * Checks ReportContent::compose, which copies the title, data-entry and results texts into one
 * ReportContent, joins the currency and power symbols to their values and turns the hour entries
 * into duty-cycle bars. The helpers fill every source field with its control's name, and composed
 * aborts the whole run when compose returns nothing. Each test therefore changes only the fields
 * it is about and can read every other field as the name of the control it came from. Failure,
 * with and without an error string, is checked through compose itself.
 */
#include "report/ReportContent.h"

#include <QTest>

#include <utility>

namespace {

// Every source field holds its own control's name, so a text that lands on the wrong control
// shows where it came from.
ReportTitleSource namedTitle() {
    return {QStringLiteral("FrmTitle.LblTitle")};
}

ReportDataEntrySource namedDataEntry() {
    ReportDataEntrySource source;
    source.projectNameCaption = QStringLiteral("LblProjectName");
    source.projectEngineerCaption = QStringLiteral("LblProjectEngineer");
    source.projectDateCaption = QStringLiteral("LblProjectDate");
    source.energyRateCaption = QStringLiteral("LblEnergyRate");
    source.loadPowerCaption = QStringLiteral("LblLoadPower");
    source.flowControlCaption = QStringLiteral("LblFlowControl");
    source.operationCaption = QStringLiteral("LblOperation");
    source.inverterCostCaption = QStringLiteral("LblInverterCost");
    source.utilityRebateCaption = QStringLiteral("LblUtilityRebate");
    source.dutyCycleCaption = QStringLiteral("FraApplicationDuty");
    source.hoursCaption = QStringLiteral("LblHours");
    source.flowCaption = QStringLiteral("LblFlow");
    source.totalHoursCaption = QStringLiteral("LblTotalHours");
    source.projectName = QStringLiteral("TxtProjectName");
    source.projectEngineer = QStringLiteral("TxtProjectEngineer");
    source.projectDate = QStringLiteral("TxtProjectDate");
    source.currencySymbol = QStringLiteral("LblCurrancySymbol0");
    source.energyRate = QStringLiteral("TxtEnergyRate");
    source.loadPower = QStringLiteral("TxtLoadPower");
    source.powerSymbol = QStringLiteral("LblPowerSymbol");
    source.flowControl = QStringLiteral("CboFlowControl");
    source.operation = QStringLiteral("TxtOperation");
    source.inverterCost = QStringLiteral("TxtInverterCost");
    source.utilityRebate = QStringLiteral("TxtUtilityRebate");
    source.totalHours = QStringLiteral("TxtTotalHours");
    // Hour entries get their index as text instead of a name, so entry i must come back as the
    // number i.
    for (int i = 0; i < HourEntryCount; ++i)
        source.hourEntries[i] = QString::number(i);
    return source;
}

ReportResultsSource namedResults() {
    ReportResultsSource source;
    source.paybackCaption = QStringLiteral("FraPaybackAnalysis");
    source.dailyCostCaption = QStringLiteral("LblDailyCost");
    source.yearlyCostCaption = QStringLiteral("LblYearlyCost");
    source.dailySavingCaption = QStringLiteral("LblDailySaving");
    source.yearlySavingCaption = QStringLiteral("LblYearlySaving");
    source.driveColumnCaption = QStringLiteral("LblDriveCol");
    source.altMethodColumnCaption = QStringLiteral("LblAltMethodCol");
    source.paybackDaysCaption = QStringLiteral("LblPaybackDays");
    source.paybackYearsCaption = QStringLiteral("LblPaybackYears");
    source.driveDailyCost = QStringLiteral("lblDriveDailycostValue");
    source.driveYearlyCost = QStringLiteral("lblDriveYearlycostValue");
    source.altDailyCost = QStringLiteral("lblAltDailycostValue");
    source.altYearlyCost = QStringLiteral("lblAltYearlycostValue");
    source.dailySaving = QStringLiteral("LblDailySavingValue");
    source.yearlySaving = QStringLiteral("LblYearlySavingValue");
    source.paybackDays = QStringLiteral("LblPaybackDaysValue");
    source.paybackYears = QStringLiteral("LblPaybackYearsValue");
    return source;
}

// results defaults to the named results because most tests vary only the data entry. qFatal stops
// the whole run, not just the current test, so this helper is used only where composing must
// succeed.
ReportContent composed(const ReportDataEntrySource& dataEntry,
                       const ReportResultsSource& results = namedResults()) {
    const std::optional<ReportContent> report = ReportContent::compose(namedTitle(), dataEntry, results);
    if (!report)
        qFatal("the report was not composed");
    return *report;
}

} // namespace

class ReportContentTest : public QObject {
    Q_OBJECT

  private slots:
    void everyControlGetsItsOwnSource() {
        const ReportContent report = composed(namedDataEntry());
        using Field = QString ReportContent::*;
        // Pointers to QString members let one loop check every composed field. The expected texts
        // spell out compose's rules: totalHoursCaption gains one trailing blank; energyRate,
        // inverterCost and utilityRebate get the currency symbol and a blank in front; loadPower
        // gets a blank and the power symbol after it; every other field is copied unchanged.
        const std::pair<Field, const char*> expected[] = {
            {&ReportContent::title, "FrmTitle.LblTitle"},
            {&ReportContent::projectNameCaption, "LblProjectName"},
            {&ReportContent::projectEngineerCaption, "LblProjectEngineer"},
            {&ReportContent::projectDateCaption, "LblProjectDate"},
            {&ReportContent::energyRateCaption, "LblEnergyRate"},
            {&ReportContent::loadPowerCaption, "LblLoadPower"},
            {&ReportContent::flowControlCaption, "LblFlowControl"},
            {&ReportContent::operationCaption, "LblOperation"},
            {&ReportContent::inverterCostCaption, "LblInverterCost"},
            {&ReportContent::utilityRebateCaption, "LblUtilityRebate"},
            {&ReportContent::dutyCycleCaption, "FraApplicationDuty"},
            {&ReportContent::hoursCaption, "LblHours"},
            {&ReportContent::flowCaption, "LblFlow"},
            {&ReportContent::totalHoursCaption, "LblTotalHours "},
            {&ReportContent::paybackCaption, "FraPaybackAnalysis"},
            {&ReportContent::dailyCostCaption, "LblDailyCost"},
            {&ReportContent::yearlyCostCaption, "LblYearlyCost"},
            {&ReportContent::dailySavingCaption, "LblDailySaving"},
            {&ReportContent::yearlySavingCaption, "LblYearlySaving"},
            {&ReportContent::driveColumnCaption, "LblDriveCol"},
            {&ReportContent::altMethodColumnCaption, "LblAltMethodCol"},
            {&ReportContent::paybackDaysCaption, "LblPaybackDays"},
            {&ReportContent::paybackYearsCaption, "LblPaybackYears"},
            {&ReportContent::projectName, "TxtProjectName"},
            {&ReportContent::projectEngineer, "TxtProjectEngineer"},
            {&ReportContent::projectDate, "TxtProjectDate"},
            {&ReportContent::energyRate, "LblCurrancySymbol0 TxtEnergyRate"},
            {&ReportContent::loadPower, "TxtLoadPower LblPowerSymbol"},
            {&ReportContent::flowControl, "CboFlowControl"},
            {&ReportContent::operation, "TxtOperation"},
            {&ReportContent::inverterCost, "LblCurrancySymbol0 TxtInverterCost"},
            {&ReportContent::utilityRebate, "LblCurrancySymbol0 TxtUtilityRebate"},
            {&ReportContent::totalHours, "TxtTotalHours"},
            {&ReportContent::driveDailyCost, "lblDriveDailycostValue"},
            {&ReportContent::driveYearlyCost, "lblDriveYearlycostValue"},
            {&ReportContent::altDailyCost, "lblAltDailycostValue"},
            {&ReportContent::altYearlyCost, "lblAltYearlycostValue"},
            {&ReportContent::dailySaving, "LblDailySavingValue"},
            {&ReportContent::yearlySaving, "LblYearlySavingValue"},
            {&ReportContent::paybackDays, "LblPaybackDaysValue"},
            {&ReportContent::paybackYears, "LblPaybackYearsValue"},
        };
        for (const auto& [field, text] : expected)
            QCOMPARE(report.*field, QString::fromUtf8(text));
        // Hour entries sit in an array, not in QString members, so they are checked in their own
        // loop.
        for (int i = 0; i < HourEntryCount; ++i)
            QCOMPARE(report.hourEntries[i], QString::number(i));
    }

    // Each row gives the symbol, rate, power and unit as typed, then the energyRate and loadPower
    // texts expected. The last row shows the joining blank staying when a value is empty: "$" and
    // "" give "$ ".
    void compositions_data() {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("power");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("energyRate");
        QTest::addColumn<QString>("loadPower");
        QTest::newRow("dollars and horsepower") << "$"
                                                << "0.12"
                                                << "100"
                                                << "Hp"
                                                << "$ 0.12"
                                                << "100 Hp";
        QTest::newRow("pounds and kilowatts") << "£"
                                              << "0.12"
                                              << "55"
                                              << "kW"
                                              << "£ 0.12"
                                              << "55 kW";
        QTest::newRow("copied as typed, not reformatted") << "€"
                                                          << "0.120"
                                                          << "7.50"
                                                          << "kW"
                                                          << "€ 0.120"
                                                          << "7.50 kW";
        QTest::newRow("empty fields keep their blank") << "$"
                                                       << ""
                                                       << ""
                                                       << "Hp"
                                                       << "$ "
                                                       << " Hp";
    }
    void compositions() {
        QFETCH(QString, symbol);
        QFETCH(QString, rate);
        QFETCH(QString, power);
        QFETCH(QString, unit);
        ReportDataEntrySource source = namedDataEntry();
        source.currencySymbol = symbol;
        source.energyRate = rate;
        source.loadPower = power;
        source.powerSymbol = unit;
        // Fixed cost texts check that both cost fields take the same symbol as the energy rate, so
        // "£" and 15000 give "£ 15000".
        source.inverterCost = QStringLiteral("15000");
        source.utilityRebate = QStringLiteral("0");
        const ReportContent report = composed(source);
        QTEST(report.energyRate, "energyRate");
        QTEST(report.loadPower, "loadPower");
        QCOMPARE(report.inverterCost, symbol + QStringLiteral(" 15000"));
        QCOMPARE(report.utilityRebate, symbol + QStringLiteral(" 0"));
    }

    void textsCopiedAsShown() {
        ReportDataEntrySource source = namedDataEntry();
        source.flowControl = QStringLiteral("     "); // the blank entry of the method list
        source.totalHoursCaption = QStringLiteral("Total Hours: ");
        ReportResultsSource results = namedResults();
        results.altDailyCost = QStringLiteral("ERR");
        results.paybackDays = QStringLiteral("N/A");
        results.paybackYears = QStringLiteral("N/A");
        const ReportContent report = composed(source, results);
        // Compose neither trims nor simplifies: five blanks stay five blanks, "Total Hours: " ends
        // with two blanks after its appended one, and error texts such as ERR and N/A pass through
        // as they are.
        QCOMPARE(report.flowControl, QStringLiteral("     "));
        QCOMPARE(report.totalHoursCaption, QStringLiteral("Total Hours:  "));
        QCOMPARE(report.altDailyCost, QStringLiteral("ERR"));
        QCOMPARE(report.paybackDays, QStringLiteral("N/A"));
        QCOMPARE(report.paybackYears, QStringLiteral("N/A"));
    }

    void barsFollowTheHourTexts() {
        ReportDataEntrySource source = namedDataEntry();
        source.hourEntries = {"0", "", "abc", "12", "24", "0", "0", "0", "0", "0", "1"};
        const ReportContent report = composed(source);
        // A text that is no number is still copied unchanged; the empty entry equals a null
        // QString because QString compares null and empty as equal.
        QCOMPARE(report.hourEntries[1], QString());
        QCOMPARE(report.hourEntries[2], QStringLiteral("abc"));
        // Zero, empty and non-numeric entries all give the pair (2625, 30), a short bar rather
        // than none. In every expected pair the two numbers add up to 2655, so all bars end on one
        // base line. Real counts grow by 80.625 per hour: 12 hours give a height of 967.5 starting
        // at 2655 - 967.5 = 1687.5, 24 hours give 1935 from 720, and 1 hour gives 80.625 from
        // 2574.375.
        const ReportBar smallest{2625, 30};
        QCOMPARE(report.dutyBars[0], smallest);
        QCOMPARE(report.dutyBars[1], smallest);
        QCOMPARE(report.dutyBars[2], smallest);
        QCOMPARE(report.dutyBars[3], (ReportBar{1687.5, 967.5}));
        QCOMPARE(report.dutyBars[4], (ReportBar{720, 1935}));
        QCOMPARE(report.dutyBars[10], (ReportBar{2574.375, 80.625}));
    }

    void overflowingBarGivesNoReport() {
        ReportDataEntrySource source = namedDataEntry();
        // Four hundred nines are an hour count too large for compose to turn into a bar, so it
        // returns no report and writes "Overflow" to the error. The second call checks that the
        // same failure comes without an error string.
        source.hourEntries[6] = QString(400, u'9');
        QString error;
        QVERIFY(!ReportContent::compose(namedTitle(), source, namedResults(), &error));
        QCOMPARE(error, QStringLiteral("Overflow"));
        QVERIFY(!ReportContent::compose(namedTitle(), source, namedResults()));
    }
};

// The appless variant creates no application object, so compose has to work without one.
QTEST_APPLESS_MAIN(ReportContentTest)
#include "ReportContentTest.moc"
