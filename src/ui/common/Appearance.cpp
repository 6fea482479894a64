/*
 * Sets the application's style and default font once. Also builds Arial fonts and recolours single
 * palette roles of a widget.
 */
#include "ui/common/Appearance.h"

#include <QApplication>
#include <QStyleFactory>
#include <QWidget>

namespace Appearance {

void applyToApplication() {
    // Fusion draws the same on every platform, so the twip layouts look alike everywhere.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(arial(8));
}

QFont arial(double points, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void setBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without auto-fill, a child widget does not paint its Window colour and shows its parent
    // through.
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    // All three roles are set so labels, buttons and edit fields all take the colour.
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

} // namespace Appearance
