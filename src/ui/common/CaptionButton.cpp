/*
 * A push button that paints in three steps. The style draws the bevel, the subclass draws the
 * content in the content rectangle, then the style draws a focus frame if the button has focus.
 * The content rectangle moves by the style's shift while the button is down or checked.
 * contentArea and mnemonicFlag let subclasses measure and draw on the same terms as painting.
 */
#include "ui/common/CaptionButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

CaptionButton::CaptionButton(const QString& name, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    setObjectName(name);
}

QRect CaptionButton::contentArea() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    // This is the content rectangle at rest, without the press shift that paintEvent adds.
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

int CaptionButton::mnemonicFlag() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    // Some styles underline access keys only while Alt is held. The hint chooses between showing
    // the mark and hiding it.
    return style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this) ? Qt::TextShowMnemonic
                                                                           : Qt::TextHideMnemonic;
}

void CaptionButton::drawCaption(QStylePainter& painter, const QRect& area, int alignmentAndWrapFlags) const {
    // Passing isEnabled makes the style grey the caption on a disabled button.
    painter.drawItemText(area, alignmentAndWrapFlags | mnemonicFlag(), palette(), isEnabled(), text(),
                         QPalette::ButtonText);
}

void CaptionButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The bevel is the face alone; the caption is drawn by paintContent.
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    QRect content = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // For example, with a shift of 1 and 1, a pressed face moves the caption one pixel right and
    // one pixel down.
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        content.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                          style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    paintContent(painter, content);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies the base option's state, palette and geometry into the focus option. Only its
        // rectangle is then replaced.
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
