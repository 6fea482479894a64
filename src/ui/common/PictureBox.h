#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <memory>

class QSvgRenderer;

// A picture stretched to its control, from the program's artwork (SVG) or a picture file.
// A picture that is missing or cannot be read shows nothing. A click on it is reported.
class PictureBox : public QWidget {
    Q_OBJECT

  public:
    explicit PictureBox(const QString& name, QWidget* parent = nullptr);
    ~PictureBox() override;

    // Loads the picture at `path` (":/art/..." or a file); false when it cannot be read,
    // in which case the box is left empty rather than showing an earlier picture.
    bool setPicture(const QString& path);
    void clearPicture();
    bool hasPicture() const;
    const QString& picturePath() const { return m_path; }

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QString m_path;
    std::unique_ptr<QSvgRenderer> m_svg;
    QPixmap m_pixmap;
};
