#pragma once

#include <QPushButton>

class QStylePainter;

// A push button that draws its own caption, wrapped onto further lines where it is wider than
// the button, as the tall buttons of the windows need for their longer translations. The
// style draws the face and the focus frame; a subclass lays out the content, which shifts
// with the face while the button is held down. The caption's "&" marks its access key.
class CaptionButton : public QPushButton {
    Q_OBJECT

  public:
    // A caption keeps this far from the button's edges.
    static constexpr int CaptionPadding = 3;

  protected:
    CaptionButton(const QString& name, const QString& caption, QWidget* parent);

    void paintEvent(QPaintEvent* event) final;

    // Draws the icon and caption within `content`, the face's content area as it stands now.
    virtual void paintContent(QStylePainter& painter, const QRect& content) = 0;

    // The caption in `area`, with the access key shown or hidden as the style wants it.
    void drawCaption(QStylePainter& painter, const QRect& area, int alignmentAndWrapFlags) const;
    // The flags drawCaption adds for the access key.
    int mnemonicFlag() const;
    QRect contentArea() const;
};
