#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

struct sqlite3;

// A position in one table's rows, in the order in which they were stored. A field is read
// and written by column name. A written field reaches the file when the cursor next moves
// (moveFirst or moveNext); nothing is stored if it never moves again.
class TableCursor {
public:
    TableCursor(std::shared_ptr<sqlite3> connection, QString databasePath, QString table);

    void moveFirst();
    void moveNext(); // throws DatabaseError when already at the end
    bool atEnd() const;

    // The current row's field as text ("" for an empty field; numbers in their shortest
    // form with "." as the decimal point). Throws DatabaseError for a missing column or at the end.
    QString field(const QString& column) const;
    void setField(const QString& column, const QString& text);

    bool hasColumn(const QString& column) const;
    const QStringList& columnNames() const { return m_columns; }
    const QString& tableName() const { return m_table; }
    int rowCount() const { return static_cast<int>(m_rows.size()); }

private:
    struct Row {
        qint64 rowId = 0;
        std::vector<QVariant> values;
    };
    struct PendingWrite {
        int column = 0;
        QString text;
    };

    int columnIndex(const QString& column) const; // throws for a missing column
    void storePendingWrites();                    // throws DatabaseError when the write fails

    std::shared_ptr<sqlite3> m_connection;
    QString m_databasePath;
    QString m_table;
    QStringList m_columns;
    std::vector<Row> m_rows;
    int m_position = 0;
    std::vector<PendingWrite> m_pending;
};
