/*
 * Chooses and prepares the User_Settings table: the application database's own table when it is
 * writable, otherwise a per-user SQLite file. prepareFile creates and seeds that file from the
 * delivered rows inside one immediate transaction. Small helpers open connections, run and step
 * statements, and turn any SQLite failure into a DatabaseError that names the file and carries
 * SQLite's message. openForProgram prepares the file before opening it. openForReading creates
 * nothing.
 */
#include "data/UserSettingsFile.h"

#include "data/AppDatabase.h"
#include "data/DatabaseError.h"
#include "data/Sqlite.h"
#include "data/UserSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace UserSettingsFile {

namespace {

using Statement = SqliteStatement;

// Reads the connection's latest error message, so it must be built right after the failing call,
// before another call on the same connection replaces that message.
DatabaseError fault(const QString& filePath, sqlite3* connection) {
    return DatabaseError(QStringLiteral("Your settings file \"%1\" cannot be used: %2.")
                             .arg(filePath, QString::fromUtf8(sqlite3_errmsg(connection))));
}

std::shared_ptr<sqlite3> openConnection(const QString& filePath, int flags) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(QFile::encodeName(filePath).constData(), &raw, flags, nullptr);
    // The owner is made before the result is checked, so a handle returned together with an error
    // is still closed as the throw unwinds.
    std::shared_ptr<sqlite3> connection(raw, sqlite3_close_v2);
    if (opened != SQLITE_OK) {
        // Without a handle there is no errmsg to read, so the text comes from the result code
        // through sqlite3_errstr.
        if (!raw)
            throw DatabaseError(QStringLiteral("Your settings file \"%1\" cannot be opened: %2.")
                                    .arg(filePath, QString::fromUtf8(sqlite3_errstr(opened))));
        throw fault(filePath, raw);
    }
    // Another copy's lock is waited for, up to the timeout, instead of failing at once with
    // SQLITE_BUSY.
    sqlite3_busy_timeout(raw, SqliteBusyTimeoutMilliseconds);
    return connection;
}

void execute(sqlite3* connection, const char* sql, const QString& filePath) {
    if (sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw fault(filePath, connection);
}

Statement prepare(sqlite3* connection, const char* sql, const QString& filePath) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(connection, sql, -1, &raw, nullptr) != SQLITE_OK)
        throw fault(filePath, connection);
    return Statement(raw, sqlite3_finalize);
}

void step(sqlite3_stmt* statement, int expected, sqlite3* connection, const QString& filePath) {
    if (sqlite3_step(statement) != expected)
        throw fault(filePath, connection);
}

bool hasRows(sqlite3* connection, const QString& filePath) {
    const Statement count = prepare(connection, "SELECT count(*) FROM User_Settings", filePath);
    step(count.get(), SQLITE_ROW, connection, filePath);
    // Any row at all counts as filled, so the file is seeded only while its table is empty.
    return sqlite3_column_int64(count.get(), 0) > 0;
}

// The delivered rows, in their order, as the user's first settings.
void copyRows(TableCursor& delivered, sqlite3* connection, const QString& filePath) {
    const QString valueColumn = QStringLiteral("Value");
    const Statement insert =
        prepare(connection, "INSERT INTO User_Settings (\"Value\") VALUES (?)", filePath);
    for (delivered.moveFirst(); !delivered.atEnd(); delivered.moveNext()) {
        const QByteArray value = delivered.field(valueColumn).toUtf8();
        // SQLITE_TRANSIENT makes SQLite take its own copy, since value is destroyed at the end of
        // each pass.
        sqlite3_bind_text(insert.get(), 1, value.constData(), static_cast<int>(value.size()),
                          SQLITE_TRANSIENT);
        step(insert.get(), SQLITE_DONE, connection, filePath);
        // The reset lets the same prepared insert run for the next row, and the next bind replaces
        // the old value.
        sqlite3_reset(insert.get());
    }
}

// In one transaction, so that two copies of the program starting at once make one table and
// fill it once, and a fault leaves no half-filled file.
void prepareFile(const QString& filePath, AppDatabase& database) {
    const QString folder = QFileInfo(filePath).absolutePath();
    if (!QDir().mkpath(folder))
        throw DatabaseError(
            QStringLiteral("The folder \"%1\" for your settings cannot be made.").arg(folder));
    const std::shared_ptr<sqlite3> connection =
        openConnection(filePath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3* raw = connection.get();
    // The write lock is taken before the count, so a second copy waits and then finds the rows
    // already there instead of inserting them again.
    execute(raw, "BEGIN IMMEDIATE", filePath);
    try {
        execute(raw, "CREATE TABLE IF NOT EXISTS User_Settings (\"Value\" TEXT)", filePath);
        if (!hasRows(raw, filePath)) {
            TableCursor delivered = database.openTable(UserSettings::TableName, true);
            copyRows(delivered, raw, filePath);
        }
        execute(raw, "COMMIT", filePath);
    } catch (...) {
        // The rollback's own result is ignored, so the original error is the one rethrown.
        sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

TableCursor openUserTable(const QString& filePath, int flags) {
    // The cursor holds a share of the connection, which stays open as long as any owner remains.
    return TableCursor(openConnection(filePath, flags), filePath, UserSettings::TableName);
}

} // namespace

QString path() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/voltrix/user-settings.db");
}

TableCursor openForProgram(AppDatabase& database) {
    if (database.access() == AppDatabase::Access::ReadWrite)
        return database.openTable(UserSettings::TableName, true);
    const QString filePath = path();
    prepareFile(filePath, database);
    return openUserTable(filePath, SQLITE_OPEN_READWRITE);
}

TableCursor openForReading(AppDatabase& database) {
    const QString filePath = path();
    if (database.access() == AppDatabase::Access::ReadWrite || !QFileInfo::exists(filePath))
        return database.openTable(UserSettings::TableName, true);
    return openUserTable(filePath, SQLITE_OPEN_READONLY);
}

} // namespace UserSettingsFile
