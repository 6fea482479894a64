/*
 * Keeps the last report content and draws it at twips scale. The content is painted on screen
 * through paintEvent and recorded as a QPicture for printing. showReport replaces the content and
 * schedules a repaint.
 */
#include "ui/FrmPrint/FrmPrint.h"

#include "report/ReportLayout.h"
#include "report/ReportPainter.h"
#include "ui/common/Twips.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPicture>

FrmPrint::FrmPrint(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmPrint"));
    setWindowTitle(QStringLiteral("Print"));
    // The page down to the web address's lower edge, which lies below the design's client area.
    setFixedSize(Twips::size(ReportLayout::PageWidth, ReportLayout::PrintedHeight));
}

void FrmPrint::showReport(const ReportContent& report) {
    m_report = report;
    update();
}

QPicture FrmPrint::page() const {
    return ReportPainter::record(m_report);
}

void FrmPrint::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The report is laid out in twips, and scaling by the inverse of twips per pixel maps those
    // units onto this widget's pixels.
    painter.scale(1 / Twips::PerPixel, 1 / Twips::PerPixel);
    ReportPainter::paint(painter, m_report);
}

void FrmPrint::closeEvent(QCloseEvent* event) {
    event->accept();
    emit exitWanted();
}
