#include "data/AppDatabase.h"

#include "data/DatabaseError.h"
#include "data/DatabaseKey.h"
#include "data/DatabasePassword.h"
#include "data/InstalledProgram.h"
#include "data/Sqlite.h"

#include <QFileInfo>

#include <memory>

namespace {

void requireReadableFile(const QString& filePath) {
    const QFileInfo file(filePath);
    if (!file.exists())
        throw DatabaseError(QStringLiteral("The database \"%1\" was not found.").arg(filePath));
    if (!file.isFile() || !file.isReadable())
        throw DatabaseError(QStringLiteral("The database \"%1\" cannot be read.").arg(filePath));
}

DatabaseError wrongPassword(const QString& filePath) {
    return DatabaseError(
        QStringLiteral("The database \"%1\" cannot be read: the password is wrong or the file "
                       "is not a Voltrix database.")
            .arg(filePath));
}

DatabaseError notVoltrixDatabase(const QString& filePath, const QString& why) {
    return DatabaseError(
        QStringLiteral("The database \"%1\" is not a Voltrix database: %2").arg(filePath, why));
}

// SQLCipher accepts any key; a wrong one shows only on the first read of the file. An empty
// file reads as a database without tables, which no table of the program's is found in.
void requireReadableWithKey(sqlite3* connection, const QString& filePath) {
    sqlite3_stmt* raw = nullptr;
    int result = sqlite3_prepare_v2(connection, "SELECT count(*) FROM sqlite_master WHERE type = 'table';",
                                    -1, &raw, nullptr);
    const SqliteStatement count(raw, sqlite3_finalize);
    if (result == SQLITE_OK)
        result = sqlite3_step(raw);
    if (result == SQLITE_NOTADB)
        throw wrongPassword(filePath);
    if (result != SQLITE_ROW)
        throw DatabaseError(QStringLiteral("The database \"%1\" cannot be read: %2.")
                                .arg(filePath, QString::fromUtf8(sqlite3_errmsg(connection))));
    if (sqlite3_column_int64(raw, 0) == 0)
        throw notVoltrixDatabase(filePath, QFileInfo(filePath).size() == 0
                                               ? QStringLiteral("the file is empty.")
                                               : QStringLiteral("it holds no tables."));
}

} // namespace

AppDatabase::AppDatabase(const QString& filePath, const QString& password, Access access)
    : m_filePath(QFileInfo(filePath).absoluteFilePath()), m_access(access) {
    requireReadableFile(m_filePath);

    sqlite3* raw = nullptr;
    // An absolute path without SQLITE_OPEN_URI is always taken as a plain file name.
    const int flags = access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    const int opened = sqlite3_open_v2(m_filePath.toUtf8().constData(), &raw, flags, nullptr);
    m_connection.reset(raw, sqlite3_close_v2);
    if (opened != SQLITE_OK)
        throw DatabaseError(
            QStringLiteral("The database \"%1\" cannot be opened: %2.")
                .arg(m_filePath, QString::fromUtf8(raw ? sqlite3_errmsg(raw) : sqlite3_errstr(opened))));

    // SQLCipher refuses an empty key at once instead of on the first read.
    if (!keyDatabaseConnection(raw, password.toUtf8()))
        throw wrongPassword(m_filePath);
    sqlite3_busy_timeout(raw, SqliteBusyTimeoutMilliseconds);
    requireReadableWithKey(raw, m_filePath);
}

AppDatabase::~AppDatabase() = default;

std::unique_ptr<AppDatabase> AppDatabase::openInFolder(const QString& programFolder) {
    const QString filePath = programFolder + QLatin1Char('/') + FileName;
    // A missing database is the more useful report when the password setting is missing too.
    requireReadableFile(filePath);
    return std::make_unique<AppDatabase>(filePath, databasePassword(programFolder),
                                         isInstalledProgram(programFolder) ? Access::ReadOnly
                                                                           : Access::ReadWrite);
}

TableCursor AppDatabase::openTable(const QString& table, bool shared) {
    // SQLite lets other connections read while the file is open; the plain and the shared
    // modes of the original data sources are the same here.
    Q_UNUSED(shared);
    return TableCursor(m_connection, m_filePath, table);
}
