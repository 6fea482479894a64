/*
 * Checks what voltrix-calc writes for valid projects in its table, CSV and JSON forms. Texts are
 * compared with fixed strings, and figures with CalculateSavings run in this process on the same
 * project. Projects come from fixtures, or are saved into the shared m_program folder by
 * writeProject. fixtureProject loads them through the load rules with the English method names.
 * curvesAt rebuilds only the curve steps that carry hours, and languageRow reads captions straight
 * from the copied database, so expected messages follow its translation table.
 */
#include "cli/CalcProgramFolder.h"
#include "common/ExactCompare.h"
#include "core/SavingsCalculator.h"
#include "data/AppDatabase.h"
#include "data/DatabasePassword.h"
#include "data/TranslationRows.h"
#include "data/UserSettings.h"
#include "files/ProjectFileReader.h"
#include "files/ProjectLoadRules.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

namespace {

// Figure names in CSV column order. The header uses them twice: first with Text appended for the
// formatted columns, then bare for the numbers.
const QStringList TextNames{"DriveDailyCost", "AltDailyCost", "DriveYearlyCost", "AltYearlyCost",
                            "DailySaving",    "YearlySaving", "PaybackDays",     "PaybackYears"};

// The texts of the kilowatt example with United States settings and the symbol $.
const QStringList KilowattTexts{"$ 5.76",  "$ 21.60",    "$ 1,440.00", "$ 5,400.00",
                                "$ 15.84", "$ 3,960.00", "126",        "0.51"};

// Seven names, four fan and three pump methods, in the order of indexes 1 to 7 used by the method
// data below.
const ProjectLoadRules::MethodNames EnglishMethods{
    "Fan - Hydraulic Coupling", "Fan - Blade Pitch", "Fan - Inlet Vane",          "Fan - Outlet Damper",
    "Pump - Cyclic Valve",      "Pump - Throttling", "Pump - Recirculation Valve"};

ProjectRecord fixtureProject(const QString& name) {
    const QString path = CalcProgramFolder::fixture(name);
    // Applies the load rules to the raw reader output, with this path, before any calculation sees
    // the record.
    return ProjectLoadRules::recordAsLoaded(ProjectFileReader().load(path), EnglishMethods, path);
}

// Only the flow steps that carry hours matter to the sums; the others stay 0 here.
PowerCurveTable curvesAt(std::initializer_list<std::tuple<int, double, double>> steps) {
    PowerCurveTable table;
    // Each step maps to the pair {drive, method}; for example, {5, 20, 75} sets step 5.
    for (const auto& [k, drive, method] : steps)
        table[k] = {drive, method};
    return table;
}

QJsonObject jsonLine(const QByteArray& line) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    // A parse failure is only logged. The empty object returned makes the later comparisons fail,
    // with this warning in the log.
    if (error.error != QJsonParseError::NoError)
        qWarning() << "not JSON:" << line << error.errorString();
    return document.object();
}

double figureOf(const QJsonObject& project, const char* name) {
    // A missing or null figure reads as 0.0.
    return project.value(QStringLiteral("figures")).toObject().value(QLatin1String(name)).toDouble();
}

} // namespace

class VoltrixCalcOutputTest : public QObject {
    Q_OBJECT

    CalcProgramFolder m_program;
    const QString m_curves = CalcProgramFolder::fixture(QStringLiteral("example-curves.csv"));
    const QString m_kilowatt = CalcProgramFolder::fixture(QStringLiteral("kilowatt-example.VLX"));

    QString languageRow(const QString& language, int row) {
        // Opens the copied database with the password that databasePassword derives for the
        // folder.
        AppDatabase database(m_program.databasePath(), databasePassword(m_program.path()));
        TableCursor translation = database.openTable(QStringLiteral("Translation_Table"), true);
        // row is 1-based, as are the captionRow values of the check data below.
        return readTranslationRows(translation, language)[row - 1];
    }

  private slots:
    void initTestCase() { QVERIFY2(m_program.isValid(), "the built program folder could not be copied"); }

