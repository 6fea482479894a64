/*
 * Loads a whole table into memory when the cursor is made, then steps through the rows, reads
 * fields as text and changes fields of the current row. Changes go into the in-memory row at once
 * and collect as pending writes. They reach the database as a single UPDATE by rowid only when the
 * cursor moves on or back to the first row. Column names match exactly first, then regardless of
 * letter case.
 */
#include "data/TableCursor.h"

#include "core/DecimalText.h"
#include "core/QuotedText.h"
#include "data/DatabaseError.h"
#include "data/SqlIdentifier.h"
#include "data/Sqlite.h"

#include <utility>

namespace {

using Statement = SqliteStatement;

// result carries SQLite's code back to the caller; the returned guard finalizes the statement.
Statement prepare(sqlite3* connection, const QByteArray& sql, int& result) {
    sqlite3_stmt* raw = nullptr;
    result = sqlite3_prepare_v2(connection, sql.constData(), static_cast<int>(sql.size()), &raw, nullptr);
    return Statement(raw, sqlite3_finalize);
}

QVariant fieldValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
        // Integers are kept as qint64 so that fieldText prints them without a decimal part.
        return QVariant::fromValue<qint64>(sqlite3_column_int64(row, column));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(row, column));
    case SQLITE_NULL:
        // NULL becomes an invalid QVariant, which fieldText turns into empty text.
        return QVariant();
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
        // The length comes from sqlite3_column_bytes, called after the text call, so a zero byte
        // inside the text does not cut it short.
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(row, column)));
    }
    default: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
        return QVariant(QString::fromUtf8(bytes, sqlite3_column_bytes(row, column)));
    }
    }
}

// Numbers read back as the numbers they were written with, whatever the regional settings.
QString fieldText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    case QMetaType::Double:
        return DecimalText::shortest(value.toDouble());
    default:
        return value.toString();
    }
}

