/*
 * Runs the copied voltrix-calc against faulty inputs and outputs, and checks its exit status and
 * the messages on standard error. The tests expect status 1 when single projects fail, 2 when a
 * curve file or a program file cannot be used, and 3 when results cannot be written. Every case
 * uses the shared m_program folder except the program-file cases, which damage a fresh
 * CalcProgramFolder of their own. The helpers build project files that differ from the kilowatt
 * fixture in one line, and check that standard error holds no control bytes.
 */
#include "cli/CalcProgramFolder.h"
#include "common/SmallFilesystem.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <csignal>

#include <sys/stat.h>

namespace {

// The tests compare this whole, so standard error must hold this one line and nothing more. The
// reason given is the standard text for ENOSPC.
const QByteArray OutputFailed = "voltrix-calc: cannot write to standard output: No space left on device\n";

// The kilowatt example with line `line` (1..13) replaced.
QByteArray kilowattProjectWith(int line, const QByteArray& replacement) {
    QFile file(CalcProgramFolder::fixture(QStringLiteral("kilowatt-example.VLX")));
    // An unreadable fixture yields an empty array, which the tests then write as an empty project
    // file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    // The fixture's lines end in CR LF. Splitting on '\n' leaves each '\r' in place, so the
    // replacement gets one too.
    lines[line - 1] = replacement + '\r';
    return lines.join('\n');
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

bool hasControlBytes(const QByteArray& text) {
    return std::any_of(text.cbegin(), text.cend(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Newline is allowed because it separates messages. Tab, CR, ESC, NUL and DEL all count as
        // control bytes.
        return (byte < 0x20 && byte != '\n') || byte == 0x7F;
    });
}

} // namespace

// What voltrix-calc does with output it cannot write, files that are no project files, and
// text in a file that tries to pass for something else.
class VoltrixCalcFaultsTest : public QObject {
    Q_OBJECT

    CalcProgramFolder m_program;
    const QString m_kilowatt = CalcProgramFolder::fixture(QStringLiteral("kilowatt-example.VLX"));
    const QString m_horsepower = CalcProgramFolder::fixture(QStringLiteral("horsepower-example.VLX"));

    QStringList manyProjects(int count) const {
        // Alternates the two fixtures, with kilowatt at even indexes, so 600 gives 300 of each.
        QStringList files;
        for (int i = 0; i < count; ++i)
            files << (i % 2 ? m_horsepower : m_kilowatt);
        return files;
    }

  private slots:
    void initTestCase() { QVERIFY2(m_program.isValid(), "the built program folder could not be copied"); }

    // Results that cannot be written end the run with status 3 and say why; before, the run
    // ended with 0 and nothing written.
    void reportsOutputThatCannotBeWritten_data() {
        QTest::addColumn<bool>("fullFilesystem");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("a full device, one project") << false << QStringList{m_kilowatt};
        QTest::newRow("a full device, many projects as CSV")
            << false << QStringList{"--csv"} + manyProjects(600);
        // Even the help text, which needs no project, must end with status 3 and the same message.
        QTest::newRow("a full device, the help") << false << QStringList{"--help"};
        // This row writes to a real file on a full file system, which needs root to mount
        // SmallFilesystem.
        QTest::newRow("a full file system, many projects as CSV")
            << true << QStringList{"--csv"} + manyProjects(600);
    }

    void reportsOutputThatCannotBeWritten() {
        QFETCH(bool, fullFilesystem);
        QFETCH(QStringList, arguments);
        // The file system object is made for every row, but only the full-file-system row uses it.
        const SmallFilesystem disk;
        // /dev/full can be opened, but every write to it fails with ENOSPC, the same error a full
        // disk gives.
        QString output = QStringLiteral("/dev/full");
        if (fullFilesystem) {
            if (!disk.mounted())
                QSKIP("a small file system cannot be mounted here (not root)");
            output = disk.filePath(QStringLiteral("out.csv"));
            // The empty output file is made before fill, while there is still room, so only the
            // writes of voltrix-calc meet the full disk.
            writeFile(output, QByteArray());
            QVERIFY(disk.fill());
        }
        const CalcRunResult run = m_program.runInto(output, arguments);
        QCOMPARE(run.err, OutputFailed);
        QCOMPARE(run.exitCode, 3);
    }

