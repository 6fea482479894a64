/*
 * Gives a label two looks that the pointer switches between: setHot underlines it and paints it in
 * the program's blue, while setPlain removes the underline, turns it black and forgets any press
 * in progress. A left press arms m_tracking. Only a left release inside the label while armed
 * emits activated, and a release outside it falls back to the plain look.
 */
#include "ui/common/LinkLabel.h"

#include "ui/common/Appearance.h"

#include <QMouseEvent>

LinkLabel::LinkLabel(const QString& name, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
    setPlain();
}

void LinkLabel::setPlain() {
    m_hot = false;
    m_tracking = false;
    QFont f = font();
    f.setUnderline(false);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
}

void LinkLabel::setHot() {
    m_hot = true;
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Appearance::TarvoBlue);
    setPalette(p);
}

void LinkLabel::enterEvent(QEnterEvent* event) {
    setHot();
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
    setPlain();
    QLabel::leaveEvent(event);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        setHot();
        m_tracking = true;
    }
    QLabel::mousePressEvent(event);
}

// The press grabs the pointer, so the release comes here even when it happens elsewhere:
// only a release on the label, while still tracking, is a click.
void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        event->button() == Qt::LeftButton && m_tracking && rect().contains(event->position().toPoint());
    QLabel::mouseReleaseEvent(event);
    if (click) {
        setPlain();
        emit activated();
    } else if (!rect().contains(event->position().toPoint())) {
        setPlain();
    }
}
