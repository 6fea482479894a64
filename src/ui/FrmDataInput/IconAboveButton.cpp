/*
 * Draws a button face with its icon centred above a word-wrapped caption, the pair centred
 * vertically in the content rectangle it is given. The constructor loads the icon from a path and
 * fixes its size at 32 pixels square. paintContent measures the caption first, so the stack's
 * height is known before anything is drawn.
 */
#include "ui/FrmDataInput/IconAboveButton.h"

#include <QStylePainter>

#include <algorithm>

namespace {

constexpr int IconSide = 32;
constexpr int Gap = 2;

} // namespace

IconAboveButton::IconAboveButton(const QString& name, const QString& caption, const QString& iconPath,
                                 QWidget* parent)
    : CaptionButton(name, caption, parent) {
    setIcon(QIcon(iconPath));
    setIconSize({IconSide, IconSide});
}

// The icon and the caption are stacked, the pair centred on the face.
void IconAboveButton::paintContent(QStylePainter& painter, const QRect& content) {
    const int textFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    const QRect captionArea = content.adjusted(CaptionPadding, 0, -CaptionPadding, 0);
    const QRect textBounds = fontMetrics().boundingRect(captionArea, textFlags | mnemonicFlag(), text());
    const QSize shownIcon = icon().isNull() ? QSize() : iconSize();
    // The gap counts only when an icon is drawn. For example, a 32-pixel icon and a two-line
    // caption 30 pixels high make 32 + 2 + 30 = 64.
    const int stackHeight = shownIcon.height() + (shownIcon.isEmpty() ? 0 : Gap) + textBounds.height();
    // A stack taller than the content is clamped to start at the content's top, so any overflow
    // runs past the bottom edge.
    const int top = content.top() + std::max(0, (content.height() - stackHeight) / 2);

    if (!shownIcon.isEmpty()) {
        const QRect iconRect(content.left() + (content.width() - shownIcon.width()) / 2, top,
                             shownIcon.width(), shownIcon.height());
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        painter.drawPixmap(iconRect, icon().pixmap(shownIcon, devicePixelRatio(), mode));
    }
    // The caption starts just below the icon and gap: top + stackHeight - textBounds.height().
    const QRect textRect(captionArea.left(), top + stackHeight - textBounds.height(), captionArea.width(),
                         textBounds.height());
    drawCaption(painter, textRect, textFlags);
}
