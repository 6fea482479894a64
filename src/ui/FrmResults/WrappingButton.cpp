/*
 * Draws the caption word-wrapped and centred, inset by CaptionPadding inside the face's content
 * area.
 */
#include "ui/FrmResults/WrappingButton.h"

WrappingButton::WrappingButton(const QString& name, const QString& text, QWidget* parent)
    : CaptionButton(name, text, parent) {}

QRect WrappingButton::captionArea() const {
    // This is the same inset paintContent uses, taken from the face at rest, so a caption measured
    // here fits where it is drawn.
    return contentArea().adjusted(CaptionPadding, CaptionPadding, -CaptionPadding, -CaptionPadding);
}

void WrappingButton::paintContent(QStylePainter& painter, const QRect& content) {
    drawCaption(painter, content.adjusted(CaptionPadding, CaptionPadding, -CaptionPadding, -CaptionPadding),
                CaptionFlags);
}
