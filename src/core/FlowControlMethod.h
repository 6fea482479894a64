#pragma once

#include <QString>

// The present flow-control methods by their list index (1..7). Index -1 means nothing
// selected and index 0 the blank entry; neither names a method.
namespace FlowControlMethod {

inline constexpr int Count = 7;
inline constexpr int FirstPumpMethod = 5;

// The list's entry 0: five blanks, "no method".
inline const QString BlankEntry = QStringLiteral("     ");

bool isMethod(int index);
bool isFan(int index);

// The Flow_Data_Table column of the method's curve; also its English name. Empty outside 1..7.
QString methodColumn(int index);

// The Flow_Data_Table column of the drive curve that the method is compared with.
QString driveColumn(int index);

inline const QString FanDriveColumn = QStringLiteral("Fan - Inverter");
inline const QString PumpDriveColumn = QStringLiteral("Pump - Inverter");

} // namespace FlowControlMethod
