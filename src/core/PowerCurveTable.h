#pragma once

#include "core/ProjectRecord.h"

#include <array>

// One flow step of the curves, in percent of rated power.
struct PowerCurveRow {
    double driveCurveValue = 0.0;
    double altCurveValue = 0.0;
};

// The curves one calculation reads: row k is flow 10·k percent, paired with HourEntry k.
using PowerCurveTable = std::array<PowerCurveRow, HourEntryCount>;
