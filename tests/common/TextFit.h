#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QString>

// Whether a text fits the control that shows it, for the tests that look for clipped texts.
namespace TextFit {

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

} // namespace TextFit
