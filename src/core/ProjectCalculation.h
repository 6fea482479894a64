#pragma once

#include "core/CalculationChecks.h"
#include "core/PowerCurveColumnChoice.h"
#include "core/ProjectRecord.h"
#include "core/SavingsResult.h"

#include <QLocale>

#include <optional>

class PowerCurveSource;

// What "&Calculate Saving" makes of a project: the first check that failed, or the figures
// and their display texts.
struct ProjectCalculation {
    std::optional<FailedCheck> failedCheck;
    SavingsResult figures;
    SavingsTexts texts;

    bool calculated() const { return !failedCheck; }
};

// The one calculation flow of the program and of voltrix-calc: the six checks, then the
// curves of the chosen columns, the figures, and their texts in the regional settings.
// A curve source that cannot deliver throws its own error; nothing is calculated then.
ProjectCalculation calculateProject(const ProjectRecord& record, const CalculationCaptions& captions,
                                    const PowerCurveColumnChoice& columns, PowerCurveSource& curves,
                                    const QLocale& locale);

// The utility rebate as the data entry screen shows it after "&Calculate Saving", passed or not:
// an empty rebate reads "0".
QString rebateAfterCalculation(const QString& rebate);
