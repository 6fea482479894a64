#pragma once

#include <QLabel>

// A web address that acts as a link: underlined and blue while the pointer is over it, plain
// otherwise; a click released on it (pressed on it as well) activates it.
class LinkLabel : public QLabel {
    Q_OBJECT

  public:
    LinkLabel(const QString& name, QWidget* parent = nullptr);

    bool isHot() const { return m_hot; }
    // Back to the plain look; a press in progress no longer counts as a click.
    void setPlain();

  signals:
    void activated();

  protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void setHot();

    bool m_hot = false;
    bool m_tracking = false;
};
