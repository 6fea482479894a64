#include "core/SavingsFormatter.h"

#include "core/SavingsCalculator.h"

#include <cmath>

namespace {
const QString ErrorText = QStringLiteral("ERR");
const QString NotApplicableText = QStringLiteral("N/A");
} // namespace

QString moneyText(double figure, const QString& currency, const QLocale& locale, int limit) {
    const double held = heldValue(figure);
    if (!std::isfinite(held))
        return ErrorText;
    const QString text = currency + u' ' + locale.toString(held == 0.0 ? 0.0 : held, 'f', 2);
    return text.size() > limit ? ErrorText : text;
}

QString paybackText(double figure, const QLocale& locale) {
    if (std::isnan(figure) || figure < 0.0)
        return NotApplicableText;
    if (!std::isfinite(figure))
        return ErrorText;
    QLocale plain = locale;
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    const QString text = plain.toString(figure == 0.0 ? 0.0 : figure, 'f', QLocale::FloatingPointShortest);
    return text.size() > PaybackTextLimit ? ErrorText : text;
}

SavingsTexts FormatSavingsResult(const SavingsResult& result, const QString& currency, const QLocale& locale) {
    SavingsTexts texts;
    texts.DriveDailyCost = moneyText(result.DriveDailyCost, currency, locale, DailyCostTextLimit);
    texts.AltDailyCost = moneyText(result.AltDailyCost, currency, locale, DailyCostTextLimit);
    texts.DriveYearlyCost = moneyText(result.DriveYearlyCost, currency, locale, YearlyMoneyTextLimit);
    texts.AltYearlyCost = moneyText(result.AltYearlyCost, currency, locale, YearlyMoneyTextLimit);
    texts.DailySaving = moneyText(result.DailySaving, currency, locale, YearlyMoneyTextLimit);
    texts.YearlySaving = moneyText(result.YearlySaving, currency, locale, YearlyMoneyTextLimit);
    texts.PaybackDays = paybackText(result.PaybackDays, locale);
    texts.PaybackYears = paybackText(result.PaybackYears, locale);
    return texts;
}
