#pragma once

#include "data/TableCursor.h"

// Positional readers rely on the rows their meaning is given by; a shorter table is reported
// before the cursor moves, so that nothing half-read is used.
void requireRows(const TableCursor& cursor, int needed);
