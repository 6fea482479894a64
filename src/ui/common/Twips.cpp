#include "ui/common/Twips.h"

#include <cmath>

namespace Twips {

int toPixels(double twips) {
    return static_cast<int>(std::lround(twips / PerPixel));
}

QPoint point(double left, double top) {
    return {toPixels(left), toPixels(top)};
}

QSize size(double width, double height) {
    return {toPixels(width), toPixels(height)};
}

// Edges are converted, not the width and height, so that neighbouring controls that touch
// in twips also touch in pixels.
QRect rect(double left, double top, double width, double height) {
    const int x = toPixels(left);
    const int y = toPixels(top);
    return {x, y, toPixels(left + width) - x, toPixels(top + height) - y};
}

} // namespace Twips
