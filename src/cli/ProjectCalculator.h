#pragma once

#include "cli/ProjectOutcome.h"
#include "core/CalculationChecks.h"
#include "files/ProjectFileReader.h"
#include "files/ProjectLoadRules.h"

#include <QLocale>
#include <QString>

class PowerCurveSource;

// One project file from the file to the texts: loaded as the data entry screen loads it, then
// the calculation flow that "Calculate Saving" runs.
class ProjectCalculator {
  public:
    ProjectCalculator(PowerCurveSource& curves, CalculationCaptions captions,
                      ProjectLoadRules::MethodNames methodNames, QLocale locale);

    ProjectOutcome calculate(const QString& filePath);

  private:
    PowerCurveSource& m_curves;
    CalculationCaptions m_captions;
    ProjectLoadRules::MethodNames m_methodNames;
    QLocale m_locale;
    ProjectFileReader m_reader;
};
