/*
 * Runs six entry checks in a fixed order and stops at the first that fails. It returns the check's
 * number, a message built from the translated caption, and the control to focus. The first five
 * test a field's text as typed; the sixth tests the leading value of the hour total.
 */
#include "core/CalculationChecks.h"

#include "core/FlowControlMethod.h"
#include "core/LeadingNumber.h"

namespace {

// Only the exact texts "" and "0" count; "00", " 0" and "0.0" pass.
bool emptyOrZero(const QString& text) {
    return text.isEmpty() || text == u"0";
}

FailedCheck failed(int number, const QString& caption, const char* suffix, const char* focusControl) {
    return {number, QStringLiteral("! ") + caption + QLatin1String(suffix), QLatin1String(focusControl)};
}

} // namespace

std::optional<FailedCheck> runCalculationChecks(const ProjectRecord& record,
                                                const CalculationCaptions& captions) {
    if (emptyOrZero(record.energyRate))
        return failed(1, captions.energyRate, " = 0", "TxtEnergyRate");
    if (emptyOrZero(record.loadPower))
        return failed(2, captions.loadPower, " = 0", "TxtLoadPower");
    // The flow-control choice fails when empty or when it is the list's blank entry, and its
    // message ends in " = Null".
    if (record.flowControl.text.isEmpty() || record.flowControl.text == FlowControlMethod::BlankEntry)
        return failed(3, captions.flowControl, " = Null", "CboFlowControl");
    if (emptyOrZero(record.operation))
        return failed(4, captions.operation, " = 0", "TxtOperation");
    if (emptyOrZero(record.inverterCost))
        return failed(5, captions.inverterCost, " = 0", "TxtInverterCost");
    // The total is read as a number, so "24.0" passes; the focus goes to the first hour entry.
    if (leadingNumber(record.totalHours) != 24.0)
        return failed(6, captions.totalHours, " <> 24", "TxtHourEntry_0");
    return std::nullopt;
}