// Exact first; otherwise by the database's own rule, which ignores case in column names.
int findColumn(const QStringList& columns, const QString& column) {
    // For example, with columns "Country" and "country", a request for "country" finds the second
    // and a request for "COUNTRY" finds the first.
    const int exact = static_cast<int>(columns.indexOf(column));
    if (exact >= 0)
        return exact;
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(column, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

TableCursor::TableCursor(std::shared_ptr<sqlite3> connection, QString databasePath, QString table)
    : m_connection(std::move(connection)), m_databasePath(std::move(databasePath)),
      m_table(std::move(table)) {
    // Rowid order is the order in which the rows were stored; nothing else orders them.
    const QByteArray sql = "SELECT rowid, * FROM " + quotedSqlIdentifier(m_table) + " ORDER BY rowid";
    int result = SQLITE_OK;
    const Statement rows = prepare(m_connection.get(), sql, result);
    // A missing table fails here, when the SELECT is prepared.
    if (result != SQLITE_OK)
        throw DatabaseError(
            QStringLiteral("The table \"%1\" cannot be read from the database \"%2\": %3.")
                .arg(m_table, m_databasePath, QString::fromUtf8(sqlite3_errmsg(m_connection.get()))));

    const int fieldCount = sqlite3_column_count(rows.get());
    // Column 0 is the selected rowid, so the table's columns start at 1, and m_columns and each
    // row's values share the same indices.
    for (int column = 1; column < fieldCount; ++column)
        m_columns.append(QString::fromUtf8(sqlite3_column_name(rows.get(), column)));

    // Every row is read now; later moves only change m_position, so changes made through other
    // connections are not seen.
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        Row row;
        row.rowId = sqlite3_column_int64(rows.get(), 0);
        row.values.reserve(m_columns.size());
        for (int column = 1; column < fieldCount; ++column)
            row.values.push_back(fieldValue(rows.get(), column));
        m_rows.push_back(std::move(row));
    }
    // Stopping on an error instead of SQLITE_DONE throws, so a cursor never holds part of a table.
    if (result != SQLITE_DONE)
        throw DatabaseError(
            QStringLiteral("The table \"%1\" cannot be read from the database \"%2\": %3.")
                .arg(m_table, m_databasePath, QString::fromUtf8(sqlite3_errmsg(m_connection.get()))));
}

void TableCursor::moveFirst() {
    // Pending writes belong to the current row, so they are stored before the position changes; a
    // store that fails throws and leaves the position as it was.
    storePendingWrites();
    m_position = 0;
}

void TableCursor::moveNext() {
    // Moving from the last row is allowed and reaches the end; only moving on from the end throws.
    if (atEnd())
        throw DatabaseError(QStringLiteral("The table \"%1\" has no row after its last one.").arg(m_table));
    storePendingWrites();
    ++m_position;
}

bool TableCursor::atEnd() const {
    return m_position >= rowCount();
}

QString TableCursor::field(const QString& column) const {
    // The column is checked before the row, so a wrong name is reported even at the end of the
    // table.
    const int index = columnIndex(column);
    if (atEnd())
        throw DatabaseError(QStringLiteral("The table \"%1\" has no current row to read \"%2\" from.")
                                .arg(m_table, QuotedText::excerpt(column)));
    return fieldText(m_rows[m_position].values[index]);
}

void TableCursor::setField(const QString& column, const QString& text) {
    const int index = columnIndex(column);
    if (atEnd())
        throw DatabaseError(QStringLiteral("The table \"%1\" has no current row to write \"%2\" into.")
                                .arg(m_table, QuotedText::excerpt(column)));
    // The in-memory value becomes text at once, so field returns the new text before it is stored.
    m_rows[m_position].values[index] = text;
    // Writing the same column again replaces its pending text instead of adding a second
    // assignment.
    for (PendingWrite& pending : m_pending) {
        if (pending.column == index) {
            pending.text = text;
            return;
        }
    }
    m_pending.push_back({index, text});
}

bool TableCursor::hasColumn(const QString& column) const {
    return findColumn(m_columns, column) >= 0;
}

int TableCursor::columnIndex(const QString& column) const {
    const int index = findColumn(m_columns, column);
    if (index < 0)
        throw DatabaseError(QStringLiteral("The table \"%1\" has no column \"%2\".")
                                .arg(m_table, QuotedText::excerpt(column)));
    return index;
}

void TableCursor::storePendingWrites() {
    if (m_pending.empty())
        return;

    // One statement for the row, so that its fields are stored together or not at all. The
    // columns are the table's own names; the texts go in as bound values.
    QByteArray sql = "UPDATE " + quotedSqlIdentifier(m_table) + " SET ";
    for (std::size_t i = 0; i < m_pending.size(); ++i) {
        if (i > 0)
            sql += ", ";
        // The assignments follow the order in which each column was first written, which is also
        // the order of the values bound below.
        sql += quotedSqlIdentifier(m_columns[m_pending[i].column]) + " = ?";
    }
    sql += " WHERE rowid = ?";

    sqlite3* connection = m_connection.get();
    int result = SQLITE_OK;
    const Statement update = prepare(connection, sql, result);
    if (result == SQLITE_OK) {
        int parameter = 1;
        for (const PendingWrite& pending : m_pending) {
            const QByteArray text = pending.text.toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the text, because the QByteArray goes away at the
            // end of each pass.
            sqlite3_bind_text(update.get(), parameter++, text.constData(), static_cast<int>(text.size()),
                              SQLITE_TRANSIENT);
        }
        // The rowid takes the last parameter, the one after all the column texts.
        sqlite3_bind_int64(update.get(), parameter, m_rows[m_position].rowId);
        result = sqlite3_step(update.get());
    }
    // A failed write keeps the cursor where it is, with the changes still pending.
    if (result != SQLITE_DONE)
        throw DatabaseError(QStringLiteral("The table \"%1\" cannot be written to the database \"%2\": %3.")
                                .arg(m_table, m_databasePath, QString::fromUtf8(sqlite3_errmsg(connection))));
    m_pending.clear();
}
