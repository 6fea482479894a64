/*
 * Computes the transform that maps the report's twips onto a device, the same way for a printer
 * and a PDF.
 */
#include "report/ReportPlacement.h"

#include "report/ReportLayout.h"

#include <algorithm>

namespace ReportPlacement {

namespace {
inline constexpr qreal TwipsPerInch = 1440;
}

QTransform transform(const QRectF& printableRect, qreal dotsPerInch) {
    qreal scale = dotsPerInch / TwipsPerInch;
    const qreal width = ReportLayout::PageWidth * scale;
    const qreal height = ReportLayout::PrintedHeight * scale;
    if (width > printableRect.width() || height > printableRect.height())
        scale *= std::min(printableRect.width() / width, printableRect.height() / height);
    const qreal left = printableRect.left() + (printableRect.width() - ReportLayout::PageWidth * scale) / 2;
    return QTransform::fromTranslate(left, printableRect.top()).scale(scale, scale);
}

} // namespace ReportPlacement