    void writesTheKilowattExampleAsATable() {
        const CalcRunResult run = m_program.run({"--curves", m_curves, "--locale", "en_US", m_kilowatt});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        const QStringList lines = QString::fromUtf8(run.out).split(u'\n');
        // The first line is the project's path, and the seven lines after it are matched in order.
        QCOMPARE(lines.first(), m_kilowatt);
        const QStringList expected{
            R"(^\s+Drive\s+Alternate Control Method$)",
            R"(^  Daily Cost\s+\$ 5\.76\s+\$ 21\.60$)",
            R"(^  Yearly Cost\s+\$ 1,440\.00\s+\$ 5,400\.00$)",
            R"(^  Daily Saving\s+\$ 15\.84$)",
            R"(^  Yearly Saving\s+\$ 3,960\.00$)",
            R"(^  Payback Period \(Days\)\s+126$)",
            R"(^  Payback Period \(Years\)\s+0\.51$)",
        };
        // lines[7] is the last line read, so the output needs more than seven lines.
        QVERIFY(lines.size() > expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(QRegularExpression(expected[i]).match(lines[i + 1]).hasMatch(),
                     qPrintable(lines[i + 1]));
    }

    void writesTheKilowattExampleAsCsv() {
        const CalcRunResult run =
            m_program.run({"--csv", "--curves", m_curves, "--locale", "en_US", m_kilowatt});
        QCOMPARE(run.exitCode, 0);
        const QList<QStringList> rows = csvRows(run.out);
        // The header plus one project.
        QCOMPARE(rows.size(), 2);

        QStringList header{"file"};
        for (const QString& name : TextNames)
            header << name + "Text";
        header << TextNames << "DriveDailyEnergy"
               << "AltDailyEnergy"
               << "error";
        // Twenty columns: file, eight texts, eight figures, two daily energies and error.
        QCOMPARE(rows[0], header);

        const QStringList& row = rows[1];
        QCOMPARE(row.size(), header.size());
        QCOMPARE(row[0], m_kilowatt);
        QCOMPARE(row.mid(1, 8), KilowattTexts);
        // The error column is empty when the project has no check message.
        QCOMPARE(row.last(), QString());

        // Every figure reads back to the very double of the calculation.
        const SavingsResult expected =
            CalculateSavings(fixtureProject("kilowatt-example.VLX"), curvesAt({{5, 20, 75}}));
        const double figures[] = {expected.driveDailyCost, expected.altDailyCost, expected.driveYearlyCost,
                                  expected.altYearlyCost,  expected.dailySaving,  expected.yearlySaving,
                                  expected.paybackDays,    expected.paybackYears, expected.driveDailyEnergy,
                                  expected.altDailyEnergy};
        for (int i = 0; i < 10; ++i) {
            bool number = false;
            // Columns 9 to 18 hold the ten figures, in the order of the array above.
            const double value = row[9 + i].toDouble(&number);
            QVERIFY2(number, qPrintable(row[9 + i]));
            QCOMPARE_EXACT(value, figures[i]);
        }
        // The energies print as whole numbers, with no decimal point.
        QCOMPARE(row[17], QStringLiteral("48"));
        QCOMPARE(row[18], QStringLiteral("180"));
    }

    void writesTheKilowattExampleAsJson() {
        const CalcRunResult run =
            m_program.run({"--json", "--curves", m_curves, "--locale", "en_US", m_kilowatt});
        QCOMPARE(run.exitCode, 0);
        const QList<QByteArray> lines = run.out.split('\n');
        // Exactly one JSON line and a final newline, which leaves the second element empty.
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[1].isEmpty());
        const QJsonObject project = jsonLine(lines[0]);
        QCOMPARE(project.value("file").toString(), m_kilowatt);
        QCOMPARE(project.value("ok").toBool(false), true);
        const QJsonObject texts = project.value("texts").toObject();
        QCOMPARE(texts.size(), 8);
        for (int i = 0; i < TextNames.size(); ++i)
            QCOMPARE(texts.value(TextNames[i]).toString(), KilowattTexts[i]);
        QCOMPARE(project.value("figures").toObject().size(), 10);
        QCOMPARE_EXACT(figureOf(project, "DriveDailyEnergy"), 48.0);
        QCOMPARE_EXACT(figureOf(project, "AltDailyEnergy"), 180.0);
        QCOMPARE_EXACT(figureOf(project, "PaybackDays"), 126.0);
        // The figure compares exactly with the double 0.51, the same value as its text.
        QCOMPARE_EXACT(figureOf(project, "PaybackYears"), 0.51);
    }

