#pragma once

#include <QGroupBox>

class PictureBox;
class QLabel;

// The frame "Power Graph": the picture of the two power curves with its title, and the legend
// beside it (green for the drive, orange for the present method), on a white panel.
class PowerGraphFrame : public QGroupBox {
    Q_OBJECT

  public:
    explicit PowerGraphFrame(QWidget* parent = nullptr);

    // Shows the picture file at `picturePath`; a file that is missing or cannot be read leaves
    // the graph empty, never showing the picture of another method.
    void showPicture(const QString& picturePath);
    void setGraphTitle(const QString& title);
    void setLegend(const QString& driveText, const QString& methodText);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    PictureBox* m_picture = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_driveLegend = nullptr;
    QLabel* m_methodLegend = nullptr;
};
