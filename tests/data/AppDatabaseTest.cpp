/*
 * Tests opening the password-protected application database, finding its password, and building it
 * from SQL scripts. FixtureDatabase supplies a database file built from given SQL with
 * FixtureDatabase::Password. Tests open it through AppDatabase, read and write through
 * TableCursor, and capture error texts with errorOf. Each error text checked must name the file
 * involved, and none may repeat a password. PasswordEnvironment sets the password environment
 * variable only for the life of one test, then puts back what was there.
 */
#include "data/AppDatabase.h"
#include "ErrorMessage.h"
#include "FixtureDatabase.h"
#include "common/FileSizeLimit.h"
#include "common/SmallFilesystem.h"
#include "data/DatabaseBuilder.h"
#include "data/DatabaseError.h"
#include "data/DatabasePassword.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/stat.h>

namespace {

// One table with one row, "English"; tests read that row back to see whether a database was
// replaced.
const QString OneRowSql = QStringLiteral("CREATE TABLE Languages (\"Language\" TEXT);"
                                         "INSERT INTO Languages VALUES ('English');");

// Replaces anything at path with exactly these bytes.
void writeFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(contents), contents.size());
}

// Runs a test with VOLTRIX_DB_PASSWORD set (or unset) and puts the old value back after.
class PasswordEnvironment {
  public:
    // A null value unsets the variable. Any other value sets it, even when empty, which the "empty
    // environment is unset" row needs.
    explicit PasswordEnvironment(const QByteArray* value)
        : m_wasSet(qEnvironmentVariableIsSet(Name)), m_old(qgetenv(Name)) {
        if (value)
            qputenv(Name, *value);
        else
            qunsetenv(Name);
    }
    // Restores the exact earlier state, unset or set to the old value.
    ~PasswordEnvironment() {
        if (m_wasSet)
            qputenv(Name, m_old);
        else
            qunsetenv(Name);
    }

  private:
    static constexpr const char* Name = "VOLTRIX_DB_PASSWORD";
    bool m_wasSet;
    QByteArray m_old;
};

} // namespace

class AppDatabaseTest : public QObject {
    Q_OBJECT

  private slots:
    void opensWithTheRightPassword() {
        const FixtureDatabase fixture(OneRowSql);
        AppDatabase database(fixture.filePath(), FixtureDatabase::Password);
        TableCursor languages = database.openTable(QStringLiteral("Languages"), false);
        // Reads the single row OneRowSql wrote.
        QCOMPARE(languages.field(QStringLiteral("Language")), QStringLiteral("English"));
    }

    void refusesToOpen_data() {
        QTest::addColumn<QString>("file"); // "database", "missing", "text" or "empty"
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("expectedPart");
        QTest::newRow("missing file") << "missing" << FixtureDatabase::Password << "was not found";
        QTest::newRow("wrong password")
            << "database" << QStringLiteral("Wrong-Guess-42") << "password is wrong";
        // The password is compared case-sensitively.
        QTest::newRow("password in another case")
            << "database" << FixtureDatabase::Password.toLower() << "password is wrong";
        // No password gets the same wording as a wrong one.
        QTest::newRow("no password") << "database" << QString() << "password is wrong";
        QTest::newRow("not a database") << "text" << FixtureDatabase::Password << "not a Voltrix database";
        // An empty file has its own wording, distinct from other non-database files.
        QTest::newRow("empty file") << "empty" << FixtureDatabase::Password
                                    << "is not a Voltrix database: the file is empty.";
    }
    void refusesToOpen() {
        QFETCH(QString, file);
        QFETCH(QString, password);
        QFETCH(QString, expectedPart);
        const FixtureDatabase fixture(OneRowSql);
        if (file == QStringLiteral("missing"))
            QVERIFY(QFile::remove(fixture.filePath()));
        else if (file == QStringLiteral("text"))
            writeFile(fixture.filePath(), "plain text, not a database\n");
        else if (file == QStringLiteral("empty"))
            writeFile(fixture.filePath(), QByteArray());

        // Constructing AppDatabase alone must raise the error.
        const QString message = errorOf([&] { AppDatabase database(fixture.filePath(), password); });
        QVERIFY2(message.contains(expectedPart), qPrintable(message));
        QVERIFY2(message.contains(fixture.filePath()), qPrintable(message));
        // The real password may not appear in any letter case.
        QVERIFY2(!message.contains(FixtureDatabase::Password, Qt::CaseInsensitive), qPrintable(message));
        // Skipped for the empty password, which every string contains.
        if (!password.isEmpty())
            QVERIFY2(!message.contains(password), qPrintable(message));
    }

