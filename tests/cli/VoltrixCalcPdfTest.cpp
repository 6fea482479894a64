/*
 * Runs the voltrix-calc program through CalcProgramFolder with --pdf and checks the reports it
 * writes against three sources: the program's own JSON lines, the project files, and the
 * database's translation texts. Each test writes into its own subfolder of the one temporary
 * output root, so no run sees another run's reports. The fixtures are split into projects that
 * calculate and projects that fail. Mixed runs expect exit code 1 and one report per calculated
 * project only. Helpers read a language's texts from the program folder's database and write a
 * project whose report cannot be made.
 */
#include "cli/CalcProgramFolder.h"
#include "data/AppDatabase.h"
#include "data/DatabasePassword.h"
#include "data/TableCursor.h"
#include "data/Translation.h"
#include "files/ProjectFileReader.h"
#include "files/ProjectFileWriter.h"
#include "report/PdfTools.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Keys of each JSON line's "texts" object; each formatted value must appear verbatim in the
// report's extracted text, so the report uses the same locale formatting as the JSON.
const QStringList TextNames{"DriveDailyCost", "AltDailyCost", "DriveYearlyCost", "AltYearlyCost",
                            "DailySaving",    "YearlySaving", "PaybackDays",     "PaybackYears"};

// Trimming first drops the final newline's empty line. A line that does not parse becomes an empty
// object, whose "ok" reads as false. Empty output still yields one empty object.
QList<QJsonObject> jsonLines(const QByteArray& output) {
    QList<QJsonObject> lines;
    for (const QByteArray& line : output.trimmed().split('\n'))
        lines << QJsonDocument::fromJson(line).object();
    return lines;
}

// An unopenable file gives an empty array, so a missing file compares unequal to any expected
// content.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Ends the whole test run when the file cannot be opened or is written short, so no test goes on
// with a partial fixture.
void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

// voltrix-calc --pdf: the printed report of every project that calculates, in the language and
// regional settings chosen, beside the other outputs.
class VoltrixCalcPdfTest : public QObject {
    Q_OBJECT

    CalcProgramFolder m_program;
    // Root for every test's output; each test uses its own subfolder so reports from earlier runs
    // do not mix in.
    QTemporaryDir m_output;
    // Index 1 (kilowatt-example) is reused by the headless, replacement and same-name tests, so
    // the order here matters.
    const QStringList m_calculating{CalcProgramFolder::fixture(QStringLiteral("horsepower-example.VLX")),
                                    CalcProgramFolder::fixture(QStringLiteral("kilowatt-example.VLX")),
                                    CalcProgramFolder::fixture(QStringLiteral("rebate-above-cost.VLX"))};
    // Projects the program fails on; the report test places them between the calculating ones.
    const QStringList m_failing{CalcProgramFolder::fixture(QStringLiteral("no-energy-rate.VLX")),
                                CalcProgramFolder::fixture(QStringLiteral("unlisted-currency.VLX"))};

    // Reads the chosen language's texts from the program folder's own database, opened with the
    // password derived from the program path, so the expected captions come from the same table
    // the program reads.
    Translation translation(const QString& language) {
        AppDatabase database(m_program.databasePath(), databasePassword(m_program.path()));
        TableCursor table = database.openTable(QStringLiteral("Translation_Table"), true);
        return Translation::read(table, language);
    }

    // Writes a copy of kilowatt-example whose sixth hour entry is 1 followed by 37 zeros (10^37).
    // The replacement test expects the run to report "Overflow" for this project's report.
    QString overflowingProject() {
        ProjectRecord record = ProjectFileReader().load(m_calculating[1]);
        record.hourEntries[5] = QStringLiteral("1") + QString(37, u'0'); // a bar too high to draw
        return m_program.writeProject(QStringLiteral("overflow.VLX"), record);
    }

  private slots:
    // Every test needs both the copied program folder and the output root.
    void initTestCase() {
        QVERIFY2(m_program.isValid(), "the built program folder could not be copied");
        QVERIFY(m_output.isValid());
    }

