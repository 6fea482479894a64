#pragma once

#include <QStringView>

// The value of a typed or stored number: optional leading blanks, then digits with at
// most one "." anywhere among them (".5" is 0.5, "12." is 12). The first other character
// ends the number, so "7,5" is 7. A text that does not begin with a number is 0.
// The point is always the decimal point, whatever the regional settings say.
double leadingNumber(QStringView text);
