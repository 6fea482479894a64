#include "common/ExactCompare.h"
#include "core/DutyCycle.h"
#include "core/FieldValidation.h"
#include "core/NumericTextCheck.h"

#include <QTest>

using DutyCycle::HourTexts;

namespace {

HourTexts hours(const QStringList& texts) {
    HourTexts entries;
    for (int i = 0; i < HourEntryCount; ++i)
        entries[i] = texts.value(i, "0");
    return entries;
}

} // namespace

class DutyCycleAndValidationTest : public QObject {
    Q_OBJECT

  private slots:
    void checkNumericText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("entryInvalid");
        QTest::newRow("empty") << "" << 2 << 0;
        QTest::newRow("decimal point") << "1.5" << 2 << 0;
        QTest::newRow("decimal comma") << "1,5" << 2 << 0;
        QTest::newRow("two points") << "1.2.3" << 2 << 1;
        QTest::newRow("point and comma") << "1,2.3" << 2 << 1;
        QTest::newRow("minus") << "-1" << 2 << 1;
        QTest::newRow("blank") << "1 2" << 2 << 1;
        QTest::newRow("letter") << "1a" << 2 << 1;
        QTest::newRow("exponent") << "1e3" << 2 << 1;
        QTest::newRow("other script digit") << QString::fromUtf8("\u0661") << 2 << 1;
        QTest::newRow("whole digits") << "365" << 1 << 0;
        QTest::newRow("whole refuses a point") << "3.5" << 1 << 1;
        QTest::newRow("whole refuses a comma") << "3,5" << 1 << 1;
    }
    void checkNumericText() {
        QFETCH(QString, text);
        QFETCH(int, mode);
        QFETCH(int, entryInvalid);
        const NumericTextVerdict expected =
            entryInvalid == 1 ? NumericTextVerdict::EntryInvalid : NumericTextVerdict::Allowed;
        QCOMPARE(CheckNumericText(text, static_cast<CheckMode>(mode)), expected);
    }

    void fieldRules_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("rewritten"); // "-" for no rewrite
        const int rate = int(NumericField::EnergyRate), power = int(NumericField::LoadPower),
                  days = int(NumericField::Operation), cost = int(NumericField::InverterCost),
                  rebate = int(NumericField::UtilityRebate);
        QTest::newRow("rate 10 accepted") << rate << "10" << true << ""
                                          << "-";
        QTest::newRow("rate 10.01 over") << rate << "10.01" << false << " > 10"
                                         << "-";
        QTest::newRow("rate 10,5 reads as 10") << rate << "10,5" << true << ""
                                               << "-";
        QTest::newRow("rate 99a over and wrong") << rate << "99a" << false << " > 10"
                                                 << "-";
        QTest::newRow("rate wrong character only") << rate << "1a" << false << ""
                                                   << "-";
        QTest::newRow("rate empty") << rate << "" << true << ""
                                    << "-";
        QTest::newRow("rate kept as typed") << rate << "0,12" << true << ""
                                            << "-";
        QTest::newRow("power 250") << power << "250" << true << ""
                                   << "250";
        QTest::newRow("power 250.01") << power << "250.01" << false << " > 250"
                                      << "-";
        QTest::newRow("power 7,5 to 7") << power << "7,5" << true << ""
                                        << "7";
        QTest::newRow("power 012 to 12") << power << "012" << true << ""
                                         << "12";
        QTest::newRow("power empty stays empty") << power << "" << true << ""
                                                 << "-";
        QTest::newRow("days 365") << days << "365" << true << ""
                                  << "-";
        QTest::newRow("days 366 silently") << days << "366" << false << ""
                                           << "-";
        QTest::newRow("days 3.5 silently") << days << "3.5" << false << ""
                                           << "-";
        QTest::newRow("cost 12.50") << cost << "12.50" << true << ""
                                    << "12.5";
        QTest::newRow("cost 0.125") << cost << "0.125" << true << ""
                                    << "0.12";
        QTest::newRow("cost 0.375") << cost << "0.375" << true << ""
                                    << "0.38";
        QTest::newRow("cost 12.") << cost << "12." << true << ""
                                  << "12";
        QTest::newRow("cost .5") << cost << ".5" << true << ""
                                 << "0.5";
        QTest::newRow("cost has no limit") << cost << "99999" << true << ""
                                           << "99999";
        QTest::newRow("cost two separators") << cost << "1.2.3" << false << ""
                                             << "-";
        QTest::newRow("rebate 1,25 reads as 1") << rebate << "1,25" << true << ""
                                                << "1";
    }
    void fieldRules() {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(QString, suffix);
        QFETCH(QString, rewritten);
        const FieldVerdict verdict = validateNumericField(static_cast<NumericField>(field), text);
        QCOMPARE(verdict.accepted, accepted);
        QCOMPARE(verdict.messageSuffix, suffix);
        QCOMPARE(verdict.rewrittenText.value_or("-"), rewritten);
    }

    void totalWithoutRoundingNoise() {
        const HourTexts entries =
            hours({"0.7", "0.6", "3.3", "4.4", "2.2", "0.6", "0", "3.3", "0.3", "2.9", "5.7"});
        double plainSum = 0.0;
        for (const QString& entry : entries)
            plainSum += entry.toDouble();
        QVERIFY(plainSum != 24.0); // the plain double sum misses 24
        QCOMPARE(DutyCycle::totalText(entries), QStringLiteral("24"));
        QVERIFY(DutyCycle::totalMatchesFullDay(DutyCycle::totalText(entries)));
    }

    void bars_data() {
        QTest::addColumn<QString>("hours");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("top");
        QTest::newRow("no hours") << "0" << 30.0 << 4545.0;
        QTest::newRow("empty") << "" << 30.0 << 4545.0;
        QTest::newRow("0.1 below the minimum") << "0.1" << 30.0 << 4545.0;
        QTest::newRow("twelve") << "12" << 1927.5 << 2647.5;
        QTest::newRow("full day") << "24" << 3855.0 << 720.0;
    }
    void bars() {
        QFETCH(QString, hours);
        QFETCH(double, height);
        QFETCH(double, top);
        const DutyCycle::BarGeometry bar = DutyCycle::barFor(hours);
        QCOMPARE_EXACT(bar.height, height);
        QCOMPARE_EXACT(bar.top, top);
    }

    void initialBarStandsHigher() {
        const DutyCycle::BarGeometry initial;
        QCOMPARE_EXACT(initial.top, 4540.0);
        QCOMPARE_EXACT(DutyCycle::barFor(u"0").top - initial.top, 5.0);
    }

    void focusRule_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("afterFocus");
        QTest::newRow("zero emptied") << "0"
                                      << "";
        QTest::newRow("0.0 emptied") << "0.0"
                                     << "";
        QTest::newRow("empty stays") << ""
                                     << "";
        QTest::newRow("hours kept") << "3"
                                    << "3";
    }
    void focusRule() {
        QFETCH(QString, text);
        QFETCH(QString, afterFocus);
        QCOMPARE(DutyCycle::textOnFocus(text), afterFocus);
    }

    void hourEntryValidation_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("entryAfter");
        QTest::addColumn<QString>("total");
        QTest::addColumn<bool>("redrawn");
        QTest::addColumn<bool>("green");
        QTest::newRow("empty becomes 0") << QStringList{""} << 0 << "" << true << "0"
                                         << "0" << true << false;
        QTest::newRow("25 over 3 returns to 3") << QStringList{"25", "3"} << 0 << "3" << false << "3"
                                                << "6" << true << false;
        QTest::newRow("25 over 0 returns to 0") << QStringList{"25"} << 0 << "" << false << "0"
                                                << "0" << true << false;
        QTest::newRow("total over 24 restores") << QStringList{"20", "5"} << 1 << "4" << false << "4"
                                                << "24" << true << true;
        QTest::newRow("8.5 and 15.5 green")
            << QStringList{"0", "0", "0", "0", "0", "15.5", "0", "0", "0", "0", "8.5"} << 10 << "" << true
            << "8.5"
            << "24" << true << true;
        QTest::newRow("smaller turns white")
            << QStringList{"0", "0", "0", "0", "0", "15", "0", "0", "0", "0", "8.5"} << 5 << "15.5" << true
            << "15"
            << "23.5" << true << false;
        QTest::newRow("wrong character") << QStringList{"1a"} << 0 << "" << false << "1a"
                                         << "0" << false << false;
    }
    void hourEntryValidation() {
        QFETCH(QStringList, entries);
        QFETCH(int, index);
        QFETCH(QString, previous);
        QFETCH(bool, accepted);
        QFETCH(QString, entryAfter);
        QFETCH(QString, total);
        QFETCH(bool, redrawn);
        QFETCH(bool, green);
        const auto verdict = DutyCycle::validateHourEntry(hours(entries), index, previous);
        QCOMPARE(verdict.accepted, accepted);
        QCOMPARE(verdict.entryText, entryAfter);
        QCOMPARE(verdict.totalText, total);
        QCOMPARE(verdict.bar.has_value(), redrawn);
        QCOMPARE(verdict.totalMatches.has_value(), redrawn); // a wrong character leaves the colour
        if (redrawn) {
            QCOMPARE_EXACT(verdict.bar->height, DutyCycle::barFor(entryAfter).height);
            QCOMPARE(*verdict.totalMatches, green);
        }
    }
};

QTEST_GUILESS_MAIN(DutyCycleAndValidationTest)
#include "DutyCycleAndValidationTest.moc"
