/*
 * Tests UserSettingsFile, which decides where the user's settings table is read and written. When
 * the program database is writable, the table inside it is used and no file is made. When the
 * database is opened read-only, as an installed program does, the first openForProgram copies the
 * delivered User_Settings rows into a per-user database under XDG_DATA_HOME, and saves go there.
 * openForReading never creates that file and reads the delivered rows until the file exists. init
 * gives each test a fresh data folder, so no file carries over between tests.
 */
#include "data/UserSettingsFile.h"
#include "ErrorMessage.h"
#include "FixtureDatabase.h"
#include "data/AppDatabase.h"
#include "data/InstalledProgram.h"
#include "data/UserSettings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Four delivered rows: the three choices plus a fourth row that copies and saves must carry along
// untouched.
const QString Delivered =
    QStringLiteral("CREATE TABLE User_Settings (\"Value\" TEXT);"
                   "INSERT INTO User_Settings VALUES ('English'), ('kW'), ('$'), ('row 4');");

// Collects the Value column of every row from the first on; it rewinds with moveFirst itself, so
// callers need not position the cursor.
QStringList valuesOf(TableCursor settings) {
    QStringList values;
    for (settings.moveFirst(); !settings.atEnd(); settings.moveNext())
        values << settings.field(QStringLiteral("Value"));
    return values;
}

// SHA-256 of the whole file, used to show that the shared database is unchanged byte for byte; a
// file that cannot be opened gives an empty array.
QByteArray checksum(const QString& filePath) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Opens the fixture as an installed program would, with ReadOnly access, so UserSettingsFile has
// to route writes to the user's file.
std::unique_ptr<AppDatabase> openInstalled(const FixtureDatabase& fixture) {
    return std::make_unique<AppDatabase>(fixture.filePath(), FixtureDatabase::Password,
                                         AppDatabase::Access::ReadOnly);
}

const UserSettings::Choices Changed{QStringLiteral("Deutsch"), QStringLiteral("Hp"),
                                    QStringLiteral("\u20AC")};

} // namespace

// Installed, the database beside the program is shared and only read; each user's choices
// live in their own file under the XDG data folder.
class UserSettingsFileTest : public QObject {
    Q_OBJECT

  private:
    // Held in a unique_ptr so that init can replace it with a new empty folder before each test
    // and cleanup can delete it afterwards.
    std::unique_ptr<QTemporaryDir> dataHome;

  private slots:
    void init() {
        dataHome = std::make_unique<QTemporaryDir>();
        // UserSettingsFile::path() is built from XDG_DATA_HOME, so each test's settings file lands
        // in its own folder.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome->path()));
    }
    void cleanup() { dataHome.reset(); }

    void theFileLiesInTheUsersDataFolder() {
        QCOMPARE(UserSettingsFile::path(), dataHome->path() + QStringLiteral("/voltrix/user-settings.db"));
    }

    // In a build folder the choices stay in the database beside the program.
    void aWritableDatabaseKeepsItsOwnTable() {
        const FixtureDatabase fixture(Delivered);
        {
            auto database = fixture.open();
            TableCursor settings = UserSettingsFile::openForProgram(*database);
            UserSettings::save(settings, Changed);
        }
        // The writable case must not create a per-user file; the saved choices appear in the
        // fixture's own table, with row 4 kept.
        QVERIFY(!QFile::exists(UserSettingsFile::path()));
        QCOMPARE(valuesOf(fixture.open()->openTable(UserSettings::TableName, true)),
                 (QStringList{"Deutsch", "Hp", "\u20AC", "row 4"}));
    }

    // The first start copies the delivered rows; a save goes to the user's file and is what the
    // next start reads; the shared database keeps every byte.
    void theUsersChoicesAreKeptInTheirOwnFile() {
        const FixtureDatabase fixture(Delivered);
        // Taken before either session opens the database, to compare once both have closed.
        const QByteArray before = checksum(fixture.filePath());
        {
            auto database = openInstalled(fixture);
            TableCursor settings = UserSettingsFile::openForProgram(*database);
            // Before any save, the copy shows all four delivered rows in their order.
            QCOMPARE(valuesOf(settings), (QStringList{"English", "kW", "$", "row 4"}));
            // Rewinds so that restore is given a cursor on row 1.
            settings.moveFirst();
            QCOMPARE(UserSettings::restore(settings).currency, QStringLiteral("$"));
            UserSettings::save(settings, Changed);
        }
        // The save has created the per-user file.
        QVERIFY(QFile::exists(UserSettingsFile::path()));
        auto database = openInstalled(fixture);
        TableCursor settings = UserSettingsFile::openForProgram(*database);
        const UserSettings::Choices restored = UserSettings::restore(settings);
        QCOMPARE(restored.language, Changed.language);
        QCOMPARE(restored.powerUnits, Changed.powerUnits);
        QCOMPARE(restored.currency, Changed.currency);
        // openForReading now finds the user's file and returns its first three rows as saved, not
        // the delivered ones.
        QCOMPARE(valuesOf(UserSettingsFile::openForReading(*database)).mid(0, 3),
                 (QStringList{"Deutsch", "Hp", "\u20AC"}));
        // Opening the table directly on the shared database still shows the delivered rows, so the
        // save never reached it.
        QCOMPARE(valuesOf(database->openTable(UserSettings::TableName, true)),
                 (QStringList{"English", "kW", "$", "row 4"}));
        QCOMPARE(checksum(fixture.filePath()), before);
    }

