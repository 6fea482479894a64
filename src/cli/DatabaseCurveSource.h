#pragma once

#include "cli/CurveSource.h"
#include "data/AppDatabase.h"
#include "data/TableCursor.h"

#include <QHash>
#include <QString>

// Flow_Data_Table, read once per pair of columns: the table does not change during a run.
class DatabaseCurveSource : public CurveSource {
  public:
    explicit DatabaseCurveSource(AppDatabase& database);

    PowerCurveTable curvesFor(const PowerCurveColumnChoice& choice) override;

  private:
    TableCursor m_cursor;
    QHash<QString, PowerCurveTable> m_read;
};
