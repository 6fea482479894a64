#include "cli/ResultFields.h"

#include "core/DecimalText.h"

#include <cmath>

namespace ResultFields {

std::optional<QString> plainNumber(double figure) {
    if (!std::isfinite(figure))
        return std::nullopt;
    // A payback held as -0 was negative; the sign tells why its text is "N/A". JSON readers
    // take "-0" for the integer 0, "-0.0" keeps the sign.
    if (figure == 0.0 && std::signbit(figure))
        return QStringLiteral("-0.0");
    return DecimalText::shortest(figure);
}

} // namespace ResultFields