    // Each row runs the report test once, pairing a database language with a matching locale.
    void writesOneReportPerCalculatedProject_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        QTest::newRow("English, en_US") << "English"
                                        << "en_US";
        QTest::newRow("Deutsch, de_DE") << "Deutsch"
                                        << "de_DE";
    }
    void writesOneReportPerCalculatedProject() {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        const QString folder = m_output.filePath(language + QStringLiteral("/reports")); // made when missing
        // Failing projects sit between the calculating ones, so a failure in the middle must not
        // stop the reports of the projects after it.
        const QStringList files{m_calculating[0], m_failing[0], m_calculating[1], m_failing[1],
                                m_calculating[2]};
        const QStringList common{"--json", "--locale", locale, "--language", language};
        // The same arguments are run with and without --pdf. Equal standard output and error prove
        // that --pdf adds no lines of its own and changes no figure.
        const CalcRunResult run = m_program.run(common + QStringList{"--pdf", folder} + files);
        const CalcRunResult withoutPdf = m_program.run(common + files);

        // Exit code 1 comes from the two failing projects, even though all three reports were
        // written.
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, withoutPdf.out);
        QCOMPARE(run.err, withoutPdf.err); // the failing projects' usual lines, nothing more
        // Exactly one file per calculated project, named after the project file and sorted by
        // name; the failing projects leave nothing.
        QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name),
                 QStringList({"horsepower-example.pdf", "kilowatt-example.pdf", "rebate-above-cost.pdf"}));

        const Translation texts = translation(language);
        // Lines with ok false belong to the failing projects and have no report to check.
        for (const QJsonObject& project : jsonLines(run.out)) {
            if (!project.value("ok").toBool())
                continue;
            const QString file = project.value("file").toString();
            // completeBaseName drops only the last suffix, so "kilowatt-example.VLX" gives
            // "kilowatt-example.pdf".
            const QString pdf =
                QDir(folder).filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".pdf"));
            QCOMPARE(PdfTools::info(pdf).value(QStringLiteral("Pages")), QStringLiteral("1"));
            const QString text = PdfTools::text(pdf);
            const QJsonObject figures = project.value("texts").toObject();
            // The failure message names the file and the missing figure.
            for (const QString& name : TextNames)
                QVERIFY2(text.contains(figures.value(name).toString()), qPrintable(file + u' ' + name));
            // Input values must appear as stored in the project file: currency before rate, power
            // before its unit.
            const ProjectRecord record = ProjectFileReader().load(file);
            QVERIFY(text.contains(record.projectName));
            QVERIFY(text.contains(record.currencyUnits + u' ' + record.energyRate));
            QVERIFY(text.contains(record.loadPower + u' ' + record.powerUnits));
            // flowControl.index is one-based: index 1 selects methodNames()[0].
            QVERIFY(text.contains(texts.methodNames()[record.flowControl.index - 1]));
            // Captions from the title, results and data input forms show that the report uses the
            // chosen language.
            QVERIFY(text.contains(texts.caption(u"FrmTitle", u"LblTitle")));
            QVERIFY(text.contains(texts.caption(u"FrmResults", u"FraPaybackAnalysis")));
            QVERIFY(text.contains(texts.caption(u"FrmDataInput", u"LblUtilityRebate")));
        }
    }

    // Removes the variables Qt's platform plugins use to find a display, so the PDF must be made
    // without one.
    void runsWithoutADisplay() {
        QProcessEnvironment environment = CalcProgramFolder::defaultEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
            environment.remove(QLatin1String(name));
        const QString folder = m_output.filePath(QStringLiteral("headless"));
        const CalcRunResult run =
            m_program.run({"--csv", "--locale", "en_US", "--pdf", folder, m_calculating[1]}, environment);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray()); // Qt's own notes stay off standard error
        // The report still appears under the project's base name.
        QVERIFY(QFile::exists(folder + QStringLiteral("/kilowatt-example.pdf")));
    }

    // A regular file stands where the reports folder's parent should be, so the folder cannot be
    // created.
    void aFolderThatCannotBeWrittenFailsEachProject() {
        const QString notAFolder = m_output.filePath(QStringLiteral("plain file"));
        writeFile(notAFolder, "not a folder");
        const QString folder = notAFolder + QStringLiteral("/reports");
        const CalcRunResult run =
            m_program.run(QStringList{"--json", "--locale", "en_US", "--pdf", folder} + m_calculating);
        QCOMPARE(run.exitCode, 1);
        const QStringList errors = QString::fromUtf8(run.err).split(u'\n', Qt::SkipEmptyParts);
        // One error line per calculated project, in argument order, each naming both the project
        // and the folder.
        QCOMPARE(errors.size(), m_calculating.size());
        for (int i = 0; i < errors.size(); ++i)
            QVERIFY2(errors[i].contains(m_calculating[i]) && errors[i].contains(folder),
                     qPrintable(errors[i]));
        // The default true means a line without an "ok" key fails; each line must state ok false.
        for (const QJsonObject& project : jsonLines(run.out))
            QCOMPARE(project.value("ok").toBool(true), false);
    }

    // A report is written beside the old one and then takes its place; a report that cannot be
    // made leaves the old one as it was.
    void anExistingReportIsReplacedOnlyByACompleteOne() {
        // Both target files are prefilled with plain text, so a replaced file and a kept file can
        // be told apart.
        const QString folder = m_output.filePath(QStringLiteral("existing"));
        QVERIFY(QDir().mkpath(folder));
        const QString kilowatt = folder + QStringLiteral("/kilowatt-example.pdf");
        const QString overflow = folder + QStringLiteral("/overflow.pdf");
        writeFile(kilowatt, "an older report");
        writeFile(overflow, "an older report");

        const CalcRunResult run =
            m_program.run({"--locale", "en_US", "--pdf", folder, m_calculating[1], overflowingProject()});
        QCOMPARE(run.exitCode, 1);
        // The PDF header shows the old file was replaced by a real one-page report.
        QVERIFY(contentOf(kilowatt).startsWith("%PDF"));
        QCOMPARE(PdfTools::info(kilowatt).value(QStringLiteral("Pages")), QStringLiteral("1"));
        QCOMPARE(contentOf(overflow), QByteArray("an older report"));
        QVERIFY2(run.err.contains("overflow.pdf: Overflow"), run.err.constData());
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2); // nothing left behind
    }

    // Two project files of one name: the second does not overwrite the first one's report.
    void aSecondProjectOfTheSameNameKeepsTheFirstReport() {
        // Two files both named site.VLX in folders a and b, differing only in project name; both
        // map to site.pdf.
        const QString folder = m_output.filePath(QStringLiteral("same name"));
        ProjectRecord record = ProjectFileReader().load(m_calculating[1]);
        QVERIFY(QDir().mkpath(m_program.filePath(QStringLiteral("a"))));
        QVERIFY(QDir().mkpath(m_program.filePath(QStringLiteral("b"))));
        record.projectName = QStringLiteral("First site");
        const QString first = m_program.writeProject(QStringLiteral("a/site.VLX"), record);
        record.projectName = QStringLiteral("Second site");
        const QString second = m_program.writeProject(QStringLiteral("b/site.VLX"), record);

        // The second project's report counts as failed, hence exit code 1.
        const CalcRunResult run = m_program.run({"--locale", "en_US", "--pdf", folder, first, second});
        QCOMPARE(run.exitCode, 1);
        // site.pdf still holds the first project's name.
        QVERIFY(PdfTools::text(folder + QStringLiteral("/site.pdf")).contains(QStringLiteral("First site")));
        // The error names the second file and the first file, which already wrote the report.
        QVERIFY2(run.err.contains(second.toUtf8()) &&
                     run.err.contains("already written for " + first.toUtf8()),
                 run.err.constData());
    }

    // The help must show the option with its argument and say that a report failure counts as
    // failed.
    void helpNamesTheOption() {
        const CalcRunResult run = m_program.run({"--help"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.contains("--pdf <DIR>"));
        QVERIFY(run.out.contains("counts as failed"));
    }
};

// Runs the tests with a core application only, with no GUI application object.
QTEST_GUILESS_MAIN(VoltrixCalcPdfTest)
#include "VoltrixCalcPdfTest.moc"
