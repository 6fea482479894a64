/*
 * Throws DatabaseError naming the table, the rows it holds and the rows needed when it holds
 * fewer; exactly enough rows passes.
 */
#include "data/RowCountCheck.h"

#include "data/DatabaseError.h"

void requireRows(const TableCursor& cursor, int needed) {
    if (cursor.rowCount() < needed)
        throw DatabaseError(QStringLiteral("The table \"%1\" holds %2 rows, but %3 are needed.")
                                .arg(cursor.tableName())
                                .arg(cursor.rowCount())
                                .arg(needed));
}
