#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

// The yardstick of the start-up benchmark: a window of the start screen's size (12870 x 9870
// twips at 96 dpi) holding one label and one button, and nothing else.
class BareWindow : public QWidget {
  public:
    BareWindow(const QString& title, const QString& labelText) {
        setWindowTitle(title);
        resize(858, 658);
        m_label.setText(labelText);
        m_label.move(16, 376);
        m_button.setGeometry(744, 568, 97, 65);
        QObject::connect(&m_button, &QPushButton::clicked, qApp, &QCoreApplication::quit);
    }

  private:
    QLabel m_label{this};
    QPushButton m_button{QStringLiteral("Exit"), this};
};
