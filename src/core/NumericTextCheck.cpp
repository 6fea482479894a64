/*
 * Tests each character against the mode and counts "." and "," together. So "1,2.3" is invalid in
 * either mode, and "12.5" is invalid as a whole number.
 */
#include "core/NumericTextCheck.h"

NumericTextVerdict CheckNumericText(QStringView text, CheckMode mode) {
    bool invalid = false;
    int separators = 0;
    for (const QChar character : text) {
        const char16_t c = character.unicode();
        const bool digit = c >= u'0' && c <= u'9';
        const bool separator = c == u'.' || c == u',';
        if (mode == CheckMode::WholeNumber && !digit)
            invalid = true;
        if (mode == CheckMode::DecimalNumber && !digit && !separator)
            invalid = true;
        if (separator)
            ++separators;
    }
    if (separators > 1)
        invalid = true;
    return invalid ? NumericTextVerdict::EntryInvalid : NumericTextVerdict::Allowed;
}
