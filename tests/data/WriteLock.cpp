/*
 * Opens a second read-write SQLite connection to a fixture database, keys it with the password and
 * starts an IMMEDIATE transaction, which takes the write lock; the destructor rolls back and
 * closes the connection.
 */
#include "WriteLock.h"

#include "data/DatabaseKey.h"
#include "data/Sqlite.h"

WriteLock::WriteLock(const QString& filePath, const QString& password) {
    if (sqlite3_open_v2(filePath.toUtf8().constData(), &m_connection, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK ||
        !keyDatabaseConnection(m_connection, password.toUtf8()) ||
        sqlite3_exec(m_connection, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        qFatal("cannot take the write lock of a fixture database: %s", sqlite3_errmsg(m_connection));
}

WriteLock::~WriteLock() {
    sqlite3_exec(m_connection, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(m_connection);
}
