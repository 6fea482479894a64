/*
 * Serves power curve tables from one cursor over Flow_Data_Table, kept for the object's lifetime.
 * Each method and drive column pair is read once and then answered from a hash keyed by both
 * names.
 */
#include "data/DatabasePowerCurves.h"

#include "data/AppDatabase.h"
#include "data/PowerCurveReader.h"

DatabasePowerCurves::DatabasePowerCurves(AppDatabase& database)
    : m_cursor(database.openTable(PowerCurveTableName, true)) {}

PowerCurveTable DatabasePowerCurves::curvesFor(const PowerCurveColumnChoice& choice) {
    const QString key = choice.methodColumn() + u'\n' + choice.driveColumn();
    const auto known = m_read.constFind(key);
    if (known != m_read.constEnd())
        return *known;
    const PowerCurveTable table = readPowerCurveTable(m_cursor, choice);
    m_read.insert(key, table);
    return table;
}
