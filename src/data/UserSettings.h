#pragma once

#include "core/UnitLists.h"
#include "data/TableCursor.h"

#include <QString>
#include <QStringList>

// The three settings rows of User_Settings (column "Value"): language, power units,
// currency symbol. Restored in three pieces at fixed points of the start-up, each going
// on from where the previous one left the cursor, and saved all together at shutdown.
namespace UserSettings {

// Row 1, with the freshly opened cursor standing on it.
QString restoreLanguage(TableCursor& settings);

// moveNext, then row 2; a value other than "kW" or "Hp" falls back to "kW".
QString restorePowerUnits(TableCursor& settings);

// moveNext, then row 3 by the currency rule: every entry is compared, case-sensitively; the
// stored value when one matched, "$" otherwise.
QString restoreCurrency(TableCursor& settings, const QStringList& currencyEntries = UnitLists::CurrencyEntries);

// moveFirst, row 1, moveNext, row 2, moveNext, row 3, moveFirst. Throws DatabaseError when
// the file cannot be written (a read-only folder, a copy of the program holding a lock).
void save(TableCursor& settings, const QString& language, const QString& powerUnits, const QString& currency);

} // namespace UserSettings
