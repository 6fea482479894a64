/*
 * Reads and writes the three User_Settings rows through one cursor whose position carries over
 * from call to call. The language is read where the cursor stands, and each later value is read
 * after one moveNext. A power unit or currency that is not listed falls back to a default.
 */
#include "data/UserSettings.h"

#include "data/RowCountCheck.h"

namespace UserSettings {

namespace {

const QString ValueColumn = QStringLiteral("Value");
constexpr int SettingsRowCount = 3;
const QString FallbackCurrency = QStringLiteral("$");

} // namespace

QString restoreLanguage(TableCursor& settings) {
    requireRows(settings, SettingsRowCount);
    // There is no move here, so the cursor must still stand on row 1 when this is called.
    return settings.field(ValueColumn);
}

QString restorePowerUnits(TableCursor& settings) {
    requireRows(settings, SettingsRowCount);
    settings.moveNext();
    const QString stored = settings.field(ValueColumn);
    // The list accepts only its own entries; anything else would leave no unit chosen.
    return UnitLists::PowerUnitEntries.contains(stored) ? stored : UnitLists::PowerUnitEntries.first();
}

QString restoreCurrency(TableCursor& settings, const QStringList& currencyEntries) {
    requireRows(settings, SettingsRowCount);
    settings.moveNext();
    const QString stored = settings.field(ValueColumn);
    bool listed = false;
    // Every entry is compared, so a duplicate in the list changes nothing.
    for (const QString& entry : currencyEntries)
        if (entry == stored)
            listed = true;
    return listed ? stored : FallbackCurrency;
}

Choices restore(TableCursor& settings) {
    Choices choices;
    choices.language = restoreLanguage(settings);
    choices.powerUnits = restorePowerUnits(settings);
    // The order language, power units, currency is required, because each restore after the first
    // moves one row on from where the previous one left the cursor.
    choices.currency = restoreCurrency(settings);
    return choices;
}

void save(TableCursor& settings, const Choices& choices) {
    requireRows(settings, SettingsRowCount);
    settings.moveFirst();
    settings.setField(ValueColumn, choices.language);
    settings.moveNext();
    settings.setField(ValueColumn, choices.powerUnits);
    settings.moveNext();
    settings.setField(ValueColumn, choices.currency);
    // The last row reaches the file only with this move.
    settings.moveFirst();
}

} // namespace UserSettings
