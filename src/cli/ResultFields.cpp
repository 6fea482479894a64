#include "cli/ResultFields.h"

#include "core/DecimalText.h"

#include <cmath>

namespace ResultFields {

std::optional<QString> plainNumber(double figure) {
    if (!std::isfinite(figure))
        return std::nullopt;
    return DecimalText::shortest(figure);
}

} // namespace ResultFields
