/*
 * Checks the savings arithmetic, its text formatting and the input checks against hand-worked
 * figures. Each test builds a ProjectRecord and a PowerCurveTable from the helpers below and
 * passes them to CalculateSavings. It then either compares SavingsResult fields exactly, or hands
 * the result with a currency and a locale to FormatSavingsResult and compares the texts. Other
 * tests call the building blocks (powerUnitFactor, rateText, heldValue, moneyText, paybackText)
 * directly. runCalculationChecks is tested on its own with a fixed set of captions.
 */
#include "common/ExactCompare.h"
#include "core/CalculationChecks.h"
#include "core/SavingsCalculator.h"
#include "core/SavingsFormatter.h"

#include <QTest>

#include <cmath>

namespace {

// The two locales format the same figures and differ only in decimal and grouping separators, as
// the expected texts show.
const QLocale UnitedStates(QLocale::English, QLocale::UnitedStates);
const QLocale Germany(QLocale::German, QLocale::Germany);

// Curves whose row 5 holds 20 for the drive and 75 for the method; the other rows hold
// values that would show if a wrong row were paired with the 24 hours.
PowerCurveTable kilowattCurves() {
    PowerCurveTable curves;
    for (int k = 0; k < HourEntryCount; ++k)
        curves[k] = {10.0 * k + 1, 10.0 * k + 3};
    curves[5] = {20.0, 75.0};
    return curves;
}

// Hand-worked example with 24 hours, all in row 5, which matches the total, so
// runCalculationChecks finds nothing wrong in it.
ProjectRecord kilowattProject() {
    ProjectRecord record;
    record.powerUnits = "kW";
    record.currencyUnits = "$";
    // Typed with a comma; rateText turns the last comma into a point, so this reads as 0.12 in
    // every locale.
    record.energyRate = "0,12";
    record.loadPower = "10";
    record.flowControl = {4, "Fan - Outlet Damper"};
    record.operation = "250";
    record.inverterCost = "2000";
    // An empty rebate counts as none: payback is the full 2000 over the saving.
    record.utilityRebate = "";
    record.hourEntries[5] = "24";
    record.totalHours = "24";
    return record;
}

ProjectRecord horsepowerProject() {
    // Same project in horsepower, with its 24 hours split 8/8/8 over rows 2, 3 and 5, so the total
    // stays 24.
    ProjectRecord record = kilowattProject();
    record.powerUnits = "Hp";
    record.loadPower = "110";
    record.energyRate = "0.11";
    record.hourEntries[5] = "8";
    record.hourEntries[2] = "8";
    record.hourEntries[3] = "8";
    return record;
}

PowerCurveTable horsepowerCurves() {
    // Only the method values of rows 2, 3 and 5 change; the drive values stay as kilowattCurves
    // made them.
    PowerCurveTable curves = kilowattCurves();
    curves[2].altCurveValue = 100.0;
    curves[3].altCurveValue = 55.3;
    curves[5].altCurveValue = 72.9;
    return curves;
}

// Captions in the order of checks 1 to 6. The last one ends in a space, which gives the double
// space in message 6.
const CalculationCaptions BuiltInCaptions{"Energy Rate (Cost)",          "Rated Load Power",
                                          "Present Flow Control Method", "Operation (Days per Year)",
                                          "Cost of Tarvo Inverter",      "Total Hours: "};

} // namespace

class SavingsCalculationTest : public QObject {
    Q_OBJECT

  private slots:
    void kilowattExampleFigures() {
        const SavingsResult result = CalculateSavings(kilowattProject(), kilowattCurves());
        // 10 kW × 20 / 100 × 24 h = 48 kWh with the drive.
        QCOMPARE_EXACT(result.driveDailyEnergy, 48.0);
        // 10 kW × 75 / 100 × 24 h = 180 kWh with the method.
        QCOMPARE_EXACT(result.altDailyEnergy, 180.0);
        // Daily saving is 180 × 0.12 − 48 × 0.12 = 15.84, and 2000 / 15.84 ≈ 126.26 rounds to 126
        // days.
        QCOMPARE_EXACT(result.paybackDays, 126.0);
        // Yearly saving is 15.84 × 250 = 3960, and 2000 / 3960 ≈ 0.505 rounds to 0.51 years.
        QCOMPARE_EXACT(result.paybackYears, 0.51);
    }

