#pragma once

#include "core/PowerCurveTable.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// Draws the two power curves of one flow-control method: the method's curve in orange and
// the drive's in green, flow 0..100 % across, power in percent of rated power up. The
// results screen stretches the picture into its graph (473 x 289 pixels); it is drawn at
// twice that so that its texts stay readable. The screen carries the legend, so the picture
// has none, and its top is left blank for the screen's title, which overlaps it.
// One picture serves every language, so it carries numbers and symbols but no words.
class PowerGraphPainter {
  public:
    static constexpr int Width = 946;
    static constexpr int Height = 578;

    static inline const QColor DriveColour{0, 192, 0};
    static inline const QColor MethodColour{255, 128, 0};

    // The engineers' symbols for power and flow, read alike in every language.
    static inline const QString PowerAxisTitle{QStringLiteral("P (%)")};
    static inline const QString FlowAxisTitle{QStringLiteral("Q (%)")};

    explicit PowerGraphPainter(const PowerCurveTable& curves);

    QImage draw() const;
    // Draws the picture with `painter`, whose device is Width x Height pixels.
    void paint(QPainter& painter) const;

    // Where the value `percent` at flow step `step` (flow 10 * step %) lies in the picture.
    QPointF pointFor(int step, double percent) const;

    double lowestPercent() const { return m_lowest; }
    double highestPercent() const { return m_highest; }

  private:
    void drawGrid(QPainter& painter) const;
    void drawAxisLabels(QPainter& painter) const;
    void drawCurve(QPainter& painter, double PowerCurveRow::*value, const QColor& colour) const;

    PowerCurveTable m_curves;
    QRectF m_plot;
    double m_lowest = 0.0;
    double m_highest = 110.0;
};
