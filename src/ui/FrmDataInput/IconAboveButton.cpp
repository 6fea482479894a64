#include "ui/FrmDataInput/IconAboveButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace {

constexpr int IconSide = 32;
constexpr int Gap = 2;
constexpr int CaptionPadding = 3; // a caption wraps before it touches the button's edges

} // namespace

IconAboveButton::IconAboveButton(const QString& name, const QString& caption, const QString& iconPath,
                                 QWidget* parent)
    : QPushButton(caption, parent) {
    setObjectName(name);
    setIcon(QIcon(iconPath));
    setIconSize({IconSide, IconSide});
}

// The style draws the button's face; the icon and the caption are stacked on it, the pair
// centred, and both shift with the face while the button is held down.
void IconAboveButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    QRect content = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        content.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                          style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    int textFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        textFlags |= Qt::TextHideMnemonic;
    const QRect captionArea = content.adjusted(CaptionPadding, 0, -CaptionPadding, 0);
    const QRect textBounds = fontMetrics().boundingRect(captionArea, textFlags, text());
    const QSize iconSize = option.icon.isNull() ? QSize() : option.iconSize;
    const int stackHeight = iconSize.height() + (iconSize.isEmpty() ? 0 : Gap) + textBounds.height();
    const int top = content.top() + std::max(0, (content.height() - stackHeight) / 2);

    if (!iconSize.isEmpty()) {
        const QRect iconRect(content.left() + (content.width() - iconSize.width()) / 2, top, iconSize.width(),
                             iconSize.height());
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        painter.drawPixmap(iconRect, option.icon.pixmap(iconSize, devicePixelRatio(), mode));
    }
    const QRect textRect(captionArea.left(), top + stackHeight - textBounds.height(), captionArea.width(),
                         textBounds.height());
    painter.drawItemText(textRect, textFlags, palette(), isEnabled(), text(), QPalette::ButtonText);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
