#pragma once

#include "core/UnitLists.h"
#include "data/TableCursor.h"

#include <QString>
#include <QStringList>

// The three settings rows of User_Settings (column "Value"): language, power units,
// currency symbol. Read together when the program starts, each row going on from where the
// previous one left the cursor, and saved together when it ends.
namespace UserSettings {

// The user's three choices as the windows show them.
struct Choices {
    QString language;
    QString powerUnits;
    QString currency;
};

inline const QString TableName = QStringLiteral("User_Settings");

// The three rows by the rules below, from the freshly opened cursor on row 1.
Choices restore(TableCursor& settings);

// Row 1, with the freshly opened cursor standing on it.
QString restoreLanguage(TableCursor& settings);

// moveNext, then row 2; a value other than "kW" or "Hp" falls back to "kW".
QString restorePowerUnits(TableCursor& settings);

// moveNext, then row 3 by the currency rule: every entry is compared, case-sensitively; the
// stored value when one matched, "$" otherwise.
QString restoreCurrency(TableCursor& settings,
                        const QStringList& currencyEntries = UnitLists::CurrencyEntries);

// moveFirst, row 1, moveNext, row 2, moveNext, row 3, moveFirst. Throws DatabaseError when
// the file cannot be written (a read-only folder, a copy of the program holding a lock).
void save(TableCursor& settings, const Choices& choices);

} // namespace UserSettings
