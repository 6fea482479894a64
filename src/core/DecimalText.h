#pragma once

#include <QString>

// Locale-independent decimal helpers: every text the program writes back into a field,
// and every figure it rounds, goes through these so that it reads back to the same value.
namespace DecimalText {

// The shortest text that reads back to v, in plain notation with "." (12.5, 7, 0.5).
QString shortest(double v);

// v rounded to the given number of significant decimal digits.
double roundToSignificantDigits(double v, int digits);

// v written with at most `digits` significant digits, shortest form (11.8, 24).
QString withSignificantDigits(double v, int digits);

// v rounded to `decimals` places, an exact tie going to the even neighbour. The tie is
// judged on the shortest decimal form of v, so the typed 0.125 becomes 0.12 and 0.375
// becomes 0.38, as a person reading the digits expects.
double roundHalfEven(double v, int decimals);

} // namespace DecimalText
