#include "core/NumericTextCheck.h"

void CheckNumericText(QStringView text, CheckMode mode, int& entryInvalid) {
    entryInvalid = 0;
    int separators = 0;
    for (const QChar character : text) {
        const char16_t c = character.unicode();
        const bool digit = c >= u'0' && c <= u'9';
        const bool separator = c == u'.' || c == u',';
        if (mode == CheckMode::WholeNumber && !digit)
            entryInvalid = 1;
        if (mode == CheckMode::DecimalNumber && !digit && !separator)
            entryInvalid = 1;
        if (separator)
            ++separators;
    }
    if (separators > 1)
        entryInvalid = 1;
}
