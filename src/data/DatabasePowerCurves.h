#pragma once

#include "core/PowerCurveSource.h"
#include "data/TableCursor.h"

#include <QHash>
#include <QString>

class AppDatabase;

// Flow_Data_Table as the calculation reads it: the chosen pair of columns from the first row.
// The table does not change while the program runs, so each pair is read once.
class DatabasePowerCurves : public PowerCurveSource {
  public:
    explicit DatabasePowerCurves(AppDatabase& database);

    PowerCurveTable curvesFor(const PowerCurveColumnChoice& choice) override;

  private:
    TableCursor m_cursor;
    QHash<QString, PowerCurveTable> m_read;
};
