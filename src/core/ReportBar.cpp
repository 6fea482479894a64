#include "core/ReportBar.h"

#include "core/LeadingNumber.h"

#include <cfloat>
#include <cmath>

namespace {

inline constexpr double HoursPerDay = 24.0;

// Halfway between the largest float and the next power of two: doubles below it round to a
// finite float, doubles at or above it round to infinity.
inline constexpr double SingleOverflowLimit = 0x1.ffffffp127;

// A double stored in single precision, or nothing when it overflows (or is not a number).
std::optional<float> toSingle(double value) {
    if (!(std::fabs(value) < SingleOverflowLimit))
        return std::nullopt;
    if (std::fabs(value) > FLT_MAX) // rounds to the largest float; a plain cast would be undefined
        return value > 0 ? FLT_MAX : -FLT_MAX;
    return static_cast<float>(value);
}

} // namespace

std::optional<ReportBar> reportBarFor(QStringView hourText) {
    const double hours = leadingNumber(hourText);
    std::optional<float> height = toSingle(hours * (ReportBarFullHeight / HoursPerDay));
    if (!height)
        return std::nullopt;
    if (*height < ReportBarMinHeight)
        *height = ReportBarMinHeight;
    const std::optional<float> top = toSingle(ReportBarBottom - static_cast<double>(*height));
    if (!top)
        return std::nullopt;
    return ReportBar{*top, *height};
}