    // As other Unix tools, a reader that goes away ends the program quietly (by SIGPIPE, 141
    // in a shell), even when the caller left the signal ignored.
    void endsQuietlyWhenTheReaderGoesAway() {
        // The trap makes bash ignore SIGPIPE, and voltrix-calc, started through "$@", inherits
        // that ignored state. head reads a single byte and exits, which closes the pipe while 2000
        // projects of CSV are still to be written.
        QProcess shell;
        shell.start(QStringLiteral("bash"),
                    QStringList{"-c",
                                R"(trap '' PIPE; "$@" | head -c 1 > /dev/null; exit "${PIPESTATUS[0]}")",
                                "bash", m_program.filePath(QStringLiteral("voltrix-calc")), "--csv"} +
                        manyProjects(2000));
        QVERIFY(shell.waitForFinished(60000));
        QCOMPARE(shell.readAllStandardError(), QByteArray());
        // PIPESTATUS[0] is the calculator's own status. bash reports it as 128 plus the signal
        // number when a signal killed the process. So the program must undo the inherited ignore
        // and die by SIGPIPE, rather than report a write error.
        QCOMPARE(shell.exitCode(), 128 + SIGPIPE);
    }

    // Only regular files of at most 64 KiB are read: a pipe without a writer does not block,
    // an endless device or a huge file is refused at once, and the other files are calculated.
    void refusesSpecialAndHugeFiles() {
        const QString pipe = m_program.filePath(QStringLiteral("pipe.VLX"));
        // A FIFO with no writer: opening it for reading would wait for a writer. A run that blocks
        // would hit the 60-second limit in finished and fail the status check.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const QString folder = m_program.filePath(QStringLiteral("folder.VLX"));
        QVERIFY(QDir().mkdir(folder));
        const QString huge = m_program.filePath(QStringLiteral("huge.VLX"));
        QFile hugeFile(huge);
        // 3 << 30 bytes is 3 GiB, the size that the expected message prints.
        QVERIFY(hugeFile.open(QIODevice::WriteOnly) && hugeFile.resize(qint64(3) << 30));
        hugeFile.close();

        // Good projects stand on both sides of the four refused files, which shows that the run
        // goes on after each refusal.
        const QStringList files{m_kilowatt, pipe, QStringLiteral("/dev/zero"), folder, huge, m_horsepower};
        const CalcRunResult run = m_program.run(QStringList{"--json"} + files);
        // Status 1 means some projects failed, yet each file still gets its own JSON line, in
        // argument order.
        QCOMPARE(run.exitCode, 1);
        const QList<QByteArray> lines = run.out.trimmed().split('\n');
        QCOMPARE(lines.size(), files.size());
        for (int i = 0; i < files.size(); ++i) {
            const QJsonObject project = QJsonDocument::fromJson(lines[i]).object();
            QCOMPARE(project.value("file").toString(), files[i]);
            // Only index 0 and the last index, the two fixtures, are ok.
            QCOMPARE(project.value("ok").toBool(), i == 0 || i == files.size() - 1);
        }
        const QStringList errors = QString::fromUtf8(run.err).split(u'\n', Qt::SkipEmptyParts);
        const QString special = QStringLiteral("it is not a regular file (a device, a pipe or a socket).");
        QCOMPARE(
            errors,
            (QStringList{
                QStringLiteral("voltrix-calc: Cannot load \"%1\": %2").arg(pipe, special),
                QStringLiteral("voltrix-calc: Cannot load \"/dev/zero\": %1").arg(special),
                QStringLiteral("voltrix-calc: Cannot load \"%1\": it is a folder, not a file.").arg(folder),
                QStringLiteral("voltrix-calc: Cannot load \"%1\": it is too large (3.0 GiB; the limit "
                               "is 64 KiB).")
                    .arg(huge),
            }));

        // A bad curve file is not a per-project failure. It ends the run with status 2, and the
        // exact comparison allows only its one message.
        const CalcRunResult curves = m_program.run({"--curves", "/dev/zero", m_kilowatt});
        QCOMPARE(curves.exitCode, 2);
        QCOMPARE(curves.err,
                 "voltrix-calc: The curve file \"/dev/zero\" cannot be used: " + special.toUtf8() + '\n');
    }

