#pragma once

#include "core/PowerCurveSource.h"

#include <QHash>
#include <QString>

#include <array>

// Power curves from a CSV file: a header row naming columns as in Flow_Data_Table (any order,
// other columns ignored), then 11 rows for flow 0% to 100%, numbers with "." as the decimal
// point. The whole file is checked when it is read, so that a malformed file stops the run
// before any project is calculated.
class CsvCurveFile : public PowerCurveSource {
  public:
    explicit CsvCurveFile(const QString& filePath); // throws CalcError

    // Throws CalcError when the file has no column for the chosen method or drive.
    PowerCurveTable curvesFor(const PowerCurveColumnChoice& choice) override;

  private:
    using Column = std::array<double, HourEntryCount>;
    const Column& column(const QString& name) const;

    QString m_filePath;
    QHash<QString, Column> m_columns;
};
