#include "ui/common/LineShape.h"

#include "ui/common/Appearance.h"
#include "ui/common/Twips.h"

#include <algorithm>

LineShape::LineShape(const QString& name, double x1, double y1, double x2, double y2, const QColor& colour,
                     QWidget* parent)
    : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    Appearance::setBackground(this, colour);
    // The line starts on the pixel of its first point and is one pixel across.
    const QPoint start = Twips::point(std::min(x1, x2), std::min(y1, y2));
    const QPoint end = Twips::point(std::max(x1, x2), std::max(y1, y2));
    setGeometry(start.x(), start.y(), std::max(1, end.x() - start.x()), std::max(1, end.y() - start.y()));
}
