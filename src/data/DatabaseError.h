#pragma once

#include <QString>

#include <stdexcept>

// A fault of the application database: a missing or unreadable file, a wrong password, a
// missing table or column, a cursor moved on from the end, too few rows, a failed write.
// The message names the file, table or column, never the password, and can be shown as is.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message);
    QString message() const { return m_message; }

private:
    QString m_message;
};
