/*
 * Draws one method's two power curves into a fixed-size picture. The constructor copies the curve
 * table, places the plot rectangle inside the margins and widens the percent range from 0..110 to
 * gridlines that enclose every value of both curves. pointFor maps a flow step and a percent to
 * picture coordinates, and every drawing step goes through it. draw makes a white Width x Height
 * image and hands a painter to paint, which draws the grid and axes, then the labels, then the
 * method's curve and finally the drive's curve on top.
 */
#include "PowerGraphPainter.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Room around the plot for the labels and titles; the top keeps the screen's title clear.
constexpr double LeftMargin = 112;
constexpr double RightMargin = 34;
constexpr double TopMargin = 48;
constexpr double BottomMargin = 92;

constexpr double GridStep = 10; // percent, both ways
constexpr double PowerLabelStep = 20;
constexpr double CurveWidth = 6;
constexpr double MarkRadius = 7.5;

const QColor GridColour(218, 218, 218);
const QColor AxisColour(64, 64, 64);
const QColor TextColour(0, 0, 0);

QFont arialPixels(int pixels, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

bool isMultipleOf(double value, double step) {
    // std::remainder rounds to the nearest multiple, so 40 against 20 gives 0 and 30 gives 10 or
    // -10; the tolerance absorbs the error that repeated adding of GridStep leaves behind.
    return std::fabs(std::remainder(value, step)) < 1e-9;
}

} // namespace

PowerGraphPainter::PowerGraphPainter(const PowerCurveTable& curves)
    : m_curves(curves),
      m_plot(LeftMargin, TopMargin, Width - LeftMargin - RightMargin, Height - TopMargin - BottomMargin) {
    // 0 to 110 % holds every usual curve with room above full power; a curve outside that
    // widens the range to the next gridline instead of leaving the picture.
    for (const PowerCurveRow& row : m_curves) {
        for (double value : {row.driveCurveValue, row.altCurveValue}) {
            // The range snaps outward to whole gridlines: a value of -3 gives floor(-0.3) * 10 =
            // -10 and a value of 114 gives ceil(11.4) * 10 = 120, so the range becomes -10..120.
            m_lowest = std::min(m_lowest, std::floor(value / GridStep) * GridStep);
            m_highest = std::max(m_highest, std::ceil(value / GridStep) * GridStep);
        }
    }
}

QPointF PowerGraphPainter::pointFor(int step, double percent) const {
    // Rows are spread evenly over the plot's width of 946 - 112 - 34 = 800 pixels; with 11 rows,
    // step 5 lies at 112 + 800 * 5 / 10 = 512.
    const double across = m_plot.left() + m_plot.width() * step / (m_curves.size() - 1);
    // Up is toward smaller y, so the value is measured from the plot's bottom at 486; with the
    // range 0..110 and a plot height of 438, 55 % lands at 486 - 438 * 55 / 110 = 267.
    const double up = m_plot.bottom() - m_plot.height() * (percent - m_lowest) / (m_highest - m_lowest);
    return {across, up};
}

QImage PowerGraphPainter::draw() const {
    QImage picture(Width, Height, QImage::Format_RGB32);
    // A new QImage holds no defined pixels, so it is filled before anything is painted.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    paint(painter);
    return picture;
}

void PowerGraphPainter::paint(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawGrid(painter);
    drawAxisLabels(painter);
    // The drive is drawn last: where the curves meet, its green stays visible.
    drawCurve(painter, &PowerCurveRow::altCurveValue, MethodColour);
    drawCurve(painter, &PowerCurveRow::driveCurveValue, DriveColour);
}

