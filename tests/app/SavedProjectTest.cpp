/*
 * Drives the data entry screen with typing, key presses and clicks, saves the project, and checks
 * two things against that one saved file. First, the command-line calculator run on the file must
 * report the same result texts as the results window showed. Second, loading the file after the
 * screen was edited must restore every saved field. The helper calculate runs the calculator as a
 * separate process and parses its JSON output. Each data row picks a power unit, a flow-control
 * method index and eleven hour entries, and every row goes through the same sequence: Calculate,
 * Save, calculator run, edit, Load.
 */
#include "../ui/FrmDataInput/DataEntryScreen.h"
#include "ui/FrmDataInput/FrmDataInput.h"
#include "ui/FrmResults/FrmResults.h"

#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

// What the user sees and what voltrix-calc reports on the file the user saved must agree, and
// the saved file must bring the project back as it was.
class SavedProjectTest : public QObject {
    Q_OBJECT

  private:
    // Runs voltrix-calc from the program folder of the fixture, so that it reads the same
    // database (never the built one).
    static QJsonObject calculate(const QString& programFolder, const QString& project) {
        const QString calc = programFolder + QStringLiteral("/voltrix-calc");
        // When the fixture folder holds no calculator, one is copied in from the folder named by
        // the environment variable, so the process starts beside the fixture's files.
        if (!QFile::exists(calc))
            QFile::copy(qEnvironmentVariable("VOLTRIX_PROGRAM_DIR") + QStringLiteral("/voltrix-calc"), calc);
        QProcess process;
        // The en_US locale is passed so the calculator formats numbers the way the screen does,
        // whose default locale initTestCase sets to English, United States.
        process.start(
            calc, {QStringLiteral("--json"), QStringLiteral("--locale"), QStringLiteral("en_US"), project});
        // A timeout after 30 seconds or a non-zero exit only logs stderr; stdout is still parsed,
        // and an empty or broken document gives an empty object whose ok value reads false.
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            qWarning("voltrix-calc: %s", process.readAllStandardError().constData());
        return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    }