    void missingTableIsNamed() {
        const FixtureDatabase fixture(OneRowSql);
        const auto database = fixture.open();
        const QString message =
            errorOf([&] { database->openTable(QStringLiteral("Flow_Data_Table"), true); });
        // The table name is quoted in the message.
        QVERIFY2(message.contains(QStringLiteral("\"Flow_Data_Table\"")), qPrintable(message));
        QVERIFY2(message.contains(fixture.filePath()), qPrintable(message));
    }

    void aTableNameStaysAName() {
        const FixtureDatabase fixture(OneRowSql);
        const auto database = fixture.open();
        // A quote and SQL inside a table name.
        const QString hostile = QStringLiteral("Languages\"; DROP TABLE Languages; --");
        // The error repeats the whole name verbatim.
        QVERIFY(errorOf([&] { database->openTable(hostile, true); }).contains(hostile));
        // The table still has its row, so the name was never run as SQL.
        QCOMPARE(database->openTable(QStringLiteral("Languages"), true).rowCount(), 1);
    }

    // All cursors share the one connection, and the cursors outlive the database object.
    void cursorsOutliveTheDatabaseObject() {
        const FixtureDatabase fixture(OneRowSql);
        auto database = fixture.open();
        TableCursor first = database->openTable(QStringLiteral("Languages"), false);
        TableCursor second = database->openTable(QStringLiteral("Languages"), true);
        // The database object is gone before either cursor is used again.
        database.reset();
        // The test expects this change made after reset to be in the file when a fresh open reads
        // it below.
        first.setField(QStringLiteral("Language"), QStringLiteral("Deutsch"));
        first.moveFirst();
        QCOMPARE(second.field(QStringLiteral("Language")), QStringLiteral("English")); // loaded at open
        QCOMPARE(
            fixture.open()->openTable(QStringLiteral("Languages"), true).field(QStringLiteral("Language")),
            QStringLiteral("Deutsch"));
    }

    void passwordSetting_data() {
        QTest::addColumn<QString>("environment"); // "<unset>" leaves it unset
        QTest::addColumn<QString>("configFile");  // "<none>" writes no file
        QTest::addColumn<QString>("expected");    // "<error>" expects a DatabaseError
        const QString unset = QStringLiteral("<unset>");
        const QString none = QStringLiteral("<none>");
        const QString error = QStringLiteral("<error>");
        const QString config = QStringLiteral("[database]\npassword=From-Config\n");
        QTest::newRow("config file") << unset << config << "From-Config";
        QTest::newRow("environment wins") << "From-Env" << config << "From-Env";
        QTest::newRow("environment alone") << "From-Env" << none << "From-Env";
        // An empty variable is treated as unset, so the config file's password is used.
        QTest::newRow("empty environment is unset") << "" << config << "From-Config";
        // The comma and space stay part of the one value instead of splitting it.
        QTest::newRow("comma kept") << unset << "[database]\npassword=a,b c\n"
                                    << "a,b c";
        QTest::newRow("neither") << unset << none << error;
        QTest::newRow("no password key") << unset << "[database]\nuser=x\n" << error;
        QTest::newRow("empty password") << unset << "[database]\npassword=\n" << error;
    }
    void passwordSetting() {
        QFETCH(QString, environment);
        QFETCH(QString, configFile);
        QFETCH(QString, expected);
        const QByteArray environmentValue = environment.toUtf8();
        const PasswordEnvironment scope(environment == QStringLiteral("<unset>") ? nullptr
                                                                                 : &environmentValue);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // databasePassword looks for this file name in the folder it is given.
        const QString configPath = folder.path() + QStringLiteral("/voltrix.conf");
        if (configFile != QStringLiteral("<none>"))
            writeFile(configPath, configFile.toUtf8());

        if (expected == QStringLiteral("<error>")) {
            const QString message = errorOf([&] { databasePassword(folder.path()); });
            // The error names both places a password can come from: the config path and the
            // variable.
            QVERIFY2(message.contains(configPath), qPrintable(message));
            QVERIFY2(message.contains(QStringLiteral("VOLTRIX_DB_PASSWORD")), qPrintable(message));
        } else {
            QCOMPARE(databasePassword(folder.path()), expected);
        }
    }

