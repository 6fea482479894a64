#pragma once

#include "ui/common/CaptionButton.h"

// A push button whose caption wraps onto further lines when it is wider than the button.
class WrappingButton : public CaptionButton {
    Q_OBJECT

  public:
    WrappingButton(const QString& name, const QString& text, QWidget* parent = nullptr);

    // The flags the caption is drawn with; a caption fits when its bounding rectangle under
    // these flags fits captionArea().
    static constexpr int CaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;
    QRect captionArea() const;

  protected:
    void paintContent(QStylePainter& painter, const QRect& content) override;
};
