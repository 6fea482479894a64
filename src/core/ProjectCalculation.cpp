/*
 * Runs the checks first and stops at the first failure, leaving figures and texts at their
 * defaults. Otherwise it reads the curves, calculates and formats. An exception from the curve
 * source passes straight out.
 */
#include "core/ProjectCalculation.h"

#include "core/PowerCurveSource.h"
#include "core/SavingsCalculator.h"
#include "core/SavingsFormatter.h"

ProjectCalculation calculateProject(const ProjectRecord& record, const CalculationCaptions& captions,
                                    const PowerCurveColumnChoice& columns, PowerCurveSource& curves,
                                    const QLocale& locale) {
    ProjectCalculation outcome;
    outcome.failedCheck = runCalculationChecks(record, captions);
    if (outcome.failedCheck)
        return outcome;
    outcome.figures = CalculateSavings(record, curves.curvesFor(columns));
    outcome.texts = FormatSavingsResult(outcome.figures, record.currencyUnits, locale);
    return outcome;
}

QString rebateAfterCalculation(const QString& rebate) {
    // Only an empty rebate is replaced; any other text is kept as typed.
    return rebate.isEmpty() ? QStringLiteral("0") : rebate;
}
