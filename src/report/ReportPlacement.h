#pragma once

#include <QRectF>
#include <QTransform>

// Where the report page lands on paper, the same for a printer and a PDF file.
namespace ReportPlacement {

// Maps report twips to device units: the page at its true size, centred across the printable
// width and standing at its top, or scaled down evenly when the printable area is too small.
// `printableRect` is in the painter's device units, `dotsPerInch` the device's resolution.
QTransform transform(const QRectF& printableRect, qreal dotsPerInch);

} // namespace ReportPlacement
