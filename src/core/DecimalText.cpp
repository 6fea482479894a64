#include "core/DecimalText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace DecimalText {

namespace {

double withoutNegativeZero(double v) { return v == 0.0 ? 0.0 : v; }

double parse(const std::string& text) {
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

QString shortest(double v) {
    v = withoutNegativeZero(v);
    if (!std::isfinite(v))
        return std::isnan(v) ? QStringLiteral("NaN") : (v > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf"));
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, std::chars_format::fixed);
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

double roundToSignificantDigits(double v, int digits) {
    if (!std::isfinite(v) || v == 0.0)
        return withoutNegativeZero(v);
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v,
                                      std::chars_format::scientific, digits - 1);
    return withoutNegativeZero(parse(std::string(buffer.data(), result.ptr)));
}

QString withSignificantDigits(double v, int digits) { return shortest(roundToSignificantDigits(v, digits)); }

double roundHalfEven(double v, int decimals) {
    if (!std::isfinite(v) || v == 0.0)
        return withoutNegativeZero(v);

    // Shortest scientific form: [-]d[.ddd]e[+-]xx
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, std::chars_format::scientific);
    const std::string text(buffer.data(), written.ptr);
    const bool negative = text.front() == '-';
    const auto ePos = text.find('e');
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < ePos; ++i)
        if (text[i] != '.')
            digits += text[i];
    const int exponent = std::stoi(text.substr(ePos + 1));

    // Digit k has the place value 10^(exponent - k); keep those down to 10^-decimals.
    const int kept = exponent + decimals + 1;
    if (kept >= static_cast<int>(digits.size()))
        return v;
    if (kept < 0)
        return 0.0;

    const char next = digits[kept];
    const bool restNonZero = digits.find_first_not_of('0', kept + 1) != std::string::npos;
    const bool lastKeptOdd = kept > 0 && ((digits[kept - 1] - '0') % 2 == 1);
    const bool roundUp = next > '5' || (next == '5' && (restNonZero || lastKeptOdd));

    std::string integer = kept > 0 ? digits.substr(0, kept) : std::string("0");
    if (roundUp) {
        int i = static_cast<int>(integer.size()) - 1;
        while (i >= 0 && integer[i] == '9')
            integer[i--] = '0';
        if (i < 0)
            integer.insert(integer.begin(), '1');
        else
            ++integer[i];
    }
    const std::string rounded = (negative ? "-" : "") + integer + "e" + std::to_string(-decimals);
    return withoutNegativeZero(parse(rounded));
}

} // namespace DecimalText
