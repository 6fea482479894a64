#pragma once

#include <QStringView>

enum class CheckMode {
    WholeNumber = 1,   // digits only
    DecimalNumber = 2, // digits and one separator, "." or ","
};

enum class NumericTextVerdict {
    Allowed,
    EntryInvalid, // a character not allowed in the mode, or more than one separator
};

// The character test shared by every numeric field. "." and "," count together as
// separators. An empty text is allowed.
NumericTextVerdict CheckNumericText(QStringView text, CheckMode mode);
