#pragma once

#include "core/ProjectRecord.h"

#include <QString>

// The shape of a project file: 13 lines, each led by a quoted 21-character key made of the
// field's label control name, then the field's values; 37 fields in all.
namespace ProjectFileLayout {

inline constexpr int FieldCount = 37;
inline constexpr int KeyLength = 21;
inline constexpr int ColonColumn = 19; // the label name is padded with blanks up to here

// Numbers (from 1, keys counted) of the fields that the load looks at on their own.
inline constexpr int PowerUnitsField = 8;
inline constexpr int CurrencyField = 10;
inline constexpr int MethodIndexField = 17;

inline const QString ProjectNameLabel = QStringLiteral("LblProjectName");
inline const QString ProjectEngineerLabel = QStringLiteral("LblProjectEngineer");
inline const QString ProjectDateLabel = QStringLiteral("LblProjectDate");
inline const QString PowerUnitsLabel = QStringLiteral("LblPowerUnits");
inline const QString CurrencyLabel = QStringLiteral("LblCurrancyUnits");
inline const QString EnergyRateLabel = QStringLiteral("LblEnergyRate");
inline const QString LoadPowerLabel = QStringLiteral("LblLoadPower");
inline const QString FlowControlLabel = QStringLiteral("LblFlowControl");
inline const QString OperationLabel = QStringLiteral("LblOperation");
inline const QString InverterCostLabel = QStringLiteral("LblInverterCost");
inline const QString UtilityRebateLabel = QStringLiteral("LblUtilityRebate");
inline const QString FlowLabel = QStringLiteral("LblFlow"); // the key of the hour entries' line
inline const QString TotalHoursLabel = QStringLiteral("LblTotalHours");

// "LblProjectName     : "
QString key(const QString& labelName);

// The label of hour entry `index` ("LblFlowValue_3", captioned "30%"), which names the entry
// in a message; the line itself is keyed by LblFlow.
QString hourEntryLabel(int index);

} // namespace ProjectFileLayout
