#include "core/DecimalText.h"

#include "core/ExactPowersOfTen.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace DecimalText {

namespace {

constexpr double AllWholeAbove = 4503599627370496.0; // 2^52: from here on every double is whole

double withoutNegativeZero(double v) {
    return v == 0.0 ? 0.0 : v;
}

double parse(const std::string& text) {
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Rounds v to a whole multiple of 10^-scale with one exact power of ten, when that certainly
// agrees with rounding the decimal: the scaled value is off by at most half a unit in its last
// place, so a value closer than `marginUnits` units to a half is left to the exact path, as is
// a scaled value outside [lowest, highest).
std::optional<double> roundByScaling(double v, int scale, double marginUnits, double lowest, double highest) {
    if (scale < -MaxExactPowerOfTen || scale > MaxExactPowerOfTen)
        return std::nullopt;
    const double power = ExactPowersOfTen[std::abs(scale)];
    const double scaled = std::fabs(scale >= 0 ? v * power : v / power);
    if (!(scaled >= lowest && scaled < highest && scaled < AllWholeAbove))
        return std::nullopt;
    const double whole = std::floor(scaled);
    const double unit = scaled == 0.0 ? 0.0 : std::ldexp(1.0, std::ilogb(scaled) - 52);
    if (std::fabs((scaled - whole) - 0.5) <= marginUnits * unit)
        return std::nullopt;
    const double rounded = std::copysign((scaled - whole) < 0.5 ? whole : whole + 1.0, v);
    return withoutNegativeZero(scale >= 0 ? rounded / power : rounded * power);
}

double roundToSignificantDigitsExactly(double v, int digits) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v,
                                      std::chars_format::scientific, digits - 1);
    return withoutNegativeZero(parse(std::string(buffer.data(), result.ptr)));
}

// Half-even rounding of the shortest decimal form of v, digit by digit.
double roundHalfEvenExactly(double v, int decimals) {
    std::array<char, 64> buffer{};
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, std::chars_format::scientific);
    const std::string text(buffer.data(), written.ptr); // [-]d[.ddd]e[+-]xx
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
    return withoutNegativeZero(parse((negative ? "-" : "") + integer + "e" + std::to_string(-decimals)));
}

} // namespace

QString shortest(double v) {
    v = withoutNegativeZero(v);
    if (!std::isfinite(v))
        return std::isnan(v) ? QStringLiteral("NaN")
                             : (v > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf"));
    std::array<char, 400> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, std::chars_format::fixed);
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

double roundToSignificantDigits(double v, int digits) {
    if (!std::isfinite(v) || v == 0.0)
        return withoutNegativeZero(v);
    if (digits >= 1 && digits <= 15) {
        // floor(log10 |v|) from the binary exponent; it may come out one too small, so the
        // next power is tried when the first leaves too many digits.
        const int decimalExponent = (std::ilogb(v) * 78913) >> 18; // 78913 / 2^18 ~ log10(2)
        for (int scale = digits - 1 - decimalExponent; scale >= digits - 2 - decimalExponent; --scale)
            if (const auto quick =
                    roundByScaling(v, scale, 1.0, ExactPowersOfTen[digits - 1], ExactPowersOfTen[digits]))
                return *quick;
    }
    return roundToSignificantDigitsExactly(v, digits);
}

QString withSignificantDigits(double v, int digits) {
    return shortest(roundToSignificantDigits(v, digits));
}

double roundHalfEven(double v, int decimals) {
    if (!std::isfinite(v) || v == 0.0)
        return withoutNegativeZero(v);
    // The shortest decimal form lies within half a unit of v, so a margin of a few units keeps
    // the quick answer on the same side of a half as the digits a person reads.
    if (const auto quick = roundByScaling(v, decimals, 4.0, 0.0, HUGE_VAL))
        return *quick;
    return roundHalfEvenExactly(v, decimals);
}

} // namespace DecimalText