    void formsTheTextsWithTheChosenLocale() {
        const CalcRunResult run =
            m_program.run({"--csv", "--curves", m_curves, "--locale", "de_DE", m_kilowatt});
        QCOMPARE(run.exitCode, 0);
        const QStringList row = csvRows(run.out).value(1);
        // German grouping uses '.' and the decimal sign ','. The currency symbol $ and its place
        // do not change.
        QCOMPARE(row.mid(1, 8), (QStringList{"$ 5,76", "$ 21,60", "$ 1.440,00", "$ 5.400,00", "$ 15,84",
                                             "$ 3.960,00", "126", "0,51"}));
        // The figures stay plain numbers with ".".
        QCOMPARE(row[16], QStringLiteral("0.51"));
    }

    void keepsTheSinglePrecisionSumOfThePresentMethod() {
        const CalcRunResult run = m_program.run({"--json", "--curves", m_curves, "--locale", "en_US",
                                                 CalcProgramFolder::fixture("horsepower-example.VLX")});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject project = jsonLine(run.out.trimmed());
        // 1497.48486328125 is 1497 + 993/2048, a value a float holds exactly. This shows the
        // method's energy is summed in single precision and only then widened.
        QCOMPARE_EXACT(figureOf(project, "AltDailyEnergy"), 1497.48486328125);
        QCOMPARE(project.value("texts").toObject().value("AltYearlyCost").toString(),
                 QStringLiteral("$ 41,180.83"));
    }

    void takesTheCurvesOfEachMethodFromTheDatabase_data() {
        // Flow 50% of the delivered curves: the method's value and the drive of its family.
        QTest::addColumn<int>("method");
        // Fan methods 1 to 4 share the drive value 20.3, and pump methods 5 to 7 share 22.0.
        QTest::addColumn<double>("methodCurve");
        QTest::addColumn<double>("driveCurve");
        QTest::newRow("1 hydraulic coupling") << 1 << 27.0 << 20.3;
        QTest::newRow("2 blade pitch") << 2 << 35.0 << 20.3;
        QTest::newRow("3 inlet vane") << 3 << 48.0 << 20.3;
        QTest::newRow("4 outlet damper") << 4 << 77.0 << 20.3;
        QTest::newRow("5 cyclic valve") << 5 << 50.0 << 22.0;
        QTest::newRow("6 throttling") << 6 << 82.0 << 22.0;
        QTest::newRow("7 recirculation valve") << 7 << 100.0 << 22.0;
    }

    void takesTheCurvesOfEachMethodFromTheDatabase() {
        QFETCH(int, method);
        QFETCH(double, methodCurve);
        QFETCH(double, driveCurve);
        ProjectRecord project = fixtureProject("kilowatt-example.VLX");
        // The stored name is that of another method: the index decides.
        project.flowControl = {method, QStringLiteral("Fan - Hydraulic Coupling")};
        const QString file = m_program.writeProject(QStringLiteral("method.VLX"), project);

        // There is no --curves option, so the curves come from the copied database. The in-process
        // calculation mirrors them with step 5 only.
        const CalcRunResult run = m_program.run({"--json", "--locale", "en_US", file});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject result = jsonLine(run.out.trimmed());
        const SavingsResult expected = CalculateSavings(project, curvesAt({{5, driveCurve, methodCurve}}));
        QCOMPARE_EXACT(figureOf(result, "DriveDailyEnergy"), expected.driveDailyEnergy);
        QCOMPARE_EXACT(figureOf(result, "AltDailyEnergy"), expected.altDailyEnergy);
        QCOMPARE_EXACT(figureOf(result, "YearlySaving"), expected.yearlySaving);
    }