    void kilowattExampleTexts_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("texts");
        // Order: drive and method daily cost, drive and method yearly cost, daily and yearly
        // saving, payback days and years. The currency comes first with a space, and paybacks use
        // the locale's decimal mark without grouping.
        QTest::newRow("United States")
            << UnitedStates << QStringList{"$ 5.76",  "$ 21.60",    "$ 1,440.00", "$ 5,400.00",
                                           "$ 15.84", "$ 3,960.00", "126",        "0.51"};
        QTest::newRow("Germany") << Germany
                                 << QStringList{"$ 5,76",  "$ 21,60",    "$ 1.440,00", "$ 5.400,00",
                                                "$ 15,84", "$ 3.960,00", "126",        "0,51"};
    }
    void kilowattExampleTexts() {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, texts);
        const SavingsTexts t =
            FormatSavingsResult(CalculateSavings(kilowattProject(), kilowattCurves()), "$", locale);
        QCOMPARE((QStringList{t.driveDailyCost, t.altDailyCost, t.driveYearlyCost, t.altYearlyCost,
                              t.dailySaving, t.yearlySaving, t.paybackDays, t.paybackYears}),
                 texts);
    }

    void horsepowerSumsInSinglePrecision() {
        const SavingsResult result = CalculateSavings(horsepowerProject(), horsepowerCurves());
        // 110 Hp × 0.7457 ≈ 82.027 kW. Over method values 100, 55.3 and 72.9 at 8 hours each, that
        // is ≈ 82.027 × 2.282 × 8 ≈ 1497.48. The exact double is what single-precision sums give,
        // which a double-precision sum would miss.
        QCOMPARE_EXACT(result.altDailyEnergy, 1497.48486328125);
        const SavingsTexts texts = FormatSavingsResult(result, "$", UnitedStates);
        // 1497.48486 × 0.11 × 250 ≈ 41180.83.
        QCOMPARE(texts.altYearlyCost, QStringLiteral("$ 41,180.83"));
    }

    void powerUnitFactor_data() {
        QTest::addColumn<QString>("units");
        QTest::addColumn<double>("tenUnitsInKilowatts");
        // The factor is a float: 0.7457 as a float, widened to double and times 10, is
        // 7.457000017166138, not 7.457.
        QTest::newRow("Hp in single precision") << "Hp" << 7.457000017166138;
        QTest::newRow("kW") << "kW" << 10.0;
        // The match is case-sensitive, and any text but "Hp" leaves the factor at 1.
        QTest::newRow("lower-case hp is not Hp") << "hp" << 10.0;
        QTest::newRow("anything else is kW") << "" << 10.0;
    }
    void powerUnitFactor() {
        QFETCH(QString, units);
        QFETCH(double, tenUnitsInKilowatts);
        QCOMPARE_EXACT(static_cast<double>(::powerUnitFactor(units)) * 10.0, tenUnitsInKilowatts);
    }

    void rateText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("read");
        QTest::newRow("comma made a point") << "0,12"
                                            << "0.12";
        // Earlier commas stay as typed; only the last one becomes the decimal point.
        QTest::newRow("only the last comma") << "1,2,5"
                                             << "1,2.5";
        QTest::newRow("point kept") << "0.12"
                                    << "0.12";
    }
    void rateText() {
        QFETCH(QString, typed);
        QFETCH(QString, read);
        QCOMPARE(::rateText(typed), read);
    }

    void heldValueHasFifteenDigits() {
        // 0.12 × 180 in double falls just short of 21.6; rounding to 15 significant digits brings
        // it back, as the hand-worked texts need.
        QCOMPARE_EXACT(heldValue(0.12 * 180.0), 21.6);
        QCOMPARE_EXACT(heldValue(21.6 - 5.76), 15.84);
    }

    // Paybacks round half to even: days to whole numbers, years to two decimals.
    void paybackTiesGoToEven_data() {
        QTest::addColumn<QString>("inverterCost");
        QTest::addColumn<double>("days");
        QTest::addColumn<double>("years");
        // Daily saving 1.00 and yearly saving 100.00 (100 days of operation).
        QTest::newRow("2.5 days") << "2.5" << 2.0 << 0.02;
        // 3.5 rounds up to 4 days, and 0.035 to 0.04 years.
        QTest::newRow("3.5 days") << "3.5" << 4.0 << 0.04;
        // 1250 / 100 = 12.5 years has no second decimal to round.
        QTest::newRow("12.5 years") << "1250" << 1250.0 << 12.5;
        // 12.5 rounds down to 12 days, and 0.125 to 0.12 years.
        QTest::newRow("0.125 years") << "12.5" << 12.0 << 0.12;
    }
    void paybackTiesGoToEven() {
        QFETCH(QString, inverterCost);
        QFETCH(double, days);
        QFETCH(double, years);
        ProjectRecord record = kilowattProject();
        record.energyRate = "0.01";
        record.operation = "100";
        record.inverterCost = inverterCost;
        // 10 kW × 100 / 100 × 10 h = 100 kWh a day; at 0.01 that is 1.00 with the method and 0
        // with the drive.
        record.hourEntries[5] = "10";
        PowerCurveTable curves = kilowattCurves();
        curves[5] = {0.0, 100.0}; // 100 kWh a day with the method, none with the drive
        const SavingsResult result = CalculateSavings(record, curves);
        // Compared through heldValue, so a raw product a hair off 1.0 still counts.
        QCOMPARE_EXACT(heldValue(result.dailySaving), 1.0);
        QCOMPARE_EXACT(result.paybackDays, days);
        QCOMPARE_EXACT(result.paybackYears, years);
    }

    void negativeSavingShowsNotApplicable() {
        ProjectRecord record = kilowattProject();
        PowerCurveTable curves = kilowattCurves();
        // The drive now draws 75 and the method 20, so the drive costs 15.84 a day more.
        std::swap(curves[5].driveCurveValue, curves[5].altCurveValue);
        const SavingsTexts texts = FormatSavingsResult(CalculateSavings(record, curves), "$", UnitedStates);
        QCOMPARE(texts.dailySaving, QStringLiteral("$ -15.84"));
        QCOMPARE(texts.paybackDays, QStringLiteral("N/A"));
        QCOMPARE(texts.paybackYears, QStringLiteral("N/A"));
    }

    // The sign of the quotient decides, not that of its rounded figure.
    void rebateAgainstCost_data() {
        QTest::addColumn<QString>("inverterCost");
        QTest::addColumn<QString>("rebate");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("years");
        // Net cost 2000 − 2500 is negative, so both paybacks read "N/A".
        QTest::newRow("rebate far above cost") << "2000"
                                               << "2500"
                                               << "N/A"
                                               << "N/A";
        // -0.26 / 15.84 and -0.26 / 3960 both round to zero.
        QTest::newRow("rebate just above cost") << "0.12"
                                                << "0.38"
                                                << "N/A"
                                                << "N/A";
        // A net cost of zero gives payback "0", not "N/A".
        QTest::newRow("rebate equal to cost") << "0.38"
                                              << "0.38"
                                              << "0"
                                              << "0";
        // 0.26 / 15.84 ≈ 0.016 days and 0.26 / 3960 both round to zero; a positive quotient shows
        // as plain "0".
        QTest::newRow("rebate just below cost") << "0.38"
                                                << "0.12"
                                                << "0"
                                                << "0";
    }
    void rebateAgainstCost() {
        QFETCH(QString, inverterCost);
        QFETCH(QString, rebate);
        QFETCH(QString, days);
        QFETCH(QString, years);
        ProjectRecord record = kilowattProject();
        record.inverterCost = inverterCost;
        record.utilityRebate = rebate;
        const SavingsTexts texts =
            FormatSavingsResult(CalculateSavings(record, kilowattCurves()), "$", UnitedStates);
        // The rebate changes only the paybacks; the daily saving stays 15.84.
        QCOMPARE(texts.dailySaving, QStringLiteral("$ 15.84"));
        QCOMPARE(texts.paybackDays, days);
        QCOMPARE(texts.paybackYears, years);
    }

    // With nothing to pay back the quotient is zero, not negative, whatever the saving.
    void rebateEqualToCostWithNegativeSavingIsZero() {
        ProjectRecord record = kilowattProject();
        // Net cost is zero while the saving is −15.84, so zero over a negative saving must still
        // read "0".
        record.utilityRebate = record.inverterCost;
        PowerCurveTable curves = kilowattCurves();
        std::swap(curves[5].driveCurveValue, curves[5].altCurveValue);
        const SavingsTexts texts = FormatSavingsResult(CalculateSavings(record, curves), "$", UnitedStates);
        QCOMPARE(texts.dailySaving, QStringLiteral("$ -15.84"));
        QCOMPARE(texts.paybackDays, QStringLiteral("0"));
        QCOMPARE(texts.paybackYears, QStringLiteral("0"));
    }

    // A zero saving would divide by zero; the paybacks read "N/A" and the rest is shown.
    void zeroSavingShowsNotApplicable_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<double>("alternate");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("years");
        QTest::addColumn<QString>("yearlyCost");
        // Curves 20 and 20 give a daily saving of zero, while the drive's yearly cost is still
        // 5.76 × 250 = 1440.
        QTest::newRow("equal curves") << "250" << 20.0 << "N/A"
                                      << "N/A"
                                      << "$ 1,440.00";
        // "0.0" passes the checks. Yearly figures and the yearly saving are then 0, so only years
        // is "N/A", and days is still 2000 / 15.84 → 126.
        QTest::newRow("zero days a year") << "0.0" << 75.0 << "126"
                                          << "N/A"
                                          << "$ 0.00";
    }
    void zeroSavingShowsNotApplicable() {
        QFETCH(QString, operation);
        QFETCH(double, alternate);
        QFETCH(QString, days);
        QFETCH(QString, years);
        QFETCH(QString, yearlyCost);
        ProjectRecord record = kilowattProject();
        record.operation = operation;
        PowerCurveTable curves = kilowattCurves();
        curves[5].altCurveValue = alternate;
        const SavingsTexts texts = FormatSavingsResult(CalculateSavings(record, curves), "$", UnitedStates);
        QCOMPARE(texts.driveDailyCost, QStringLiteral("$ 5.76"));
        QCOMPARE(texts.driveYearlyCost, yearlyCost);
        QCOMPARE(texts.paybackDays, days);
        QCOMPARE(texts.paybackYears, years);
    }

    // The limit counts the whole text, symbol, space and minus included. "$ 999,999.99" has 12
    // characters and fits the daily limit while 13 do not; 14 fit the yearly limit and 15 do not.
    void moneyTextLimits_data() {
        QTest::addColumn<double>("figure");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("text");
        QTest::newRow("daily fits") << 999999.99 << "$" << DailyCostTextLimit << "$ 999,999.99";
        QTest::newRow("daily too long") << 1000000.0 << "$" << DailyCostTextLimit << "ERR";
        QTest::newRow("yearly fits") << 9999999.99 << "$" << YearlyMoneyTextLimit << "$ 9,999,999.99";
        QTest::newRow("yearly too long") << 10000000.0 << "$" << YearlyMoneyTextLimit << "ERR";
        QTest::newRow("negative form") << -12.3 << "$" << YearlyMoneyTextLimit << "$ -12.30";
        QTest::newRow("minus counts") << -999999.99 << "$" << DailyCostTextLimit << "ERR";
        QTest::newRow("symbol counts") << 999999.99 << "EUR" << DailyCostTextLimit << "ERR";
        // Infinity and NaN give "ERR" rather than a number.
        QTest::newRow("overflow") << HUGE_VAL << "$" << YearlyMoneyTextLimit << "ERR";
        QTest::newRow("not a number") << std::nan("") << "$" << YearlyMoneyTextLimit << "ERR";
    }
    void moneyTextLimits() {
        QFETCH(double, figure);
        QFETCH(QString, currency);
        QFETCH(int, limit);
        QFETCH(QString, text);
        QCOMPARE(moneyText(figure, currency, UnitedStates, limit), text);
    }

    // Payback text has no grouping and at most ten characters. Negatives and NaN give "N/A" before
    // the length is tested.
    void paybackTexts_data() {
        QTest::addColumn<double>("figure");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 126.0 << "126";
        QTest::newRow("half") << 0.5 << "0.5";
        QTest::newRow("two decimals") << 0.51 << "0.51";
        QTest::newRow("no grouping") << 12345.0 << "12345";
        QTest::newRow("ten characters") << 9999999999.0 << "9999999999";
        QTest::newRow("eleven characters") << 10000000000.0 << "ERR";
        QTest::newRow("negative before length") << -100000000000.0 << "N/A";
        QTest::newRow("negative") << -3.0 << "N/A";
        // Negative zero reads "N/A": the sign bit decides, as in rebateAgainstCost.
        QTest::newRow("negative rounded to zero") << -0.0 << "N/A";
        QTest::newRow("undefined") << std::nan("") << "N/A";
        QTest::newRow("zero") << 0.0 << "0";
    }
    void paybackTexts() {
        QFETCH(double, figure);
        QFETCH(QString, text);
        QCOMPARE(paybackText(figure, UnitedStates), text);
    }

    // Checks run 1 to 6, and the first failure gives its number, message and focus control. Only
    // an empty text or exactly "0" counts as zero, so "0.0", "00" and " 0" pass.
    void checksInOrder_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("energy rate empty") << "EnergyRate"
                                           << "" << 1 << "! Energy Rate (Cost) = 0"
                                           << "TxtEnergyRate";
        QTest::newRow("energy rate 0") << "EnergyRate"
                                       << "0" << 1 << "! Energy Rate (Cost) = 0"
                                       << "TxtEnergyRate";
        QTest::newRow("load power 0") << "LoadPower"
                                      << "0" << 2 << "! Rated Load Power = 0"
                                      << "TxtLoadPower";
        // Whitespace-only text with index 0 counts as no method, the same as the empty entry with
        // index −1 below.
        QTest::newRow("method blank") << "FlowControl"
                                      << "     " << 3 << "! Present Flow Control Method = Null"
                                      << "CboFlowControl";
        QTest::newRow("method none") << "FlowControl"
                                     << "" << 3 << "! Present Flow Control Method = Null"
                                     << "CboFlowControl";
        QTest::newRow("operation empty") << "Operation"
                                         << "" << 4 << "! Operation (Days per Year) = 0"
                                         << "TxtOperation";
        QTest::newRow("inverter cost 0") << "InverterCost"
                                         << "0" << 5 << "! Cost of Tarvo Inverter = 0"
                                         << "TxtInverterCost";
        // On a wrong total, focus goes to the first hour entry rather than to a total field.
        QTest::newRow("total empty") << "TotalHours"
                                     << "" << 6 << "! Total Hours:  <> 24"
                                     << "TxtHourEntry_0";
        QTest::newRow("total 23.5") << "TotalHours"
                                    << "23.5" << 6 << "! Total Hours:  <> 24"
                                    << "TxtHourEntry_0";
        QTest::newRow("0.0 is not 0") << "EnergyRate"
                                      << "0.0" << 0 << ""
                                      << "";
        QTest::newRow("00 is not 0") << "LoadPower"
                                     << "00" << 0 << ""
                                     << "";
        QTest::newRow("blank then 0 is not 0") << "Operation"
                                               << " 0" << 0 << ""
                                               << "";
        // An empty rebate is allowed.
        QTest::newRow("rebate has no check") << "UtilityRebate"
                                             << "" << 0 << ""
                                             << "";
    }
    void checksInOrder() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(int, number);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        ProjectRecord record = kilowattProject();
        // Only the named field changes; the rest of the project passes, so any failure comes from
        // that field.
        if (field == "EnergyRate")
            record.energyRate = text;
        else if (field == "LoadPower")
            record.loadPower = text;
        else if (field == "FlowControl")
            record.flowControl = {text.isEmpty() ? -1 : 0, text};
        else if (field == "Operation")
            record.operation = text;
        else if (field == "InverterCost")
            record.inverterCost = text;
        else if (field == "TotalHours")
            record.totalHours = text;
        else if (field == "UtilityRebate")
            record.utilityRebate = text;
        const auto failure = runCalculationChecks(record, BuiltInCaptions);
        // A number of 0 in the data means no check may fail.
        if (number == 0) {
            QVERIFY(!failure);
            return;
        }
        QVERIFY(failure);
        QCOMPARE(failure->number, number);
        QCOMPARE(failure->message, message);
        QCOMPARE(failure->focusControl, focus);
    }

    void freshProjectReportsOnlyTheFirstCheck() {
        // A default record fails several checks, but only check 1 is reported.
        const auto failure = runCalculationChecks(ProjectRecord{}, BuiltInCaptions);
        QVERIFY(failure);
        QCOMPARE(failure->number, 1);
        QCOMPARE(failure->message, QStringLiteral("! Energy Rate (Cost) = 0"));
    }

    void messagesUseTheCaptionsHanded() {
        CalculationCaptions german = BuiltInCaptions;
        // Messages are built from the captions handed in, so translated captions show up in them.
        german.loadPower = "Nennleistung";
        ProjectRecord record = kilowattProject();
        record.loadPower = "";
        QCOMPARE(runCalculationChecks(record, german)->message, QStringLiteral("! Nennleistung = 0"));
    }
};

// Runs the slots without a GUI application; the moc include is needed because Q_OBJECT sits in
// this .cpp.
QTEST_GUILESS_MAIN(SavingsCalculationTest)
#include "SavingsCalculationTest.moc"
