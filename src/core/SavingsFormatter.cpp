/*
 * Turns calculated figures into display texts. Money figures become the currency, a space and two
 * locale decimals; payback figures become their shortest digits. A non-finite figure, or a text
 * longer than its field limit, reads "ERR". A payback without meaning reads "N/A".
 */
#include "core/SavingsFormatter.h"

#include "core/MoneyNumberFormat.h"
#include "core/SavingsCalculator.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {
const QString ErrorText = QStringLiteral("ERR");
const QString NotApplicableText = QStringLiteral("N/A");
} // namespace

QString moneyText(double figure, const QString& currency, const QLocale& locale, int limit) {
    // Rounds to 15 significant digits first, as the calculation holds figures, so the two decimals
    // come from the held value.
    const double held = heldValue(figure);
    if (!std::isfinite(held))
        return ErrorText;
    QString text;
    text.reserve(limit + 8);
    text += currency;
    text += u' ';
    // A held value of -0 is passed on as +0.
    text += MoneyNumberFormat::forLocale(locale).twoDecimals(held == 0.0 ? 0.0 : held);
    // The limit counts the currency and the space too, so a longer currency name leaves fewer
    // digits before "ERR".
    return text.size() > limit ? ErrorText : text;
}

QString paybackText(double figure, const QLocale& locale) {
    // -0 is a negative quotient rounded to zero.
    if (std::isnan(figure) || std::signbit(figure))
        return NotApplicableText;
    if (!std::isfinite(figure))
        return ErrorText;
    QString text;
    // Example: 2.5 years in a locale with a comma point; to_chars gives "2.5" and only the point
    // is swapped, giving "2,5".
    if (locale.zeroDigit() == u'0') {
        // The shortest round-trip digits need no rounding, only the regional decimal separator.
        std::array<char, 400> buffer{};
        const auto end =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), figure, std::chars_format::fixed).ptr;
        text = QString::fromLatin1(buffer.data(), end - buffer.data());
        const qsizetype point = text.indexOf(u'.');
        if (point >= 0)
            text.replace(point, 1, locale.decimalPoint());
    } else {
        // Other digit sets go through QLocale with grouping turned off, so neither branch writes
        // group separators.
        QLocale plain = locale;
        plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
        text = plain.toString(figure, 'f', QLocale::FloatingPointShortest);
    }
    return text.size() > PaybackTextLimit ? ErrorText : text;
}

SavingsTexts FormatSavingsResult(const SavingsResult& result, const QString& currency,
                                 const QLocale& locale) {
    SavingsTexts texts;
    texts.driveDailyCost = moneyText(result.driveDailyCost, currency, locale, DailyCostTextLimit);
    texts.altDailyCost = moneyText(result.altDailyCost, currency, locale, DailyCostTextLimit);
    texts.driveYearlyCost = moneyText(result.driveYearlyCost, currency, locale, YearlyMoneyTextLimit);
    texts.altYearlyCost = moneyText(result.altYearlyCost, currency, locale, YearlyMoneyTextLimit);
    texts.dailySaving = moneyText(result.dailySaving, currency, locale, YearlyMoneyTextLimit);
    texts.yearlySaving = moneyText(result.yearlySaving, currency, locale, YearlyMoneyTextLimit);
    texts.paybackDays = paybackText(result.paybackDays, locale);
    texts.paybackYears = paybackText(result.paybackYears, locale);
    return texts;
}
