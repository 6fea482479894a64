#pragma once

#include "data/TableCursor.h"

#include <QString>

#include <memory>

struct sqlite3;

// The application database "Voltrix Database.mdb" beside the program: a SQLCipher file
// opened once with the password of the settings. All cursors share its one connection.
class AppDatabase {
  public:
    static inline const QString FileName = QStringLiteral("Voltrix Database.mdb");

    // ReadOnly: the file is never changed, whoever runs the program (also root).
    enum class Access { ReadWrite, ReadOnly };

    // Opens the file; throws DatabaseError when it is missing, unreadable or the password is wrong.
    AppDatabase(const QString& filePath, const QString& password, Access access = Access::ReadWrite);
    ~AppDatabase();
    AppDatabase(const AppDatabase&) = delete;
    AppDatabase& operator=(const AppDatabase&) = delete;

    // Opens "<programFolder>/Voltrix Database.mdb" with the password of DatabasePassword;
    // read-only when the program is installed for every user (InstalledProgram).
    static std::unique_ptr<AppDatabase> openInFolder(const QString& programFolder);

    // A cursor over the whole table in stored order, on its first row (at the end when the
    // table is empty). `shared` names the sharing mode of the original data source; all
    // cursors share the one connection. Throws DatabaseError for a missing table.
    TableCursor openTable(const QString& table, bool shared);

    const QString& filePath() const { return m_filePath; }
    Access access() const { return m_access; }

  private:
    QString m_filePath;
    Access m_access;
    std::shared_ptr<sqlite3> m_connection;
};