  private slots:
    // Fixing the default locale makes the figures on screen use the same decimal and grouping
    // signs as the calculator run with en_US.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void screenAndCalculatorAgreeOnTheSavedFile_data() {
        QTest::addColumn<QString>("units");
        QTest::addColumn<int>("method");
        QTest::addColumn<QStringList>("hours");
        // Both rows' hours add up to 24: here 1.5+3+4.5+6+4.5+2.5+1.5+0.5, and 8+16 in the next
        // row. The total checked after loading relies on this.
        QTest::newRow("fan, kW, spread day")
            << "kW" << 4 << QStringList{"0", "0", "0", "1.5", "3", "4.5", "6", "4.5", "2.5", "1.5", "0.5"};
        QTest::newRow("pump, Hp, two steps")
            << "Hp" << 6 << QStringList{"0", "0", "0", "0", "0", "8", "0", "0", "16", "0", "0"};
    }
    void screenAndCalculatorAgreeOnTheSavedFile() {
        QFETCH(QString, units);
        QFETCH(int, method);
        QFETCH(QStringList, hours);
        DataEntryScreen screen;
        QVERIFY(screen.open());
        screen.typeInto("TxtProjectName", QStringLiteral("Cooling Tower Fan 3"));
        screen.typeInto("TxtProjectEngineer", "A. Engineer");
        auto* unitList = screen.control<QComboBox>("CboPowerUnits");
        unitList->setFocus();
        // Down is pressed for Hp and Up for any other unit; comparing the loaded record with units
        // later confirms the press reached the intended entry.
        QTest::keyClick(unitList, units == "Hp" ? Qt::Key_Down : Qt::Key_Up);
        screen.typeInto("TxtEnergyRate", "0.12");
        screen.typeInto("TxtLoadPower", "55");
        auto* methods = screen.control<QComboBox>("CboFlowControl");
        methods->setFocus();
        // Down is pressed until the index reaches method, with at most ten presses, so a list that
        // stops moving ends the loop and the QCOMPARE below fails instead.
        for (int presses = 0; methods->currentIndex() < method && presses < 10; ++presses)
            QTest::keyClick(methods, Qt::Key_Down);
        QCOMPARE(methods->currentIndex(), method);
        screen.typeInto("TxtOperation", "250");
        screen.typeInto("TxtInverterCost", "7800");
        screen.typeInto("TxtUtilityRebate", "500");
        for (int i = 0; i < hours.size(); ++i)
            screen.enterHours(i, hours[i]);
        QTest::mouseClick(screen.button("CmdCalculate"), Qt::LeftButton);
        // Any warning raised by Calculate fails the row here, before the results window is read.
        QCOMPARE(screen.takeWarnings(), QStringList());
        FrmResults* results = screen.program().windows().results.get();
        QVERIFY(results->isVisible());
        // The shown texts are captured now, while the results window is still open, to be compared
        // with the calculator's output later.
        const SavingsTexts shown = results->figures();

        const QString file = screen.program().folder() + QStringLiteral("/survey.VLX");
        // The queued file name answers the next save prompt in place of a user.
        screen.dialogs().saveAnswers << file;
        results->hide();
        screen.window().show();
        QTest::mouseClick(screen.button("CmdSave"), Qt::LeftButton);
        QVERIFY(QFile::exists(file));
        // The record read right after saving is the reference for the checks after loading.
        const ProjectRecord saved = screen.window().projectRecord();

        const QJsonObject answer = calculate(screen.program().folder(), file);
        QCOMPARE(answer.value("ok").toBool(), true);
        const QJsonObject texts = answer.value("texts").toObject();
        // Each figure is compared as text, so decimals, separators and currency sign must match as
        // well as the value.
        QCOMPARE(texts.value("DriveDailyCost").toString(), shown.driveDailyCost);
        QCOMPARE(texts.value("AltDailyCost").toString(), shown.altDailyCost);
        QCOMPARE(texts.value("DriveYearlyCost").toString(), shown.driveYearlyCost);
        QCOMPARE(texts.value("AltYearlyCost").toString(), shown.altYearlyCost);
        QCOMPARE(texts.value("DailySaving").toString(), shown.dailySaving);
        QCOMPARE(texts.value("YearlySaving").toString(), shown.yearlySaving);
        QCOMPARE(texts.value("PaybackDays").toString(), shown.paybackDays);
        QCOMPARE(texts.value("PaybackYears").toString(), shown.paybackYears);

        // Change the screen, then load the file: the project comes back as it was saved.
        screen.typeInto("TxtProjectName", "something else");
        screen.enterHours(3, "2");
        screen.dialogs().openAnswers << file;
        QTest::mouseClick(screen.button("CmdLoad"), Qt::LeftButton);
        const ProjectRecord loaded = screen.window().projectRecord();
        QCOMPARE(loaded.projectName, saved.projectName);
        QCOMPARE(loaded.projectEngineer, saved.projectEngineer);
        QCOMPARE(loaded.projectDate, saved.projectDate);
        // Units and method are checked against the data row itself, so a save that stored the
        // wrong choice fails even though saved and loaded agree.
        QCOMPARE(loaded.powerUnits, units);
        QCOMPARE(loaded.currencyUnits, saved.currencyUnits);
        QCOMPARE(loaded.energyRate, saved.energyRate);
        QCOMPARE(loaded.loadPower, saved.loadPower);
        QCOMPARE(loaded.flowControl.index, method);
        QCOMPARE(loaded.flowControl.text, saved.flowControl.text);
        QCOMPARE(loaded.operation, saved.operation);
        QCOMPARE(loaded.inverterCost, saved.inverterCost);
        QCOMPARE(loaded.utilityRebate, saved.utilityRebate);
        for (int i = 0; i < HourEntryCount; ++i)
            QCOMPARE(loaded.hourEntries[i], saved.hourEntries[i]);
        // Hour 3 was set to 2: without a real load the total would read 24.5 in the first row (1.5
        // replaced) and 26 in the second (0 replaced).
        QCOMPARE(loaded.totalHours, QStringLiteral("24"));
        QVERIFY(screen.takeWarnings().isEmpty());
    }
};

QTEST_MAIN(SavedProjectTest)
#include "SavedProjectTest.moc"
