/*
 * Works out what the duty-cycle editor shows when an hour entry changes: the running total, the
 * entry's bar and whether the total is exactly 24. validateHourEntry ties these together. It
 * checks the typed characters, sums all entries through totalText, and falls back to the previous
 * text when the total would pass 24.
 */
#include "core/DutyCycle.h"

#include "core/DecimalText.h"
#include "core/LeadingNumber.h"
#include "core/NumericTextCheck.h"

namespace DutyCycle {

BarGeometry barFor(QStringView hourText) {
    // Example: 12 hours gives 12 × 3855 / 24 = 1927.5 twips and a top of 4575 − 1927.5 = 2647.5; 0
    // hours is raised to 30.
    double height = leadingNumber(hourText) * BarFullHeight / FullDay;
    if (height < BarMinHeight)
        height = BarMinHeight;
    return {BarBottom - height, height};
}

QString totalText(const HourTexts& entries) {
    QString total = QStringLiteral("0");
    for (const QString& entry : entries)
        total = DecimalText::withSignificantDigits(leadingNumber(total) + leadingNumber(entry), 15);
    return total;
}

bool totalMatchesFullDay(QStringView text) {
    return leadingNumber(text) == FullDay;
}

QString textOnFocus(QStringView entryText) {
    return leadingNumber(entryText) == 0.0 ? QString() : entryText.toString();
}

HourEntryVerdict validateHourEntry(const HourTexts& entries, int index, const QString& previousHourText) {
    HourEntryVerdict verdict;
    HourTexts texts = entries;
    // A wrong character leaves the bar and colour unset, so the caller redraws neither.
    if (CheckNumericText(texts[index], CheckMode::DecimalNumber) == NumericTextVerdict::EntryInvalid) {
        verdict.accepted = false;
        verdict.entryText = texts[index];
        verdict.totalText = QStringLiteral("0");
        return verdict;
    }

    if (texts[index].isEmpty())
        texts[index] = QStringLiteral("0");
    // An entry above 24 on its own is refused.
    bool refused = leadingNumber(texts[index]) > FullDay;
    QString total = totalText(texts);
    if (leadingNumber(total) > FullDay) {
        // The previous text goes back and the total is summed again with it; an empty previous
        // text is shown as "0" only after that sum.
        texts[index] = previousHourText;
        refused = true;
        total = totalText(texts);
        if (texts[index].isEmpty())
            texts[index] = QStringLiteral("0");
    }
    verdict.accepted = !refused;
    verdict.entryText = texts[index];
    verdict.totalText = total;
    verdict.bar = barFor(texts[index]);
    verdict.totalMatches = totalMatchesFullDay(total);
    return verdict;
}

} // namespace DutyCycle