    void writesNullForAPaybackWithoutMeaning() {
        // Flow 0% has the same value in both curves of the example file: no saving at all.
        ProjectRecord project = fixtureProject("kilowatt-example.VLX");
        // Eleven hour entries, one per flow step, with all 24 hours on the first.
        project.hourEntries = {"24", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
        const QString file = m_program.writeProject(QStringLiteral("no-saving.VLX"), project);

        const CalcRunResult json = m_program.run({"--json", "--curves", m_curves, "--locale", "en_US", file});
        QCOMPARE(json.exitCode, 0);
        const QJsonObject result = jsonLine(json.out.trimmed());
        const QJsonObject figures = result.value("figures").toObject();
        // Both payback figures are null rather than 0. The daily saving is a real 0.0, and the
        // default of -1 would reveal a missing key.
        QVERIFY(figures.contains("PaybackDays") && figures.value("PaybackDays").isNull());
        QVERIFY(figures.value("PaybackYears").isNull());
        QCOMPARE(figures.value("DailySaving").toDouble(-1), 0.0);
        QCOMPARE(result.value("texts").toObject().value("PaybackDays").toString(), QStringLiteral("N/A"));

        const CalcRunResult csv = m_program.run({"--csv", "--curves", m_curves, "--locale", "en_US", file});
        const QStringList row = csvRows(csv.out).value(1);
        // Still twenty columns, with the two payback figures left empty.
        QCOMPARE(row.size(), 20);
        QCOMPARE(row[15], QString());
        QCOMPARE(row[16], QString());
    }

    // A rebate 0.26 above the cost over a saving of $ 15.84 a day: the quotients round to zero
    // but are negative.
    void writesNotApplicableForARebateJustAboveTheCost() {
        const QString file = CalcProgramFolder::fixture(QStringLiteral("rebate-above-cost.VLX"));
        const CalcRunResult table = m_program.run({"--curves", m_curves, "--locale", "en_US", file});
        QCOMPARE(table.exitCode, 0);
        const QString out = QString::fromUtf8(table.out);
        // Each pattern must be a whole line after a newline, with an optional CR at its end.
        for (const char* line : {R"(Daily Saving\s+\$ 15\.84)", R"(Payback Period \(Days\)\s+N/A)",
                                 R"(Payback Period \(Years\)\s+N/A)"})
            QVERIFY2(QRegularExpression(QStringLiteral(R"(\n  %1\r?\n)").arg(QLatin1String(line)))
                         .match(out)
                         .hasMatch(),
                     qPrintable(out));

        // The figures are zeros that keep the quotient's sign, written so that JSON readers keep it.
        const CalcRunResult json = m_program.run({"--json", "--curves", m_curves, "--locale", "en_US", file});
        QCOMPARE(json.exitCode, 0);
        const QJsonObject texts = jsonLine(json.out.trimmed()).value("texts").toObject();
        QCOMPARE(texts.value("PaybackDays").toString(), QStringLiteral("N/A"));
        QCOMPARE(texts.value("PaybackYears").toString(), QStringLiteral("N/A"));
        // This is checked on the raw bytes, because -0.0 and 0.0 compare equal as doubles and only
        // the text shows the sign.
        QVERIFY2(json.out.contains(R"("PaybackDays":-0.0,"PaybackYears":-0.0,)"), json.out.constData());

        const CalcRunResult csv = m_program.run({"--csv", "--curves", m_curves, "--locale", "en_US", file});
        const QStringList row = csvRows(csv.out).value(1);
        // Columns 7 and 8 are the payback texts; 15 and 16 are the payback figures.
        QCOMPARE(row.mid(7, 2), (QStringList{"N/A", "N/A"}));
        QCOMPARE(row.mid(15, 2), (QStringList{"-0.0", "-0.0"}));
    }

    void quotesCsvFieldsThatNeedIt() {
        // The file name has a comma and quotes, so its CSV field must be quoted with each quote
        // doubled.
        const QString file = m_program.writeProject(QStringLiteral("north, \"old\" hall.VLX"),
                                                    fixtureProject("kilowatt-example.VLX"));
        const CalcRunResult run = m_program.run({"--csv", "--curves", m_curves, "--locale", "en_US", file});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains("\"" + file.toUtf8().replace("\"", "\"\"") + "\""), run.out.constData());
        const QStringList row = csvRows(run.out).value(1);
        // Twenty fields show that the comma in the name did not split the field. Column 3, $
        // 1,440.00, has a comma of its own.
        QCOMPARE(row.size(), 20);
        QCOMPARE(row[0], file);
        QCOMPARE(row[3], QStringLiteral("$ 1,440.00"));
    }

    void writesTheCheckMessageInTheChosenLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("check");
        QTest::addColumn<int>("captionRow");
        QTest::addColumn<QString>("suffix");
        // Three checks for each of two languages make six rows. captionRow is the translation row
        // of each check's caption.
        for (const QString& language : {QStringLiteral("English"), QStringLiteral("Deutsch")}) {
            QTest::addRow("%s energy rate", qPrintable(language)) << language << 1 << 14 << " = 0";
            QTest::addRow("%s no method", qPrintable(language)) << language << 3 << 16 << " = Null";
            QTest::addRow("%s total", qPrintable(language)) << language << 6 << 23 << " <> 24";
        }
    }

    void writesTheCheckMessageInTheChosenLanguage() {
        QFETCH(QString, language);
        QFETCH(int, check);
        QFETCH(int, captionRow);
        QFETCH(QString, suffix);
        ProjectRecord project = fixtureProject("kilowatt-example.VLX");
        // Check 1 empties the energy rate, check 3 sets method index 0 with a blank name, and
        // check 6 sets total hours to 23.5.
        if (check == 1)
            project.energyRate.clear();
        if (check == 3)
            project.flowControl = {0, QStringLiteral("     ")};
        if (check == 6)
            project.totalHours = QStringLiteral("23.5");
        const QString file = m_program.writeProject(QStringLiteral("check.VLX"), project);

        // The expected text is built from the database's own caption, so it matches whatever the
        // copied translation table holds.
        const QString message = "! " + languageRow(language, captionRow) + suffix;
        // There is no --locale here; --language picks the message language.
        const CalcRunResult run =
            m_program.run({"--csv", "--language", language, "--curves", m_curves, file});
        QCOMPARE(run.exitCode, 1);
        // The message appears both in the error column, index 19, and on standard error after the
        // program name and the file path.
        QCOMPARE(csvRows(run.out).value(1).value(19), message);
        QCOMPARE(QString::fromUtf8(run.err), "voltrix-calc: " + file + ": " + message + "\n");
    }

    void defaultsToTheStoredLanguage_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("stored language") << "Deutsch"
                                         << "Deutsch";
        // A stored name without a translation column falls back to the first of Languages.
        QTest::newRow("unknown stored language") << "Klingon"
                                                 << "English";
    }

    void defaultsToTheStoredLanguage() {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        // Its own folder, because the settings saved below would otherwise change the language for
        // the other tests.
        CalcProgramFolder program;
        QVERIFY(program.isValid());
        {
            // The block ends this AppDatabase before the program opens the same database file.
            AppDatabase database(program.databasePath(), databasePassword(program.path()));
            TableCursor settings = database.openTable(QStringLiteral("User_Settings"), true);
            // Stores the language, with kW and $ as the other two settings.
            UserSettings::save(settings, {stored, QStringLiteral("kW"), QStringLiteral("$")});
        }
        const QString file = CalcProgramFolder::fixture("no-energy-rate.VLX");
        // Neither --language nor --locale is given, so only the stored settings choose the
        // language.
        const CalcRunResult run = program.run({"--curves", m_curves, file});
        QCOMPARE(run.exitCode, 1);
        // Row 14 is the energy-rate caption, as in the check data above, since this fixture has no
        // energy rate.
        QCOMPARE(QString::fromUtf8(run.err),
                 "voltrix-calc: " + file + ": ! " + languageRow(expected, 14) + " = 0\n");
    }
};

QTEST_GUILESS_MAIN(VoltrixCalcOutputTest)
#include "VoltrixCalcOutputTest.moc"
