#pragma once

#include "core/ProjectRecord.h"

#include <QString>

// The shape of a project file: 13 lines, each led by a quoted 21-character key made of the
// field's label control name, then the field's values; 37 fields in all.
namespace ProjectFileLayout {

inline constexpr int FieldCount = 37;
inline constexpr int KeyLength = 21;
inline constexpr int ColonColumn = 19; // the label name is padded with blanks up to here

// The largest project file that is read or written. A file saved from the screen is under
// 1 KB (its longest texts take 60 typed characters); 64 KiB leaves room for files edited by
// hand with long texts, while a device, an endless or a huge file is refused before it is
// read whole, and no message or field ever has to carry megabytes.
inline constexpr qint64 MaxFileSize = 64 * 1024;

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
