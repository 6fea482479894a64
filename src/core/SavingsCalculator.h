#pragma once

#include "core/PowerCurveTable.h"
#include "core/ProjectRecord.h"
#include "core/SavingsResult.h"

#include <QStringView>

// Kilowatts per unit of load power: 0.7457 in single precision for the exact text "Hp",
// 1 for anything else.
float powerUnitFactor(QStringView powerUnits);

// The energy-rate text with its last comma made a point ("0,12" is read as 0.12).
QString rateText(const QString& energyRate);

// A money figure as the later figures use it: rounded to 15 significant digits.
double heldValue(double money);

// The energy sums over the duty cycle and the eight figures derived from them.
SavingsResult CalculateSavings(const ProjectRecord& record, const PowerCurveTable& curves);
