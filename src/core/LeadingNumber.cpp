#include "core/LeadingNumber.h"

#include <charconv>
#include <cmath>
#include <string>

double leadingNumber(QStringView text) {
    qsizetype pos = 0;
    const qsizetype size = text.size();
    while (pos < size && (text[pos] == u' ' || text[pos] == u'\t'))
        ++pos;

    // Collect the number as plain ASCII, normalised so that from_chars takes it whole:
    // a leading "." gets a "0" in front, a trailing "." is dropped.
    std::string digits;
    bool seenPoint = false;
    bool seenDigit = false;
    bool nonZeroBeforePoint = false;
    for (; pos < size; ++pos) {
        const char16_t c = text[pos].unicode();
        if (c >= u'0' && c <= u'9') {
            if (digits.empty() && seenPoint)
                digits += "0.";
            digits += static_cast<char>(c);
            seenDigit = true;
            if (!seenPoint && c != u'0')
                nonZeroBeforePoint = true;
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
            if (!digits.empty())
                digits += '.';
        } else {
            break;
        }
    }
    if (!seenDigit)
        return 0.0;
    if (digits.back() == '.')
        digits.pop_back();

    double value = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range)
        return nonZeroBeforePoint ? HUGE_VAL : 0.0;
    return value;
}
