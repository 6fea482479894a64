#pragma once

#include <QStringView>

#include <optional>

// The duty bars of the printed report, in twips of the report's duty-cycle frame.
inline constexpr double ReportBarFullHeight = 1935.0; // a bar of 24 hours
inline constexpr double ReportBarBottom = 2655.0;     // the lower edge of every bar
inline constexpr float ReportBarMinHeight = 30.0f;    // a step without hours still shows

// A bar's top and height, both held in single precision as the report's shapes hold them.
struct ReportBar {
    float top = static_cast<float>(ReportBarBottom) - ReportBarMinHeight;
    float height = ReportBarMinHeight;

    bool operator==(const ReportBar&) const = default;
};

// The bar for an hour text: its leading number times 1935/24, computed in double and stored in
// single precision, at least the minimum, standing on the bottom edge. No value is returned
// when the height does not fit in single precision (an overflow that ends the print).
std::optional<ReportBar> reportBarFor(QStringView hourText);