void PowerGraphPainter::drawGrid(QPainter& painter) const {
    const int lastStep = static_cast<int>(m_curves.size()) - 1;
    painter.setPen(QPen(GridColour, 1.5));
    // Step 0 gets no gridline because the vertical axis is drawn over that place below.
    for (int step = 1; step <= lastStep; ++step)
        painter.drawLine(QPointF(pointFor(step, m_lowest)), QPointF(pointFor(step, m_highest)));
    // This starts one step above the lowest value; the tolerance still lets the line at m_highest
    // be drawn after rounding in the sums.
    for (double percent = m_lowest + GridStep; percent <= m_highest + 1e-9; percent += GridStep)
        painter.drawLine(QPointF(pointFor(0, percent)), QPointF(pointFor(lastStep, percent)));

    painter.setPen(QPen(AxisColour, 2.5, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(QPointF(pointFor(0, m_lowest)), QPointF(pointFor(0, m_highest)));
    // The flow axis lies at 0 %, which is above the plot's bottom when the range reaches below
    // zero.
    painter.drawLine(QPointF(pointFor(0, 0)), QPointF(pointFor(lastStep, 0)));
    // Tick marks outside the plot.
    for (int step = 0; step <= lastStep; ++step) {
        // Flow ticks hang 8 pixels below the plot's bottom edge, not below the 0 % axis.
        const QPointF foot = pointFor(step, m_lowest);
        painter.drawLine(foot, foot + QPointF(0, 8));
    }
    for (double percent = m_lowest; percent <= m_highest + 1e-9; percent += GridStep) {
        const QPointF foot = pointFor(0, percent);
        // Ticks are 10 pixels long where a power label goes, at multiples of 20 %, and 5 pixels
        // elsewhere.
        painter.drawLine(foot, foot - QPointF(isMultipleOf(percent, PowerLabelStep) ? 10 : 5, 0));
    }
}

void PowerGraphPainter::drawAxisLabels(QPainter& painter) const {
    painter.setPen(TextColour);
    painter.setFont(arialPixels(24));
    const int lastStep = static_cast<int>(m_curves.size()) - 1;
    for (int step = 0; step <= lastStep; ++step) {
        const QPointF foot = pointFor(step, m_lowest);
        // The text is the flow in percent, step * 10, centred in an 80-pixel box 12 pixels below
        // the tick's top end.
        painter.drawText(QRectF(foot.x() - 40, foot.y() + 12, 80, 28), Qt::AlignHCenter | Qt::AlignTop,
                         QString::number(step * 10));
    }
    for (double percent = m_lowest; percent <= m_highest + 1e-9; percent += GridStep) {
        if (!isMultipleOf(percent, PowerLabelStep))
            continue;
        const QPointF foot = pointFor(0, percent);
        // The box ends 14 pixels left of the axis, clear of the 10-pixel tick, and right-aligns
        // the number against it.
        painter.drawText(QRectF(foot.x() - 74, foot.y() - 14, 60, 28), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(percent, 'f', 0));
    }

    painter.setFont(arialPixels(26, true));
    painter.drawText(QRectF(m_plot.left(), Height - 44, m_plot.width(), 36), Qt::AlignCenter, FlowAxisTitle);
    painter.save();
    // After moving to 8 pixels from the left at the plot's vertical centre and turning by -90
    // degrees, the text runs bottom to top; the box runs from -h/2 - 40 to h/2 + 40, so it is
    // centred on that point.
    painter.translate(8, m_plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-m_plot.height() / 2 - 40, 0, m_plot.height() + 80, 34), Qt::AlignCenter,
                     PowerAxisTitle);
    // Undoes the turn so the curves that follow are drawn in plain picture coordinates.
    painter.restore();
}

void PowerGraphPainter::drawCurve(QPainter& painter, double PowerCurveRow::*value,
                                  const QColor& colour) const {
    QPainterPath curve;
    for (int step = 0; step < static_cast<int>(m_curves.size()); ++step) {
        // The member pointer picks which column of each row this call draws.
        const QPointF point = pointFor(step, m_curves[step].*value);
        if (step == 0)
            curve.moveTo(point);
        else
            curve.lineTo(point);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, CurveWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(curve);

    // The dots are drawn after the whole line, so each one sits on top of it with a darker
    // outline.
    painter.setPen(QPen(colour.darker(135), 2));
    painter.setBrush(colour);
    for (int step = 0; step < static_cast<int>(m_curves.size()); ++step)
        painter.drawEllipse(pointFor(step, m_curves[step].*value), MarkRadius, MarkRadius);
}
