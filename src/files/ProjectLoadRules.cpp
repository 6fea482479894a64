/*
 * Turns the fields a reader took from a project file into what the screen holds after a load.
 * checkPowerUnits and checkCurrency compare a text with a fixed list and throw UnlistedValue,
 * naming the field's label and number. methodEntryIndex and hourEntryText map stored values to
 * shown ones. recordAsLoaded runs these steps in order, so a bad power unit is reported before a
 * bad currency.
 */
#include "files/ProjectLoadRules.h"

#include "core/QuotedText.h"
#include "core/UnitLists.h"
#include "files/ProjectFileError.h"
#include "files/ProjectFileLayout.h"

namespace ProjectLoadRules {

namespace {

void checkListed(const QString& text, const QStringList& entries, const QString& label, int fieldNumber,
                 const QString& what, const QString& filePath) {
    // The match is exact and case-sensitive; the text is not trimmed first.
    if (entries.contains(text))
        return;
    // The message is split: the second part lists every allowed entry, joined by ", ", in
    // parentheses.
    throw ProjectFileError(ProjectFileError::Kind::UnlistedValue, filePath, label,
                           QStringLiteral("Cannot load \"%1\": the %2 \"%3\" (field %4) is not an entry of ")
                               .arg(filePath, what, QuotedText::excerpt(text), QString::number(fieldNumber)),
                           QStringLiteral(" (%1).").arg(entries.join(QStringLiteral(", "))));
}

} // namespace

void checkPowerUnits(const QString& powerUnits, const QString& filePath) {
    checkListed(powerUnits, UnitLists::PowerUnitEntries, ProjectFileLayout::PowerUnitsLabel,
                ProjectFileLayout::PowerUnitsField, QStringLiteral("power unit"), filePath);
}

void checkCurrency(const QString& currency, const QString& filePath) {
    checkListed(currency, UnitLists::CurrencyEntries, ProjectFileLayout::CurrencyLabel,
                ProjectFileLayout::CurrencyField, QStringLiteral("currency"), filePath);
}

int methodEntryIndex(int storedIndex) {
    // Any index that isMethod rejects selects 0, the blank entry, and never throws.
    return FlowControlMethod::isMethod(storedIndex) ? storedIndex : 0;
}

QString hourEntryText(const QString& storedText) {
    return storedText.isEmpty() ? QStringLiteral("0") : storedText;
}

ProjectRecord recordAsLoaded(ProjectRecord stored, const MethodNames& methodNames, const QString& filePath) {
    checkPowerUnits(stored.powerUnits, filePath);
    checkCurrency(stored.currencyUnits, filePath);
    const int entry = methodEntryIndex(stored.flowControl.index);
    // The stored method text is dropped. Methods count from 1 in the list, so the name is
    // methodNames[entry - 1]; for example, stored index 3 takes methodNames[2].
    stored.flowControl = {entry, entry == 0 ? FlowControlMethod::BlankEntry : methodNames[entry - 1]};
    // Only the hour entries are filled in; totalHours keeps the stored text, even when it is
    // empty.
    for (QString& hours : stored.hourEntries)
        hours = hourEntryText(hours);
    return stored;
}

} // namespace ProjectLoadRules