    // A settings file that is there but cannot be read or parsed says so, and why; nothing of
    // its content, which may hold the password, is repeated.
    void anUnusableSettingsFileSaysWhy_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a folder") << "folder"
                                  << "could not be read: it is a folder, not a file.";
        QTest::newRow("a pipe without a writer")
            << "pipe"
            << "could not be read: it is not a regular file (a device, a pipe or a socket).";
        QTest::newRow("random bytes") << "random"
                                      << "could not be parsed: it is not a text file.";
        QTest::newRow("text with NUL bytes") << "nul"
                                             << "could not be parsed: it is not a text file.";
        QTest::newRow("an open section") << "section"
                                         << "could not be parsed: it is not in the form of a settings file";
    }
    void anUnusableSettingsFileSaysWhy() {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        // With the variable unset, the settings file is the only source.
        const PasswordEnvironment scope(nullptr);
        QTemporaryDir folder;
        const QString configPath = folder.path() + QStringLiteral("/voltrix.conf");
        const QByteArray secret("Hidden-Value-31");
        if (kind == QStringLiteral("folder")) {
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("voltrix.conf")));
        } else if (kind == QStringLiteral("pipe")) {
            // A named pipe with no writer; the expected text shows the file type decides before
            // any read.
            QCOMPARE(::mkfifo(QFile::encodeName(configPath).constData(), 0600), 0);
        } else if (kind == QStringLiteral("random")) {
            QByteArray bytes;
            // 3000 bytes, each from 3 to 253, so none is NUL; a well-formed section follows, so
            // only the not-text test can reject the file.
            for (int i = 0; i < 3000; ++i)
                bytes += char((i * 7919 + 13) % 251 + 3);
            writeFile(configPath, bytes + "\n[database]\npassword=" + secret + "\n");
        } else if (kind == QStringLiteral("nul")) {
            // Well-formed text with two NUL bytes at its end.
            writeFile(configPath, "[database]\npassword=" + secret + QByteArray("\0\0\n", 3));
        } else {
            // The section header lacks its closing bracket.
            writeFile(configPath, "[database\npassword=" + secret + "\n");
        }
        const QString message = errorOf([&] { databasePassword(folder.path()); });
        QVERIFY2(message.startsWith(QStringLiteral("The settings file \"%1\" ").arg(configPath)),
                 qPrintable(message));
        QVERIFY2(message.contains(expected), qPrintable(message));
        // A broken file must not be reported as if no password were set.
        QVERIFY2(!message.contains(QStringLiteral("No database password is set")), qPrintable(message));
        // The password in the file never shows in the message.
        QVERIFY2(!message.contains(QString::fromLatin1(secret)), qPrintable(message));
    }

    void openInFolderTakesThePasswordSetting() {
        const PasswordEnvironment scope(nullptr);
        const FixtureDatabase fixture(OneRowSql);
        writeFile(fixture.folder() + QStringLiteral("/voltrix.conf"),
                  "[database]\npassword=" + FixtureDatabase::Password.toUtf8() + "\n");
        const auto database = AppDatabase::openInFolder(fixture.folder());
        // openInFolder opens the same file FixtureDatabase made in that folder.
        QCOMPARE(database->filePath(), fixture.filePath());
        QCOMPARE(database->openTable(QStringLiteral("Languages"), false).rowCount(), 1);
    }

    // A missing database is reported as such, even when the password setting is missing too.
    void openInFolderReportsAMissingDatabaseFirst() {
        const PasswordEnvironment scope(nullptr);
        QTemporaryDir folder;
        // No variable, no config and no database: the missing file is reported before the missing
        // password.
        const QString message = errorOf([&] { AppDatabase::openInFolder(folder.path()); });
        // The message names the default database file name.
        QVERIFY2(message.contains(QStringLiteral("Voltrix Database.mdb")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("was not found")), qPrintable(message));
    }

    void buildErrorNamesSourceAndLine() {
        QTemporaryDir folder;
        const QString path = folder.path() + QStringLiteral("/built.mdb");
        const QString message = errorOf([&] {
            buildDatabase(
                path, FixtureDatabase::Password,
                {{QStringLiteral("schema.sql"), QStringLiteral("CREATE TABLE A (x TEXT);\n")},
                 {QStringLiteral("rows.sql"),
                  QStringLiteral("-- rows\nINSERT INTO A VALUES ('1');\n\nINSERT INTO B VALUES ('2');\n")}});
        });
        // Line numbers count comment and blank lines: "-- rows" is 1, the insert into A is 2, the
        // blank line is 3, and the insert into B is 4.
        QVERIFY2(message.startsWith(QStringLiteral("rows.sql, line 4:")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("no such table: B")), qPrintable(message));
        // A failed build leaves no database and no other file behind.
        QVERIFY(!QFile::exists(path));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
    }

    // A build that runs out of room (a full file system, or past the largest file this
    // process may write) is reported and leaves the old database byte for byte.
    void aBuildThatCannotWriteKeepsTheOldDatabase_data() {
        QTest::addColumn<bool>("fullFilesystem");
        QTest::newRow("full file system") << true;
        QTest::newRow("file size limit") << false;
    }
    void aBuildThatCannotWriteKeepsTheOldDatabase() {
        QFETCH(bool, fullFilesystem);
        // Made for both rows but used only in the full-file-system row; the skip message says
        // mounting needs root.
        const SmallFilesystem disk(256);
        QTemporaryDir dir;
        if (fullFilesystem && !disk.mounted())
            QSKIP("a small file system cannot be mounted here (not root)");
        const QString folder = fullFilesystem ? disk.path() : dir.path();
        const QString path = folder + QLatin1Char('/') + AppDatabase::FileName;
        buildDatabase(path, FixtureDatabase::Password, {{QStringLiteral("old.sql"), OneRowSql}});
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        const QByteArray before = old.readAll();
        if (fullFilesystem)
            QVERIFY(disk.fill());

        // Adds a row of 200 × 1024 characters, far more than the room left or the file size limit
        // allows.
        const QString bigSql =
            OneRowSql + QStringLiteral("INSERT INTO Languages VALUES ('%1');").arg(QString(200 * 1024, u'x'));
        QString message;
        {
            std::optional<FileSizeLimit> limit;
            if (!fullFilesystem)
                QVERIFY(limit.emplace(before.size() + 64 * 1024).active());
            message = errorOf([&] {
                buildDatabase(path, FixtureDatabase::Password, {{QStringLiteral("big.sql"), bigSql}});
            });
        }
        QVERIFY2(message.startsWith(QStringLiteral("The database \"%1\" cannot be built: ").arg(path)) &&
                     message.contains(fullFilesystem ? QStringLiteral("database or disk is full")
                                                     : QStringLiteral("File too large")),
                 qPrintable(message));
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), before);
        // Only the database remains, plus the filler file on the small file system.
        QStringList expected{AppDatabase::FileName};
        if (fullFilesystem)
            expected << SmallFilesystem::FillerName;
        // Hidden files are listed too, so a leftover hidden file would show.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    }

    // The build replaces the database whole; a failed build leaves the old one as it was.
    void rebuildReplacesOnlyOnSuccess() {
        FixtureDatabase fixture(OneRowSql);
        const QString changedSql = QStringLiteral("CREATE TABLE Languages (\"Language\" TEXT);"
                                                  "INSERT INTO Languages VALUES ('Deutsch');");
        const QString message = errorOf([&] {
            buildDatabase(fixture.filePath(), FixtureDatabase::Password,
                          {{QStringLiteral("bad.sql"), changedSql + QStringLiteral("BROKEN;")}});
        });
        QVERIFY2(message.startsWith(QStringLiteral("bad.sql, line 1:")), qPrintable(message));
        // After the failed build the old row is still there.
        QCOMPARE(
            fixture.open()->openTable(QStringLiteral("Languages"), false).field(QStringLiteral("Language")),
            QStringLiteral("English"));

        buildDatabase(fixture.filePath(), FixtureDatabase::Password,
                      {{QStringLiteral("good.sql"), changedSql}});
        QCOMPARE(
            fixture.open()->openTable(QStringLiteral("Languages"), false).field(QStringLiteral("Language")),
            QStringLiteral("Deutsch"));
        // Replacing the database leaves no other file in the folder.
        QCOMPARE(QDir(fixture.folder()).entryList(QDir::Files), QStringList{AppDatabase::FileName});
    }
};

// Runs the slots without a GUI application; the moc include is needed because Q_OBJECT sits in
// this .cpp.
QTEST_GUILESS_MAIN(AppDatabaseTest)
#include "AppDatabaseTest.moc"
