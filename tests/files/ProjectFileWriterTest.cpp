/*
 * Tests that ProjectFileWriter turns a ProjectRecord into the exact bytes of the project format
 * and saves them without harming what is already on disk. Byte output is checked against a fixture
 * and against a default record, and characters are checked against Windows-1252. Refusals are
 * raised as ProjectFileError with a kind, a field label and a message naming the path. Each
 * failing case also checks the folder afterwards: an existing file keeps its bytes, an absent one
 * is not created, and no stray file is left.
 */
#include "files/ProjectFileWriter.h"
#include "files/ProjectFileError.h"

#include "common/FileSizeLimit.h"
#include "common/SmallFilesystem.h"
#include "files/ProjectFileLayout.h"
#include "files/SampleProjects.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>

using FieldSetter = std::function<void(ProjectRecord&, const QString&)>;
// Registers the setter type with Qt's meta-type system so that QTest::addColumn and QFETCH can
// carry it as a data column.
Q_DECLARE_METATYPE(FieldSetter)

class ProjectFileWriterTest : public QObject {
    Q_OBJECT

  private slots:
    void writesTheFixtureByteForByte() {
        // The fixture must still hold bytes above 0x7F and CR LF line ends, or the comparison
        // below would prove nothing about encoding and line endings.
        const QByteArray expected = fileBytes(filesFixture(QStringLiteral("kiln-fan.VLX")));
        QVERIFY(expected.contains("\x80") && expected.contains("\xA3") && expected.contains("\r\n"));

        const ProjectFileWriter writer;
        // bytes() and save() must agree: the in-memory result and the file on disk are both
        // compared with the same fixture.
        QCOMPARE(writer.bytes(kilnFanProject(), QStringLiteral("kiln-fan.VLX")), expected);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kiln-fan.VLX"));
        writer.save(path, kilnFanProject());
        QCOMPARE(fileBytes(path), expected);
    }

