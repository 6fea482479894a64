#pragma once

#include <QColor>
#include <QFont>

class QWidget;

// The look the windows were designed with: Arial, 8 pt by default, on the Fusion style.
namespace Appearance {

// The colours that recur across the windows.
inline const QColor TarvoBlue(0, 85, 163);     // the maker's blue: subtitles, links
inline const QColor WindowGrey(212, 208, 200); // the ground of the working windows
inline const QColor LightGrey(224, 224, 224);  // headings, information, contact ground
inline const QColor DriveGreen(0, 192, 0);     // the drive's curve and its legend mark
inline const QColor MethodOrange(255, 128, 0); // the present method's curve, the duty bars

// Once per process, before the first window is created.
void applyToApplication();

QFont arial(double points, bool bold = false);
void setBackground(QWidget* widget, const QColor& colour);
void setTextColour(QWidget* widget, const QColor& colour);

} // namespace Appearance
