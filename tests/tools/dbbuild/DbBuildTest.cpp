/*
 * Checks that the database build tool, rerun over a folder it has already filled, fails cleanly.
 * initTestCase writes one SQL source that every row shares. Each row first runs build() for a good
 * result, then induces a failure and runs it again. The failure is either a nearly full small file
 * system or a file size limit inherited by the tool. The second run must exit with 1 and name the
 * file and the reason on stderr. It must also leave both files byte for byte as they were and add
 * no file. The full-filesystem row is skipped where the small file system cannot be mounted.
 */
#include "common/FileSizeLimit.h"
#include "common/SmallFilesystem.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// An unopenable file reads as empty, so the test checks the first build's files are non-empty
// before comparing.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct ToolRun {
    // exitCode stays -1 unless the tool finished normally within the wait, so a crash or a hang
    // never passes as exit code 0 or 1.
    int exitCode = -1;
    QByteArray err;
};

} // namespace

// voltrix-dbbuild writes voltrix.conf and then the database into the program folder; a write
// that fails leaves both files as they were, says which file and why, and ends non-zero.
class DbBuildTest : public QObject {
    Q_OBJECT

    QString m_sql;

    ToolRun build(const QString& folder) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The tool runs without any VOLTRIX_DB_PASSWORD from the caller's environment, so every
        // run sees the same settings.
        environment.remove(QStringLiteral("VOLTRIX_DB_PASSWORD"));
        process.setProcessEnvironment(environment);
        // VOLTRIX_DBBUILD and VOLTRIX_CONFIG_TEMPLATE must expand to string literals for
        // QStringLiteral. The database is named inside the given folder, and the SQL source is the
        // last argument.
        process.start(QStringLiteral(VOLTRIX_DBBUILD),
                      {QStringLiteral("--config-template"), QStringLiteral(VOLTRIX_CONFIG_TEMPLATE),
                       QStringLiteral("--output"), folder + QStringLiteral("/Voltrix Database.mdb"), m_sql});
        ToolRun run;
        if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit)
            run.exitCode = process.exitCode();
        // stderr is read even after a timeout or crash, so failed checks can print what the tool
        // said.
        run.err = process.readAllStandardError();
        return run;
    }

  private slots:
    void initTestCase() {
        // The static directory lives until the program ends, so the SQL file stays in place for
        // every test function that follows initTestCase.
        static QTemporaryDir sources;
        QVERIFY(sources.isValid());
        m_sql = sources.filePath(QStringLiteral("rows.sql"));
        QFile sql(m_sql);
        QVERIFY(sql.open(QIODevice::WriteOnly));
        // The table's single row holds a 20,000-character value, well above the 4096-byte limit of
        // the third data row.
        sql.write("CREATE TABLE Languages (\"Language\" TEXT);\nINSERT INTO Languages VALUES ('" +
                  QByteArray(20000, 'x') + "');\n");
    }

    void aFailedWriteKeepsTheFolderAsItWas_data() {
        QTest::addColumn<bool>("fullFilesystem");
        QTest::addColumn<int>("fileSizeLimit"); // 0: none
        QTest::addColumn<QString>("failedFile");
        QTest::addColumn<QString>("reason");
        // The 16-byte limit stops voltrix.conf, which is written first. The 4096-byte limit lets
        // that file through and stops at the database instead.
        QTest::newRow("full file system") << true << 0 << "voltrix.conf"
                                          << "No space left on device";
        QTest::newRow("settings file too large") << false << 16 << "voltrix.conf"
                                                 << "File too large";
        QTest::newRow("database too large") << false << 4096 << "Voltrix Database.mdb"
                                            << "File too large";
    }

    void aFailedWriteKeepsTheFolderAsItWas() {
        QFETCH(bool, fullFilesystem);
        QFETCH(int, fileSizeLimit);
        QFETCH(QString, failedFile);
        QFETCH(QString, reason);
        const SmallFilesystem disk(256);
        QTemporaryDir dir;
        if (fullFilesystem && !disk.mounted())
            QSKIP("a small file system cannot be mounted here (not root)");
        const QString folder = fullFilesystem ? disk.path() : dir.path();
        // The first build must succeed so that the folder has files to compare after the failing
        // run.
        const ToolRun first = build(folder);
        QVERIFY2(first.exitCode == 0, first.err.constData());
        const QString database = folder + QStringLiteral("/Voltrix Database.mdb");
        const QString config = folder + QStringLiteral("/voltrix.conf");
        const QByteArray databaseBefore = fileBytes(database);
        const QByteArray configBefore = fileBytes(config);
        QVERIFY(!databaseBefore.isEmpty() && !configBefore.isEmpty());
        // The disk is filled only after the first build, so only the second run meets the full
        // file system.
        if (fullFilesystem)
            QVERIFY(disk.fill());

        ToolRun second;
        {
            // The tool inherits the limit, and the ignored signal that comes with it.
            std::optional<FileSizeLimit> limit;
            // A limit is set only for rows with a positive size. Ending the block destroys it, so
            // the file reads and listing below run without it.
            if (fileSizeLimit > 0)
                QVERIFY(limit.emplace(fileSizeLimit).active());
            second = build(folder);
        }
        // Exactly 1 is required; the -1 from a hang or crash fails here.
        QCOMPARE(second.exitCode, 1);
        const QString err = QString::fromUtf8(second.err);
        QVERIFY2(err.startsWith(QStringLiteral("voltrix-dbbuild: ")) &&
                     err.contains(folder + u'/' + failedFile) && err.contains(reason),
                 qPrintable(err));
        QCOMPARE(fileBytes(database), databaseBefore);
        QCOMPARE(fileBytes(config), configBefore);
        QStringList expected{QStringLiteral("Voltrix Database.mdb"), QStringLiteral("voltrix.conf")};
        if (fullFilesystem)
            expected.insert(1, SmallFilesystem::FillerName);
        // Hidden files are listed too, so any temporary file left behind breaks the match. On a
        // filled disk, the filler is expected second in name order.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    }
};

QTEST_GUILESS_MAIN(DbBuildTest)
#include "DbBuildTest.moc"
