#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QStringList>

// The results screen's controls by kind, and whether a text fits the control that shows it.
namespace ResultsControls {

inline const QColor LightGrey(224, 224, 224);

inline const QStringList MoneyLabels{"lblDriveDailycostValue",  "lblAltDailycostValue",
                                     "lblDriveYearlycostValue", "lblAltYearlycostValue",
                                     "LblDailySavingValue",     "LblYearlySavingValue"};
inline const QStringList PaybackLabels{"LblPaybackDaysValue", "LblPaybackYearsValue"};
inline const QStringList GreyHeadings{"LblDriveCol", "LblAltMethodCol", "LblPaybackDays", "LblPaybackYears"};
inline const QStringList RowHeadings{"LblDailyCost", "LblYearlyCost", "LblDailySaving", "LblYearlySaving"};

// Does `text` fit into `area` when drawn with `flags` in `font`? A word longer than the area's
// width does not, even with word wrap.
inline bool fits(const QFont& font, const QRect& area, int flags, const QString& text) {
    const QRect needed = QFontMetrics(font).boundingRect(area, flags, text);
    return needed.width() <= area.width() && needed.height() <= area.height();
}

inline bool labelHolds(const QLabel* label, const QString& text) {
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return fits(label->font(), label->contentsRect(), flags, text);
}

inline QString describe(const QWidget* control, const QString& text) {
    return control->objectName() + QStringLiteral(": \"") + text + u'"';
}

} // namespace ResultsControls
