#pragma once

#include "core/PowerCurveColumnChoice.h"
#include "core/PowerCurveTable.h"

// Where a calculation's power curves come from: the application database or a CSV file.
class CurveSource {
  public:
    virtual ~CurveSource() = default;

    // The 11 rows of the chosen columns; throws (DatabaseError, CalcError) naming what is missing.
    virtual PowerCurveTable curvesFor(const PowerCurveColumnChoice& choice) = 0;
};
