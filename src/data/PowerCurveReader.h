#pragma once

#include "core/PowerCurveColumnChoice.h"
#include "core/PowerCurveTable.h"
#include "data/TableCursor.h"

// Reads the 11 rows of the chosen columns from the first row of Flow_Data_Table, each value
// by the leading-number rule. Throws DatabaseError, naming the table or column, when a column
// is missing or the table has fewer than 11 rows, so that no calculation runs on bad curves.
PowerCurveTable readPowerCurveTable(TableCursor& curves, const PowerCurveColumnChoice& choice);

inline const QString PowerCurveTableName = QStringLiteral("Flow_Data_Table");
