#pragma once

#include <QStringView>

enum class CheckMode {
    WholeNumber = 1,   // digits only
    DecimalNumber = 2, // digits and one separator, "." or ","
};

// The character test shared by every numeric field. Sets entryInvalid to 0, then to 1 when
// a character is not allowed in the mode or when more than one separator ("." and ","
// counted together) appears. An empty text is allowed.
void CheckNumericText(QStringView text, CheckMode mode, int& entryInvalid);
