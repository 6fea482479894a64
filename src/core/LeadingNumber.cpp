/*
 * Reads the number at the start of a text by scanning digits and one point into an integer
 * mantissa, counting significant and fraction digits as it goes. A short number is divided by a
 * power of ten directly. A longer one is handed to a full conversion as text.
 */
#include "core/LeadingNumber.h"

#include "core/ExactPowersOfTen.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

// A mantissa below 2^53 divided by an exact power of ten is correctly rounded, which is
// what a full decimal conversion gives, at a fraction of its cost.
constexpr std::uint64_t ExactMantissaLimit = std::uint64_t(1) << 53;
constexpr int MaxExactFractionDigits = MaxExactPowerOfTen;

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// The slow path for long numbers: a full conversion of the collected digits.
double convert(QStringView number, bool integerPartNonZero) {
    std::string digits;
    digits.reserve(static_cast<std::size_t>(number.size()) + 1);
    // A leading point gets a "0" before it, so ".5" is converted as "0.5"; a trailing point is
    // dropped below.
    if (number.front() == u'.')
        digits += '0';
    for (const QChar c : number)
        digits += static_cast<char>(c.unicode());
    if (digits.back() == '.')
        digits.pop_back();
    double value = 0.0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A nonzero integer part means the number was too large, otherwise too small, so infinity or
    // zero is returned.
    if (result.ec == std::errc::result_out_of_range)
        return integerPartNonZero ? HUGE_VAL : 0.0;
    return value;
}

} // namespace

double leadingNumber(QStringView text) {
    qsizetype pos = 0;
    const qsizetype size = text.size();
    while (pos < size && (text[pos] == u' ' || text[pos] == u'\t'))
        ++pos;

    const qsizetype start = pos;
    bool seenPoint = false;
    bool seenDigit = false;
    bool integerPartNonZero = false;
    int significantDigits = 0;
    int fractionDigits = 0;
    std::uint64_t mantissa = 0;
    for (; pos < size; ++pos) {
        const char16_t c = text[pos].unicode();
        if (isDigit(c)) {
            seenDigit = true;
            if (!seenPoint && c != u'0')
                integerPartNonZero = true;
            // Leading zeros are not significant: "0.05" ends with mantissa 5 and two fraction
            // digits, with only the "5" counted.
            if (mantissa != 0 || c != u'0')
                ++significantDigits;
            // Past 19 digits the mantissa could overflow 64 bits, so it stops growing; such
            // numbers always take the slow path.
            if (significantDigits <= 19)
                mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - u'0');
            if (seenPoint)
                ++fractionDigits;
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!seenDigit)
        return 0.0;
    if (significantDigits <= 19 && mantissa <= ExactMantissaLimit && fractionDigits <= MaxExactFractionDigits)
        return static_cast<double>(mantissa) / ExactPowersOfTen[fractionDigits];
    return convert(text.sliced(start, pos - start), integerPartNonZero);
}