    // Even for a user who could write it (root), the installed database refuses every change.
    void theInstalledDatabaseRefusesWrites() {
        const FixtureDatabase fixture(Delivered);
        auto database = openInstalled(fixture);
        // Opens the table straight from the read-only database, without UserSettingsFile, so the
        // save has nowhere else to go.
        TableCursor settings = database->openTable(UserSettings::TableName, true);
        const QString error = errorOf([&] { UserSettings::save(settings, Changed); });
        // The save fails with an error mentioning 'readonly', and a fresh read-write open shows
        // row 1 unchanged.
        QVERIFY2(error.contains(QStringLiteral("readonly")), qPrintable(error));
        QCOMPARE(valuesOf(fixture.open()->openTable(UserSettings::TableName, true)).value(0),
                 QStringLiteral("English"));
    }

    // A reader that never writes makes no file and reads the delivered rows until the user has one.
    void readingCreatesNothing() {
        const FixtureDatabase fixture(Delivered);
        auto database = openInstalled(fixture);
        QCOMPARE(valuesOf(UserSettingsFile::openForReading(*database)).value(0), QStringLiteral("English"));
        QVERIFY(!QFile::exists(UserSettingsFile::path()));
    }

    // Another user, another data folder: the delivered choices, not the first user's.
    void anotherUserHasTheirOwn() {
        const FixtureDatabase fixture(Delivered);
        {
            auto database = openInstalled(fixture);
            TableCursor settings = UserSettingsFile::openForProgram(*database);
            UserSettings::save(settings, Changed);
        }
        // A second data folder stands for another user; openForProgram there makes a new file from
        // the delivered rows.
        QTemporaryDir otherHome;
        qputenv("XDG_DATA_HOME", QFile::encodeName(otherHome.path()));
        auto database = openInstalled(fixture);
        TableCursor settings = UserSettingsFile::openForProgram(*database);
        QCOMPARE(UserSettings::restore(settings).language, QStringLiteral("English"));
    }

    // A later package delivers other defaults: a user who has chosen keeps their choices, a
    // user new to the program starts from the new defaults.
    void anUpdateKeepsTheUsersChoices() {
        {
            const FixtureDatabase release1(Delivered);
            auto database = openInstalled(release1);
            TableCursor settings = UserSettingsFile::openForProgram(*database);
            UserSettings::save(settings, Changed);
        }
        // A second release with other defaults and only three rows; the user file from release 1
        // stays in the same data folder.
        const FixtureDatabase release2(
            QStringLiteral("CREATE TABLE User_Settings (\"Value\" TEXT);"
                           "INSERT INTO User_Settings VALUES ('Suomi'), ('kW'), ('\u00A3');"));
        auto database = openInstalled(release2);
        // The existing user file wins over the new defaults.
        QCOMPARE(valuesOf(UserSettingsFile::openForProgram(*database)).mid(0, 3),
                 (QStringList{"Deutsch", "Hp", "\u20AC"}));
        QTemporaryDir newUser;
        qputenv("XDG_DATA_HOME", QFile::encodeName(newUser.path()));
        // A new data folder gets exactly release 2's three rows, so the copy takes whatever rows
        // the delivered table holds.
        QCOMPARE(valuesOf(UserSettingsFile::openForProgram(*database)),
                 (QStringList{"Suomi", "kW", "\u00A3"}));
    }

    // A settings file that is no database is reported with its name.
    void aDamagedFileIsReportedByName() {
        const FixtureDatabase fixture(Delivered);
        auto database = openInstalled(fixture);
        // Creates the voltrix folder and then fills the settings file with 4096 'x' bytes, so
        // opening it as a database fails.
        QVERIFY(QDir().mkpath(dataHome->path() + QStringLiteral("/voltrix")));
        QFile damaged(UserSettingsFile::path());
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(4096, 'x'));
        damaged.close();
        const QString error = errorOf([&] { UserSettingsFile::openForProgram(*database); });
        // The error must give the settings file's path so that the user can find it.
        QVERIFY2(error.contains(UserSettingsFile::path()), qPrintable(error));
    }

    void installedIsWhatVoltrixConfSays_data() {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<bool>("installed");
        // Without a [program] section, or with installed=false, the folder counts as a build
        // folder.
        QTest::newRow("build folder") << QByteArray("[database]\npassword=x\n") << false;
        QTest::newRow("installed") << QByteArray("[database]\npassword=x\n[program]\ninstalled=true\n")
                                   << true;
        QTest::newRow("said no") << QByteArray("[database]\npassword=x\n[program]\ninstalled=false\n")
                                 << false;
    }
    void installedIsWhatVoltrixConfSays() {
        QFETCH(QByteArray, config);
        QFETCH(bool, installed);
        const FixtureDatabase fixture(Delivered);
        // voltrix.conf is written beside the fixture database, with the placeholder password
        // replaced by the fixture's real one so openInFolder can key the database.
        QFile file(fixture.folder() + QStringLiteral("/voltrix.conf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(config.replace("password=x", "password=" + FixtureDatabase::Password.toUtf8()));
        file.close();
        QCOMPARE(isInstalledProgram(fixture.folder()), installed);
        // Installed folders open the database ReadOnly and the others ReadWrite.
        QCOMPARE(AppDatabase::openInFolder(fixture.folder())->access(),
                 installed ? AppDatabase::Access::ReadOnly : AppDatabase::Access::ReadWrite);
    }
};

QTEST_GUILESS_MAIN(UserSettingsFileTest)
#include "UserSettingsFileTest.moc"
