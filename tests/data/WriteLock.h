#pragma once

#include <QString>

struct sqlite3;

// Another copy of the program in the middle of a write: a second connection that holds the
// database's write lock until it is destroyed.
class WriteLock {
  public:
    WriteLock(const QString& filePath, const QString& password);
    ~WriteLock();
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

  private:
    sqlite3* m_connection = nullptr;
};
