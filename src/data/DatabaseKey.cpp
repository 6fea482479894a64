#include "data/DatabaseKey.h"

#include "data/Sqlite.h"

bool keyDatabaseConnection(sqlite3* connection, const QByteArray& password) {
    if (sqlite3_key(connection, password.constData(), static_cast<int>(password.size())) != SQLITE_OK)
        return false;
    // Takes effect on the first read, when SQLCipher derives the key.
    const QByteArray rounds = "PRAGMA kdf_iter = " + QByteArray::number(DatabaseKeyDerivationRounds);
    return sqlite3_exec(connection, rounds.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}
