/*
 * Maps a flow-control list index to the Flow_Data_Table columns a calculation reads. Indexes 1..4
 * are fan methods paired with the fan inverter curve, and 5..7 are pump methods paired with the
 * pump inverter curve. Any other index gives empty texts.
 */
#include "core/FlowControlMethod.h"

#include <array>

namespace FlowControlMethod {

namespace {
// Entry k-1 holds method k, so this order must follow the list's order.
const std::array<QString, Count> MethodColumns{
    QStringLiteral("Fan - Hydraulic Coupling"),  QStringLiteral("Fan - Blade Pitch"),
    QStringLiteral("Fan - Inlet Vane"),          QStringLiteral("Fan - Outlet Damper"),
    QStringLiteral("Pump - Cyclic Valve"),       QStringLiteral("Pump - Throttling"),
    QStringLiteral("Pump - Recirculation Valve")};
}

bool isMethod(int index) {
    return index >= 1 && index <= Count;
}

bool isFan(int index) {
    return index >= 1 && index < FirstPumpMethod;
}

QString methodColumn(int index) {
    return isMethod(index) ? MethodColumns[index - 1] : QString();
}

QString driveColumn(int index) {
    if (!isMethod(index))
        return {};
    return isFan(index) ? FanDriveColumn : PumpDriveColumn;
}

} // namespace FlowControlMethod
