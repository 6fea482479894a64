/*
 * Runs voltrix-calc through CalcProgramFolder and checks its exit status together with what it
 * writes to standard output and error. Wrong usage, an unusable curve file or an unusable database
 * must stop the run before any output, with status 2. Failures of single project files are
 * reported one per file while the run goes on, giving status 1. Curve files are derived from the
 * example-curves fixture by small byte edits and written into the program folder. A hash of the
 * database before and after a run shows it is left untouched.
 */
#include "cli/CalcProgramFolder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// An unopenable file gives an empty array; the caller checks for non-empty first so that two
// missing files cannot compare equal.
QByteArray sha256(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

const QString ExampleCurves = QStringLiteral("example-curves.csv");

} // namespace

class VoltrixCalcStatusTest : public QObject {
    Q_OBJECT

    CalcProgramFolder m_program;
    const QString m_curves = CalcProgramFolder::fixture(ExampleCurves);
    const QString m_kilowatt = CalcProgramFolder::fixture(QStringLiteral("kilowatt-example.VLX"));
    const QString m_horsepower = CalcProgramFolder::fixture(QStringLiteral("horsepower-example.VLX"));

    // Each call truncates the same curves.csv in the program folder, so every data row replaces
    // the previous content. If the open fails, nothing is written but the path is still returned.
    QString writeCurves(const QByteArray& content) {
        const QString path = m_program.filePath(QStringLiteral("curves.csv"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(content);
        return path;
    }

    // The example fixture's bytes, or an empty array when it cannot be read.
    QByteArray exampleCurves() {
        QFile file(m_curves);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

  private slots:
    // Every test needs the copied program folder.
    void initTestCase() { QVERIFY2(m_program.isValid(), "the built program folder could not be copied"); }

    void exitsWithZeroWhenEveryProjectWasCalculated() {
        // Two projects give three rows: a first row, then the projects in argument order, as the
        // later test indexes rows[1] and rows[2].
        const CalcRunResult run = m_program.run({"--csv", "--locale", "en_US", m_kilowatt, m_horsepower});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(csvRows(run.out).size(), 3);
    }

    // Three different failures: a file that does not exist, an unlisted currency and an energy
    // rate of zero.
    void goesOnAfterAFileThatFailed() {
        const QString missing = m_program.filePath(QStringLiteral("missing.VLX"));
        const QString currency = CalcProgramFolder::fixture(QStringLiteral("unlisted-currency.VLX"));
        const QString noRate = CalcProgramFolder::fixture(QStringLiteral("no-energy-rate.VLX"));
        const QStringList files{m_kilowatt, missing, currency, noRate, m_horsepower};

        const CalcRunResult run = m_program.run(QStringList{"--json", "--locale", "en_US"} + files);
        QCOMPARE(run.exitCode, 1);
        const QList<QByteArray> lines = run.out.trimmed().split('\n');
        // One JSON line per file, failed ones included, in argument order.
        QCOMPARE(lines.size(), files.size());
        // Only the first and last files are expected to calculate.
        const bool calculated[] = {true, false, false, false, true};
        for (int i = 0; i < files.size(); ++i) {
            const QJsonObject project = QJsonDocument::fromJson(lines[i]).object();
            QCOMPARE(project.value("file").toString(), files[i]);
            // The default is the opposite of the expected value, so a line without "ok" fails the
            // comparison.
            QCOMPARE(project.value("ok").toBool(!calculated[i]), calculated[i]);
            QCOMPARE(project.contains("error"), !calculated[i]);
            QCOMPARE(project.contains("figures"), calculated[i]);
        }

        const QStringList errors = QString::fromUtf8(run.err).split(u'\n', Qt::SkipEmptyParts);
        // One error line per failed file, in argument order, each prefixed with the program name.
        QCOMPARE(errors.size(), 3);
        QVERIFY2(errors[0].startsWith("voltrix-calc: ") && errors[0].contains(missing),
                 qPrintable(errors[0]));
        QVERIFY2(errors[1].contains(currency) && errors[1].contains("EUR"), qPrintable(errors[1]));
        QCOMPARE(errors[2], "voltrix-calc: " + noRate + ": ! Energy Rate (Cost) = 0");
    }

    // Every row must end with status 2, empty standard output and the given phrase on standard
    // error.
    void refusesWrongUsage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("complaint");
        QTest::newRow("unknown option") << QStringList{"--fast", "p.VLX"} << "Unknown option 'fast'";
        QTest::newRow("no files") << QStringList{"--csv"} << "No project files given";
        QTest::newRow("unknown locale")
            << QStringList{"--locale", "xx_QQ", "p.VLX"} << "Unknown locale \"xx_QQ\"";
        QTest::newRow("two output forms") << QStringList{"--csv", "--json", "p.VLX"} << "--csv or --json";
        // --curves as the last argument has no value to take.
        QTest::newRow("curves without a file")
            << QStringList{"p.VLX", "--curves"} << "Missing value after '--curves'";
        // The complaint lists the languages the database offers.
        QTest::newRow("unknown language")
            << QStringList{"--language", "Klingon", "p.VLX"}
            << "Unknown language \"Klingon\"; the database offers: English, Deutsch";
    }

    void refusesWrongUsage() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, complaint);
        const CalcRunResult run = m_program.run(arguments);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(QString::fromUtf8(run.err).contains(complaint), run.err.constData());
    }

