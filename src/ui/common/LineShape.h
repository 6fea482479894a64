#pragma once

#include <QColor>
#include <QWidget>

// A design's line control: a thin horizontal or vertical line between two points in twips,
// drawn one pixel wide. It takes no clicks.
class LineShape : public QWidget {
    Q_OBJECT

  public:
    LineShape(const QString& name, double x1, double y1, double x2, double y2, const QColor& colour,
              QWidget* parent);
};
