#pragma once

#include <QPushButton>

// A push button that shows its icon above its caption, as the classic graphical buttons do.
// The caption wraps onto a second line when it is too wide, and its "&" marks the access key.
class IconAboveButton : public QPushButton {
    Q_OBJECT

  public:
    IconAboveButton(const QString& name, const QString& caption, const QString& iconPath,
                    QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};
