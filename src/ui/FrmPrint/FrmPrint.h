#pragma once

#include <QWidget>

// The layout of the printed report; never shown on screen.
class FrmPrint : public QWidget {
    Q_OBJECT

  public:
    explicit FrmPrint(QWidget* parent = nullptr);
};
