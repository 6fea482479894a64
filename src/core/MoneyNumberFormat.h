#pragma once

#include <QLocale>
#include <QString>

// A figure with two decimals in a locale's number form: the same text as
// QLocale::toString(v, 'f', 2), written directly for the common locales (Western digits,
// groups of three, a leading minus). At construction a set of probes is written both ways;
// a locale whose form differs anywhere (other digits, other grouping) is left to QLocale.
class MoneyNumberFormat {
  public:
    explicit MoneyNumberFormat(const QLocale& locale);

    QString twoDecimals(double v) const;

    const QLocale& locale() const { return m_locale; }
    bool writesDirectly() const { return m_direct; }

    // The format of the locale last asked for on this thread, kept for the next call.
    static const MoneyNumberFormat& forLocale(const QLocale& locale);

  private:
    QString writeDirectly(double v) const;

    QLocale m_locale;
    QString m_decimalPoint;
    QString m_groupSeparator;
    QString m_negativeSign;
    bool m_grouping = true;
    bool m_direct = false;
};
