#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Window layouts are designed in twips (1/1440 inch). At 96 dots per inch a
// device-independent pixel is 15 twips; the whole design scales with that one factor.
namespace Twips {

inline constexpr double PerPixel = 15.0;

// A control's designed place: left, top, width, height.
struct Box {
    double left;
    double top;
    double width;
    double height;
};

int toPixels(double twips);
QPoint point(double left, double top);
QSize size(double width, double height);
QRect rect(double left, double top, double width, double height);

// Places a widget at a designed position within its parent.
template <typename Widget> void place(Widget* widget, double left, double top, double width, double height) {
    widget->setGeometry(rect(left, top, width, height));
}
template <typename Widget> void place(Widget* widget, const Box& box) {
    widget->setGeometry(rect(box.left, box.top, box.width, box.height));
}

} // namespace Twips