    // Each row is derived from the example by one edit, and the complaint names the line, column
    // or count at fault.
    void refusesACurveFileThatCannotBeUsed_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("complaint");
        const QByteArray example = exampleCurves();
        const QList<QByteArray> lines = example.split('\n');
        // The example has 11 rows of values after its header, since appending one gives 12. Its
        // first 11 lines keep the header and 10 rows.
        QTest::newRow("ten rows") << lines.mid(0, 11).join('\n') << "it has 10 rows of values";
        QTest::newRow("twelve rows") << example + "110,1,1,1,1,\r\n"
                                     << "it has 12 rows of values";
        QTest::newRow("decimal comma")
            << QByteArray(example).replace("4.7,5,", "4,7,5,") << "line 3 has 7 fields, the header 6";
        QTest::newRow("not a number") << QByteArray(example).replace("55.3", "high")
                                      << "line 5, column \"Pump - Throttling\": \"high\" is not a number";
        QTest::newRow("empty value") << QByteArray(example).replace(",104,", ",,")
                                     << "line 12, column \"Fan - Hydraulic Coupling\": \"\" is not a number";
        QTest::newRow("no curve column")
            << QByteArray("Flow,Speed\n0,1\n") << "names none of the power curves";
        // Renaming the Notes column to an existing curve's name makes that column appear twice.
        QTest::newRow("column twice") << QByteArray(example).replace("Notes", "Fan - Inverter")
                                      << "the column \"Fan - Inverter\" appears twice";
        QTest::newRow("quote not closed")
            << QByteArray(example).replace("example\"", "example") << "quote that is not closed";
        QTest::newRow("empty file") << QByteArray() << "it is empty";
    }

    void refusesACurveFileThatCannotBeUsed() {
        QFETCH(QByteArray, content);
        QFETCH(QString, complaint);
        const QString curves = writeCurves(content);
        // The curve file is refused before any project is calculated, so standard output stays
        // empty.
        const CalcRunResult run = m_program.run({"--csv", "--curves", curves, m_kilowatt});
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        const QString err = QString::fromUtf8(run.err);
        QVERIFY2(err.contains("The curve file \"" + curves + "\" cannot be used: ") &&
                     err.contains(complaint),
                 qPrintable(err));
    }

    void refusesAMissingCurveFile() {
        const QString missing = m_program.filePath(QStringLiteral("no-curves.csv"));
        const CalcRunResult run = m_program.run({"--curves", missing, m_kilowatt});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(missing.toUtf8()), run.err.constData());
    }

    void failsAProjectWhoseCurvesTheFileLacks() {
        // Only the fan columns: the pump project fails, the fan project is calculated.
        QByteArray fanOnly;
        // Keeps fields 1 and 2 of each line with at least three fields; shorter lines, such as the
        // empty one after the last newline, are dropped.
        for (const QByteArray& line : exampleCurves().split('\n')) {
            const QList<QByteArray> fields = line.split(',');
            if (fields.size() >= 3)
                fanOnly += fields[1] + ',' + fields[2] + '\n';
        }
        const CalcRunResult run = m_program.run(
            {"--csv", "--locale", "en_US", "--curves", writeCurves(fanOnly), m_kilowatt, m_horsepower});
        QCOMPARE(run.exitCode, 1);
        const QList<QStringList> rows = csvRows(run.out);
        QCOMPARE(rows.size(), 3);
        // The fan project still gets its daily cost from the reduced file.
        QCOMPARE(rows[1].value(1), QStringLiteral("$ 5.76"));
        // Column 19 of the failed project's row carries the error text.
        QVERIFY2(rows[2].value(19).endsWith("has no column \"Pump - Inverter\"."),
                 qPrintable(rows[2].value(19)));
    }

    void reportsADatabaseThatCannotBeUsed() {
        // A separate folder is used because deleting its database would break m_program for later
        // tests.
        CalcProgramFolder withoutDatabase;
        QVERIFY(withoutDatabase.isValid());
        QVERIFY(QFile::remove(withoutDatabase.databasePath()));
        const CalcRunResult missing = withoutDatabase.run({"--curves", m_curves, m_kilowatt});
        QCOMPARE(missing.exitCode, 2);
        QCOMPARE(missing.out, QByteArray());
        QVERIFY2(missing.err.contains("Voltrix Database.mdb"), missing.err.constData());

        const QString password = QStringLiteral("Kumquat-73");
        QProcessEnvironment environment = CalcProgramFolder::defaultEnvironment();
        // The run gets a password through VOLTRIX_DB_PASSWORD that the database does not accept.
        environment.insert(QStringLiteral("VOLTRIX_DB_PASSWORD"), password);
        const CalcRunResult wrongPassword = m_program.run({"--csv", m_kilowatt}, environment);
        QCOMPARE(wrongPassword.exitCode, 2);
        QCOMPARE(wrongPassword.out, QByteArray());
        QVERIFY2(wrongPassword.err.contains("Voltrix Database.mdb"), wrongPassword.err.constData());
        // Neither the given password nor "Pomelo" may appear in the error text.
        QVERIFY(!wrongPassword.err.contains(password.toUtf8()));
        QVERIFY(!wrongPassword.err.contains("Pomelo"));
    }

    // Calculating two projects must leave the database's SHA-256 unchanged.
    void neverWritesTheDatabase() {
        const QByteArray before = sha256(m_program.databasePath());
        QVERIFY(!before.isEmpty());
        const CalcRunResult run = m_program.run({m_kilowatt, m_horsepower});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(sha256(m_program.databasePath()), before);
    }

    // The help must list every option and each exit status with its meaning.
    void explainsItself() {
        const CalcRunResult run = m_program.run({"--help"});
        QCOMPARE(run.exitCode, 0);
        const QString help = QString::fromUtf8(run.out);
        for (const char* part :
             {"FILE...", "--csv", "--json", "--curves", "--locale", "--language", "Exit status",
              "0 when every project was calculated", "1 when any file failed", "2 for wrong usage",
              "3 when the output could not be written"})
            QVERIFY2(help.contains(QLatin1String(part)), part);
    }
};

// Runs the tests with a core application only, with no GUI application object.
QTEST_GUILESS_MAIN(VoltrixCalcStatusTest)
#include "VoltrixCalcStatusTest.moc"