    void writesAFreshProjectWithNoMethod() {
        const QByteArray bytes = ProjectFileWriter().bytes(ProjectRecord(), QStringLiteral("fresh.VLX"));
        const QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines.size(), 14); // 13 lines, each ended by CR LF
        // Splitting on '\n' leaves an empty last piece only when the final line also ends with a
        // newline.
        QVERIFY(lines.last().isEmpty());
        QCOMPARE(lines[0], QByteArray("\"LblProjectName     : \",\"\"\r"));
        // A default record writes an empty method text with index -1.
        QCOMPARE(lines[7], QByteArray("\"LblFlowControl     : \",\"\",-1\r"));
        // Eleven quoted hour values follow the label; for a default record each one is "0".
        QCOMPARE(lines[11],
                 QByteArray("\"LblFlow            : \",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\","
                            "\"0\",\"0\",\"0\"\r"));
        QCOMPARE(lines[12], QByteArray("\"LblTotalHours      : \",\"\"\r"));
    }

    void refusesATextTheFormatCannotCarry_data() {
        QTest::addColumn<FieldSetter>("setField");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");

        const FieldSetter name = [](ProjectRecord& r, const QString& t) { r.projectName = t; };
        const FieldSetter method = [](ProjectRecord& r, const QString& t) { r.flowControl.text = t; };
        // Index 3 shows that the refused label carries the entry's index, here LblFlowValue_3.
        const FieldSetter hour3 = [](ProjectRecord& r, const QString& t) { r.hourEntries[3] = t; };
        const FieldSetter total = [](ProjectRecord& r, const QString& t) { r.totalHours = t; };

        QTest::newRow("quote in the name") << name << QStringLiteral("The \"big\" fan") << "LblProjectName";
        QTest::newRow("quote in the method") << method << QStringLiteral("\"") << "LblFlowControl";
        QTest::newRow("quote in an hour entry") << hour3 << QStringLiteral("2\"") << "LblFlowValue_3";
        // Omega, the emoji and the lone surrogate have no Windows-1252 byte, while the quote would
        // break the quoted field syntax.
        QTest::newRow("Greek letter") << name << QStringLiteral("\u03A9 pump") << "LblProjectName";
        QTest::newRow("character beyond the BMP")
            << name << QStringLiteral("fan \U0001F300") << "LblProjectName";
        QTest::newRow("lone surrogate") << total << QString(QChar(0xD800)) << "LblTotalHours";
    }

    void refusesATextTheFormatCannotCarry() {
        QFETCH(FieldSetter, setField);
        QFETCH(QString, text);
        QFETCH(QString, label);

        QTemporaryDir dir;
        const QString existing = dir.filePath(QStringLiteral("existing.VLX"));
        const QByteArray before("an earlier project\r\n");
        {
            QFile file(existing);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(before);
        }
        const QString absent = dir.filePath(QStringLiteral("absent.VLX"));

        ProjectRecord record = kilnFanProject();
        setField(record, text);
        // Both targets are tried so the refusal is shown to happen before the file system is
        // touched, whether or not a file already exists.
        for (const QString& path : {existing, absent}) {
            try {
                ProjectFileWriter().save(path, record);
                QFAIL("the text was written");
            } catch (const ProjectFileError& error) {
                QCOMPARE(error.kind(), ProjectFileError::Kind::Unstorable);
                QCOMPARE(error.fieldLabel(), label);
                QVERIFY2(error.message().contains(path) && error.message().contains(label),
                         qPrintable(error.message()));
                // messageNaming puts a caller-chosen field name, such as the on-screen label, into
                // the message.
                QVERIFY(error.messageNaming(QStringLiteral("Project Name:"))
                            .contains(QStringLiteral("Project Name:")));
            }
        }
        QCOMPARE(fileBytes(existing), before);
        QVERIFY(!QFile::exists(absent));
        // Hidden files are listed too, so a temporary or partly written file left beside the
        // target would fail the test.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("existing.VLX")});
    }

    void keepsEveryWindows1252Character() {
        ProjectRecord record = kilnFanProject();
        record.projectName = QStringLiteral("\u20AC\u00A3\u00A5\u00A4~$ \u0152\u2122 \u00FF");
        const QByteArray bytes = ProjectFileWriter().bytes(record, QStringLiteral("p.VLX"));
        QVERIFY(bytes.startsWith("\"LblProjectName     : \",\"\x80\xA3\xA5\xA4~$ \x8C\x99 \xFF\"\r\n"));
    }

    void reportsATargetThatCannotBeWritten_data() {
        QTest::addColumn<QString>("relativePath");
        QTest::addColumn<bool>("underTemporaryFolder");
        QTest::newRow("missing folder") << QStringLiteral("no such folder/p.VLX") << true;
        QTest::newRow("a folder") << QStringLiteral("sub") << true;
        // Used as given, not under the temporary folder, because creating a file there is refused
        // by the system.
        QTest::newRow("a folder nobody can create files in")
            << QStringLiteral("/proc/voltrix-p.VLX") << false;
        // An empty path must fail as Unwritable, not write somewhere by default.
        QTest::newRow("no name") << QString() << false;
    }

    void reportsATargetThatCannotBeWritten() {
        QFETCH(QString, relativePath);
        QFETCH(bool, underTemporaryFolder);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        const QString path = underTemporaryFolder ? dir.filePath(relativePath) : relativePath;
        try {
            ProjectFileWriter().save(path, kilnFanProject());
            QFAIL("the save reported no error");
        } catch (const ProjectFileError& error) {
            QCOMPARE(error.kind(), ProjectFileError::Kind::Unwritable);
            QVERIFY2(error.message().startsWith(QStringLiteral("Cannot save \"%1\": ").arg(path)),
                     qPrintable(error.message()));
            QVERIFY(error.fieldLabel().isEmpty());
        }
        // Only the prepared subfolder may remain, and it must stay empty, so a failed save leaves
        // nothing behind in any case.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("sub")});
        QVERIFY(QDir(dir.filePath(QStringLiteral("sub"))).isEmpty());
    }

    // A write that fails part way, on a full file system or past the largest file this
    // process may write, is reported with the file and the system's reason, and the file
    // that was there stays byte for byte.
    void aFailedWriteKeepsTheOldFile_data() {
        QTest::addColumn<bool>("fullFilesystem");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full file system") << true << "No space left on device";
        QTest::newRow("file size limit") << false << "File too large";
    }
    void aFailedWriteKeepsTheOldFile() {
        QFETCH(bool, fullFilesystem);
        QFETCH(QString, reason);
        // Constructed in both rows; only the full file system row needs it mounted, and the size
        // limit row writes into the temporary folder instead.
        const SmallFilesystem disk;
        QTemporaryDir dir;
        if (fullFilesystem && !disk.mounted())
            QSKIP("a small file system cannot be mounted here (not root)");
        const QString folder = fullFilesystem ? disk.path() : dir.path();
        const QString path = folder + QStringLiteral("/kiln-fan.VLX");
        const QByteArray before("\"LblProjectName     : \",\"an earlier project\"\r\n");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(before), before.size());
        }
        // The disk is filled only after the old file exists, so the old file is complete and only
        // the new save runs out of space.
        if (fullFilesystem)
            QVERIFY(disk.fill());

        try {
            // Inside the try, the limit is destroyed during unwinding before the catch runs, so
            // the later read of the old file is not subject to it.
            std::optional<FileSizeLimit> limit;
            if (!fullFilesystem)
                QVERIFY(limit.emplace(100).active());
            ProjectFileWriter().save(path, kilnFanProject());
            QFAIL("the failed write was not reported");
        } catch (const ProjectFileError& error) {
            QCOMPARE(error.kind(), ProjectFileError::Kind::Unwritable);
            // The reason is the system's error text for the failure, appended after the quoted
            // path.
            QCOMPARE(error.message(), QStringLiteral("Cannot save \"%1\": %2").arg(path, reason));
        }
        QCOMPARE(fileBytes(path), before);
        QStringList expected{QStringLiteral("kiln-fan.VLX")};
        if (fullFilesystem)
            expected.prepend(SmallFilesystem::FillerName);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    }

    // A load refuses files larger than this, so a save never writes one.
    void refusesAProjectTooLargeToLoadAgain() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("large.VLX"));
        ProjectRecord record = kilnFanProject();
        // The name alone is MaxFileSize one-byte characters, so labels and the other fields push
        // the whole file past the limit.
        record.projectName = QString(ProjectFileLayout::MaxFileSize, u'x');
        try {
            ProjectFileWriter().save(path, record);
            QFAIL("the project was written");
        } catch (const ProjectFileError& error) {
            // Only the message is checked: it must state the limit as a number.
            QVERIFY2(error.message().contains(QString::number(ProjectFileLayout::MaxFileSize)),
                     qPrintable(error.message()));
        }
        QVERIFY(!QFile::exists(path));
    }

    void replacesAnExistingFileWholeUnderTheExactName() {
        QTemporaryDir dir;
        // A name with no extension checks that the writer uses the path exactly, adding no suffix.
        const QString path = dir.filePath(QStringLiteral("project"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // If any of these bytes survived, for example as a tail after shorter new content, the
            // comparison below would fail.
            file.write(QByteArray(4096, 'x'));
        }
        const ProjectFileWriter writer;
        writer.save(path, kilnFanProject());
        QCOMPARE(fileBytes(path), writer.bytes(kilnFanProject(), path));
        // Hidden files are included, so no backup or temporary copy may remain next to the
        // replaced file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("project")});
    }
};

QTEST_GUILESS_MAIN(ProjectFileWriterTest)
#include "ProjectFileWriterTest.moc"
