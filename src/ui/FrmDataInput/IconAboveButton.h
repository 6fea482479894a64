#pragma once

#include "ui/common/CaptionButton.h"

// A push button that shows its icon above its caption, as the classic graphical buttons do.
// The caption wraps onto a second line when it is too wide.
class IconAboveButton : public CaptionButton {
    Q_OBJECT

  public:
    IconAboveButton(const QString& name, const QString& caption, const QString& iconPath,
                    QWidget* parent = nullptr);

  protected:
    void paintContent(QStylePainter& painter, const QRect& content) override;
};
