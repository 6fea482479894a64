/*
 * Applies a list selection to the stored column pair, taking the method table's columns for 1..7
 * and refusing the five-blank entry.
 */
#include "core/PowerCurveColumnChoice.h"

#include "core/FlowControlMethod.h"

bool PowerCurveColumnChoice::select(int index, QStringView entryText) {
    if (entryText == FlowControlMethod::BlankEntry)
        return false;
    if (FlowControlMethod::isMethod(index)) {
        m_methodColumn = FlowControlMethod::methodColumn(index);
        m_driveColumn = FlowControlMethod::driveColumn(index);
    }
    return true;
}
