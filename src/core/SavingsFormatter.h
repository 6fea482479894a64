#pragma once

#include "core/SavingsResult.h"

#include <QLocale>
#include <QString>

// Length limits of the results labels: a longer text shows "ERR".
inline constexpr int DailyCostTextLimit = 12;
inline constexpr int YearlyMoneyTextLimit = 14;
inline constexpr int PaybackTextLimit = 10;

// Symbol, one blank, the held value with two decimals in the regional form ("$ 1,440.00").
QString moneyText(double figure, const QString& currency, const QLocale& locale, int limit);

// The rounded payback in plain notation without grouping or trailing zeros ("126", "0.51");
// "N/A" when it is negative (-0 included: a negative quotient rounded to zero) or has no
// meaning.
QString paybackText(double figure, const QLocale& locale);

SavingsTexts FormatSavingsResult(const SavingsResult& result, const QString& currency, const QLocale& locale);
