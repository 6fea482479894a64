#pragma once

#include "core/FlowControlMethod.h"
#include "core/ProjectRecord.h"

#include <QString>

#include <array>

// What a load does with the fields it read, step by step, so that a window can put them into
// its controls in the file's order and stop at the first error, and a headless caller can
// take the whole result at once.
namespace ProjectLoadRules {

// The seven method names of the list in the language in use (list entries 1..7).
using MethodNames = std::array<QString, FlowControlMethod::Count>;

// Throws ProjectFileError naming LblPowerUnits when the text is not "kW" or "Hp" exactly.
void checkPowerUnits(const QString& powerUnits, const QString& filePath);

// Throws ProjectFileError naming LblCurrancyUnits when the text is not one of the six symbols.
void checkCurrency(const QString& currency, const QString& filePath);

// The list entry the load selects: the stored index when it names a method, else the
// blank entry (index 0).
int methodEntryIndex(int storedIndex);

// An hour entry stored empty is shown as "0"; any other text as it is.
QString hourEntryText(const QString& storedText);

// The record as the screen holds it after a load: units checked (power units first), the
// method entry selected by index with its name in the language in use, empty hour entries
// "0", the total as stored.
ProjectRecord recordAsLoaded(ProjectRecord stored, const MethodNames& methodNames, const QString& filePath);

} // namespace ProjectLoadRules
