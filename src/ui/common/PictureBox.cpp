/*
 * Holds at most one picture, either an SVG renderer or a pixmap chosen by the path's suffix, and
 * paints it stretched over the whole widget. setPicture clears first, so a failed load leaves the
 * box empty, and it records the path only on success. A left release inside the widget emits
 * clicked.
 */
#include "ui/common/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

PictureBox::PictureBox(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
}

PictureBox::~PictureBox() = default;

bool PictureBox::setPicture(const QString& path) {
    clearPicture();
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        auto renderer = std::make_unique<QSvgRenderer>(path);
        // An SVG that cannot be read is discarded, so hasPicture stays false.
        if (renderer->isValid())
            m_svg = std::move(renderer);
    } else {
        m_pixmap.load(path);
    }
    if (hasPicture())
        m_path = path;
    update();
    return hasPicture();
}

void PictureBox::clearPicture() {
    m_svg.reset();
    m_pixmap = QPixmap();
    m_path.clear();
    update();
}

bool PictureBox::hasPicture() const {
    return m_svg || !m_pixmap.isNull();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_svg)
        m_svg->render(&painter, QRectF(rect()));
    else if (!m_pixmap.isNull())
        painter.drawPixmap(rect(), m_pixmap);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}
