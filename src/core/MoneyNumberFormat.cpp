#include "core/MoneyNumberFormat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

// Probes that show every part of the form: grouping of short and long numbers, the minus,
// rounding up and down, and the exact halves, which QLocale rounds away from zero.
constexpr double Probes[] = {0.0,    0.5,    7.0,           12.3,         999.995,      1000.0,
                             1234.5, -0.004, -12.3,         -1234567.125, 12345678.91,  0.125,
                             2.675,  1.005,  123456789.375, -999999.99,   1e12 + 0.625, 5.76};

// An exact half in the third decimal, e.g. 0.125: written here as QLocale writes it.
std::optional<long long> centsOfExactHalf(double magnitude) {
    const double doubled = magnitude * 200.0;
    if (doubled >= 9007199254740992.0 || std::fma(magnitude, 200.0, -doubled) != 0.0)
        return std::nullopt;
    if (doubled != std::floor(doubled) || std::fmod(doubled, 2.0) != 1.0)
        return std::nullopt;
    return static_cast<long long>((doubled + 1.0) / 2.0); // away from zero
}

} // namespace

MoneyNumberFormat::MoneyNumberFormat(const QLocale& locale)
    : m_locale(locale), m_decimalPoint(locale.decimalPoint()), m_groupSeparator(locale.groupSeparator()),
      m_negativeSign(locale.negativeSign()),
      m_grouping(!(locale.numberOptions() & QLocale::OmitGroupSeparator)) {
    m_direct = true;
    for (const double probe : Probes) {
        if (writeDirectly(probe) != m_locale.toString(probe, 'f', 2)) {
            m_direct = false;
            break;
        }
    }
}

QString MoneyNumberFormat::twoDecimals(double v) const {
    return m_direct ? writeDirectly(v) : m_locale.toString(v, 'f', 2);
}

QString MoneyNumberFormat::writeDirectly(double v) const {
    if (!std::isfinite(v))
        return m_locale.toString(v, 'f', 2);
    const bool negative = std::signbit(v) && v != 0.0;
    const double magnitude = std::fabs(v);

    std::array<char, 400> buffer{};
    char* end = nullptr;
    if (const auto cents = centsOfExactHalf(magnitude)) {
        end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), *cents / 100).ptr;
        *end++ = '.';
        *end++ = static_cast<char>('0' + (*cents % 100) / 10);
        *end++ = static_cast<char>('0' + *cents % 10);
    } else {
        end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::fixed,
                            2)
                  .ptr;
    }
    const qsizetype length = end - buffer.data();
    const qsizetype integerDigits = length - 3;
    // QLocale writes a minus even for a value that rounds to zero ("-0.00" for -0.004).
    QString text;
    text.reserve(length + integerDigits / 3 + 2);
    if (negative)
        text += m_negativeSign;
    for (qsizetype i = 0; i < integerDigits; ++i) {
        if (m_grouping && i > 0 && (integerDigits - i) % 3 == 0)
            text += m_groupSeparator;
        text += QLatin1Char(buffer[i]);
    }
    text += m_decimalPoint;
    text += QLatin1Char(buffer[length - 2]);
    text += QLatin1Char(buffer[length - 1]);
    return text;
}

const MoneyNumberFormat& MoneyNumberFormat::forLocale(const QLocale& locale) {
    thread_local std::optional<MoneyNumberFormat> last;
    if (!last || last->locale() != locale)
        last.emplace(locale);
    return *last;
}
