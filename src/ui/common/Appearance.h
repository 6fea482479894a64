#pragma once

#include <QColor>
#include <QFont>

class QWidget;

// The look the windows were designed with: Arial, 8 pt by default, on the Fusion style.
namespace Appearance {

// Once per process, before the first window is created.
void applyToApplication();

QFont arial(double points, bool bold = false);
void setBackground(QWidget* widget, const QColor& colour);
void setTextColour(QWidget* widget, const QColor& colour);

} // namespace Appearance
