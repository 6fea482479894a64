/*
 * Fills a default PowerCurveTable from the chosen pair of columns, one table row per cursor row
 * from the first. Both columns and the row count are checked before anything is read.
 */
#include "data/PowerCurveReader.h"

#include "core/LeadingNumber.h"
#include "data/DatabaseError.h"
#include "data/RowCountCheck.h"

namespace {

void requireColumn(const TableCursor& curves, const QString& column) {
    if (!curves.hasColumn(column))
        throw DatabaseError(
            QStringLiteral("The table \"%1\" has no power curve \"%2\".").arg(curves.tableName(), column));
}

} // namespace

PowerCurveTable readPowerCurveTable(TableCursor& curves, const PowerCurveColumnChoice& choice) {
    requireColumn(curves, choice.driveColumn());
    requireColumn(curves, choice.methodColumn());
    // The count needed is the size of a default PowerCurveTable, so the check follows any change
    // in that size.
    requireRows(curves, static_cast<int>(PowerCurveTable().size()));

    PowerCurveTable table;
    curves.moveFirst();
    for (PowerCurveRow& row : table) {
        row.driveCurveValue = leadingNumber(curves.field(choice.driveColumn()));
        row.altCurveValue = leadingNumber(curves.field(choice.methodColumn()));
        curves.moveNext();
    }
    return table;
}
