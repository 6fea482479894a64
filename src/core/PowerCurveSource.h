#pragma once

#include "core/PowerCurveColumnChoice.h"
#include "core/PowerCurveTable.h"

// Where a calculation's power curves come from: the application database, or a curve file
// given to voltrix-calc.
class PowerCurveSource {
  public:
    virtual ~PowerCurveSource() = default;

    // The 11 rows of the chosen columns. Throws the source's own error (DatabaseError, a
    // curve file's error) naming what is missing, so that nothing is calculated on bad curves.
    virtual PowerCurveTable curvesFor(const PowerCurveColumnChoice& choice) = 0;
};
