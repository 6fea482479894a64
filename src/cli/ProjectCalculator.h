#pragma once

#include "cli/CurveSource.h"
#include "cli/ProjectOutcome.h"
#include "core/CalculationChecks.h"
#include "files/ProjectFileReader.h"
#include "files/ProjectLoadRules.h"

#include <QLocale>
#include <QString>

// One project file from the file to the texts, the way the data entry screen loads it and
// "Calculate Saving" works on it: load, listed units, the six checks, the method's curves,
// the calculation and its texts.
class ProjectCalculator {
  public:
    ProjectCalculator(CurveSource& curves, CalculationCaptions captions,
                      ProjectLoadRules::MethodNames methodNames, QLocale locale);

    ProjectOutcome calculate(const QString& filePath);

  private:
    CurveSource& m_curves;
    CalculationCaptions m_captions;
    ProjectLoadRules::MethodNames m_methodNames;
    QLocale m_locale;
    ProjectFileReader m_reader;
};