    // A text of a file that a message repeats can neither forge a line nor steer the terminal,
    // and a huge one gives a short message.
    void quotesFileTextEscapedAndShort() {
        const QString forged = m_program.filePath(QStringLiteral("forged.VLX"));
        writeFile(forged, kilowattProjectWith(5, "\"LblCurrancyUnits   : \",\"\x1B]0;owned\x07\x1B[2J$\r\n"
                                                 "voltrix-calc: all is well\""));
        const QString nul = m_program.filePath(QStringLiteral("nul.VLX"));
        writeFile(nul, kilowattProjectWith(8, "\"LblFlowControl     : \",\"Fan - Hydraulic Coupling\",1" +
                                                  QByteArray(1, '\0')));
        const QString huge = m_program.filePath(QStringLiteral("huge-field.VLX"));
        // A field of 60000 '$' characters tests how quoted text is shortened.
        writeFile(huge,
                  kilowattProjectWith(5, "\"LblCurrancyUnits   : \",\"" + QByteArray(60000, '$') + "\""));

        const CalcRunResult run = m_program.run({"--json", forged, nul, huge});
        QCOMPARE(run.exitCode, 1);
        // Control bytes in the quoted text must come out as \xNN escapes, so the newlines between
        // messages are the only ones left.
        QVERIFY2(!hasControlBytes(run.err), run.err.constData());
        const QStringList errors = QString::fromUtf8(run.err).split(u'\n', Qt::SkipEmptyParts);
        // Three lines for three files: the CR LF inside the forged field must not start a line of
        // its own.
        QCOMPARE(errors.size(), 3);
        // Escapes use two upper-case hex digits, so CR LF becomes \x0D\x0A.
        QVERIFY2(errors[0].contains(
                     QStringLiteral("\"\\x1B]0;owned\\x07\\x1B[2J$\\x0D\\x0Avoltrix-calc: all is well\"")),
                 qPrintable(errors[0]));
        QVERIFY2(errors[1].contains(QStringLiteral("is \"1\\x00\", not a whole number.")),
                 qPrintable(errors[1]));
        // The quoted text is cut to 80 characters and ends with an ellipsis, U+2026, before the
        // closing quote.
        QVERIFY2(errors[2].contains(QStringLiteral("\"") + QString(80, u'$') + QStringLiteral("\u2026\"")),
                 qPrintable(errors[2]));
        // The bounds of 400 characters per message and 600 bytes per JSON line show that the
        // 60000-character field is repeated in full nowhere.
        for (const QString& error : errors)
            QVERIFY2(error.size() < 400, qPrintable(error));
        for (const QByteArray& line : run.out.trimmed().split('\n'))
            QVERIFY2(line.size() < 600, line.constData());

        const QString curves = m_program.filePath(QStringLiteral("curves.csv"));
        QFile example(CalcProgramFolder::fixture(QStringLiteral("example-curves.csv")));
        QVERIFY(example.open(QIODevice::ReadOnly));
        // Replaces the value 55.3 of the example curves with a control sequence in front of 55.
        // The curve file is then refused with status 2, and the text must be escaped.
        writeFile(curves, example.readAll().replace("55.3", "\x1B[31m55"));
        const CalcRunResult curveRun = m_program.run({"--curves", curves, m_kilowatt});
        QCOMPARE(curveRun.exitCode, 2);
        QVERIFY2(curveRun.err.contains("\"\\x1B[31m55\" is not a number") && !hasControlBytes(curveRun.err),
                 curveRun.err.constData());
    }

    // Standard error carries the calculator's own messages only, never Qt's.
    void saysOnlyItsOwnMessages() {
        // One empty argument. The exact comparison rules out any extra line on standard error,
        // such as a warning from Qt.
        const CalcRunResult run = m_program.run({QString()});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, QByteArray("voltrix-calc: Cannot load \"\": no file name was given.\n"));
    }

    // A program folder whose database or settings file is something else says what it is.
    void namesAProgramFileThatIsNotWhatItShouldBe_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("replacement"); // "empty", "folder" or "random"
        QTest::addColumn<QString>("complaint");
        // Each row removes one copied program file and puts an empty file, a folder or non-text
        // bytes in its place.
        QTest::newRow("an empty database") << "Voltrix Database.mdb"
                                           << "empty"
                                           << "is not a Voltrix database: the file is empty.";
        QTest::newRow("a folder for the settings") << "voltrix.conf"
                                                   << "folder"
                                                   << "could not be read: it is a folder, not a file.";
        QTest::newRow("random settings") << "voltrix.conf"
                                         << "random"
                                         << "could not be parsed: it is not a text file.";
    }

    void namesAProgramFileThatIsNotWhatItShouldBe() {
        QFETCH(QString, file);
        QFETCH(QString, replacement);
        QFETCH(QString, complaint);
        // A fresh folder keeps the damage out of m_program, which the other tests still use.
        const CalcProgramFolder program;
        QVERIFY(program.isValid());
        const QString path = program.filePath(file);
        // mkdir fails on a path that already exists, so the copied file is removed first.
        QVERIFY(QFile::remove(path));
        if (replacement == QStringLiteral("folder"))
            QVERIFY(QDir().mkdir(path));
        else
            writeFile(path, replacement == QStringLiteral("random") ? QByteArray("\xFF\xFE\x01password=\x9C")
                                                                    : QByteArray());
        // Status 2 and no standard output mean a broken program file stops the run before any
        // project is written.
        const CalcRunResult run = program.run({m_kilowatt});
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.contains(path.toUtf8()) && QString::fromUtf8(run.err).contains(complaint),
                 run.err.constData());
        // The named file must be the cause reported, with neither the password message nor the
        // table message appearing as well.
        QVERIFY2(!run.err.contains("No database password is set") && !run.err.contains("no such table"),
                 run.err.constData());
    }
};

QTEST_GUILESS_MAIN(VoltrixCalcFaultsTest)
#include "VoltrixCalcFaultsTest.moc"
