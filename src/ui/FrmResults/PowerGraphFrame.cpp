#include "ui/FrmResults/PowerGraphFrame.h"

#include "ui/FrmResults/FrmResultsLayout.h"
#include "ui/common/Appearance.h"
#include "ui/common/PictureBox.h"
#include "ui/common/Twips.h"
#include "ui/common/WidgetKit.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPainter>

namespace {

namespace Layout = FrmResultsLayout;

constexpr int LegendTextDrop = 5; // pixels

template <typename Widget> Widget* placed(Widget* widget, const char* name, const Layout::Box& box) {
    return WidgetKit::placed(widget, QLatin1String(name), box);
}

// A filled rectangle with a thin black border, as the legend marks and the panel are drawn.
QFrame* shape(QWidget* parent, const char* name, const Layout::Box& box, const QColor& fill) {
    auto* frame = placed(new QFrame(parent), name, box);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
    Appearance::setBackground(frame, fill);
    Appearance::setTextColour(frame, Qt::black);
    return frame;
}

QLabel* legendText(QWidget* parent, const char* name, const Layout::Box& box, const char* text) {
    auto* label = placed(new QLabel(QLatin1String(text), parent), name, box);
    label->setFont(Appearance::arial(Layout::LegendPoints, true));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    // The first line stands level with the middle of its mark.
    label->setContentsMargins(0, LegendTextDrop, 0, 0);
    return label;
}

// A name may hold a word wider than the legend (a German compound); it is then set smaller, down
// to a size still readable, rather than cut off.
void setLegendText(QLabel* label, const QString& text) {
    const QRect room = label->contentsRect();
    const int flags = int(label->alignment()) | Qt::TextWordWrap;
    double points = Layout::LegendPoints;
    for (; points > Layout::SmallestLegendPoints; points -= 0.5) {
        const QRect needed = QFontMetrics(Appearance::arial(points, true)).boundingRect(room, flags, text);
        if (needed.width() <= room.width() && needed.height() <= room.height())
            break;
    }
    label->setFont(Appearance::arial(points, true));
    label->setText(text);
}

} // namespace

PowerGraphFrame::PowerGraphFrame(QWidget* parent) : QGroupBox(QStringLiteral("Power Graph"), parent) {
    setObjectName(QStringLiteral("FraPowerGraph"));
    setFont(Appearance::arial(Layout::FramePoints));

    // From the back: the picture on the white panel (painted by the frame), the marks and texts
    // over it, and the panel's border on top, since the picture reaches its bottom edge.
    m_picture =
        placed(new PictureBox(QStringLiteral("ImgPowerGraph"), this), "ImgPowerGraph", Layout::ImgPowerGraph);
    WidgetKit::picture(this, QStringLiteral("Image2"), QStringLiteral("mascot.svg"), Layout::Image2);

    // The title stands over the picture's blank top.
    m_title = placed(new QLabel(QStringLiteral("Label1"), this), "LblGraphTitle", Layout::LblGraphTitle);
    m_title->setFont(Appearance::arial(Layout::GraphTitlePoints, true));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setTextFormat(Qt::PlainText);

    shape(this, "ShpInvTrace", Layout::ShpInvTrace, Appearance::DriveGreen);
    m_driveLegend = legendText(this, "LblInvTrace", Layout::LblInvTrace, "InvTrace");
    shape(this, "ShpAltTrace", Layout::ShpAltTrace, Appearance::MethodOrange);
    m_methodLegend = legendText(this, "LblAltTrace", Layout::LblAltTrace, "AltTrace");

    auto* border = placed(new QFrame(this), "Shape1", Layout::Shape1);
    border->setFrameStyle(QFrame::Box | QFrame::Plain);
    Appearance::setTextColour(border, Qt::black);
    border->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PowerGraphFrame::paintEvent(QPaintEvent* event) {
    QGroupBox::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(
        Twips::rect(Layout::Shape1.left, Layout::Shape1.top, Layout::Shape1.width, Layout::Shape1.height),
        Qt::white);
}

void PowerGraphFrame::showPicture(const QString& picturePath) {
    m_picture->setPicture(picturePath);
}

void PowerGraphFrame::setGraphTitle(const QString& title) {
    m_title->setText(title);
}

void PowerGraphFrame::setLegend(const QString& driveText, const QString& methodText) {
    setLegendText(m_driveLegend, driveText);
    setLegendText(m_methodLegend, methodText);
}
