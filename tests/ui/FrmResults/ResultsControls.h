#pragma once

#include "common/TextFit.h"

#include <QColor>
#include <QString>
#include <QStringList>

// The results screen's controls by kind, and whether a text fits the control that shows it.
namespace ResultsControls {

inline const QColor LightGrey(224, 224, 224);

inline const QStringList MoneyLabels{"lblDriveDailycostValue",  "lblAltDailycostValue",
                                     "lblDriveYearlycostValue", "lblAltYearlycostValue",
                                     "LblDailySavingValue",     "LblYearlySavingValue"};
inline const QStringList PaybackLabels{"LblPaybackDaysValue", "LblPaybackYearsValue"};
inline const QStringList GreyHeadings{"LblDriveCol", "LblAltMethodCol", "LblPaybackDays", "LblPaybackYears"};
inline const QStringList RowHeadings{"LblDailyCost", "LblYearlyCost", "LblDailySaving", "LblYearlySaving"};

// Whether a text fits its control.
using TextFit::describe;
using TextFit::fits;
using TextFit::labelHolds;

} // namespace ResultsControls
