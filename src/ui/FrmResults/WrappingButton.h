#pragma once

#include <QPushButton>

// A push button whose caption wraps onto further lines when it is wider than the button, as
// the tall buttons of the results screen need for their longer translations. The caption's
// access key works as on any button.
class WrappingButton : public QPushButton {
    Q_OBJECT

  public:
    WrappingButton(const QString& name, const QString& text, QWidget* parent = nullptr);

    // The flags the caption is drawn with; a caption fits when its bounding rectangle under
    // these flags fits captionArea().
    static constexpr int CaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;
    QRect captionArea() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};
