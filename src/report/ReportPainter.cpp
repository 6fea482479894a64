#include "report/ReportPainter.h"

#include "report/ReportContent.h"
#include "report/ReportLayout.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPicture>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace {

using namespace ReportLayout;

inline constexpr double TwipsPerPoint = 20;
inline constexpr double TextPadding = 30; // between a border and its text

QRectF rect(const Box& box) {
    return {box.left, box.top, box.width, box.height};
}

QColor colour(const Rgb& rgb) {
    return {rgb.red, rgb.green, rgb.blue};
}

// Sizes are given in the painter's units (twips), so the text scales with the page on any
// device. Where "Arial Unicode MS" is not installed, Arial (or the metric twin the system offers
// for it) stands in: its Latin letters are the same, where a general fallback would be wider
// and cut captions off. Letters that Arial lacks still come from whichever font has them.
QFont font(const Font& design) {
    // The fonts installed do not change while a run draws its reports.
    static const bool arialUnicodeInstalled = QFontDatabase::hasFamily(QString::fromLatin1(ArialUnicode));
    const QString family = QString::fromLatin1(design.family);
    QFont result(family == QLatin1String(ArialUnicode) && !arialUnicodeInstalled ? QString::fromLatin1(Arial)
                                                                                 : family);
    result.setPixelSize(qRound(design.points * TwipsPerPoint));
    result.setBold(design.bold);
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

QPen thinPen(const Rgb& rgb) {
    QPen pen(colour(rgb), LineWidth);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// A border drawn inside the box, as a boxed control draws it.
void drawBorder(QPainter& painter, const QRectF& box, const Rgb& rgb) {
    painter.setPen(thinPen(rgb));
    painter.setBrush(Qt::NoBrush);
    const double half = LineWidth / 2;
    painter.drawRect(box.adjusted(half, half, -half, -half));
}

int alignment(Align align) {
    switch (align) {
    case Align::Centre:
        return Qt::AlignHCenter;
    case Align::Right:
        return Qt::AlignRight;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

// A label's text stays inside its box, as on screen: what does not fit is cut off.
void drawText(QPainter& painter, const Box& box, const TextStyle& style, const QString& text) {
    const QRectF area = rect(box);
    if (style.whiteGround || style.textBox)
        painter.fillRect(area, colour(White));
    if (style.boxed || style.textBox)
        drawBorder(painter, area, Black);
    if (text.isEmpty())
        return;

    const double inset = style.boxed || style.textBox ? LineWidth : 0;
    const double padding = style.boxed || style.textBox ? TextPadding : 0;
    const QRectF inner = area.adjusted(padding, inset, -padding, -inset);
    int flags = alignment(style.align) | Qt::TextIncludeTrailingSpaces;
    flags |= style.textBox ? Qt::AlignVCenter : Qt::AlignTop | Qt::TextWordWrap;

    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setFont(font(style.font));
    painter.setPen(colour(style.colour));
    painter.drawText(inner, flags, text);
    painter.restore();
}

QString textOf(const Label& label, const ReportContent& content) {
    if (label.text)
        return content.*label.text;
    return QString::fromUtf8(label.fixedText);
}

void drawLabel(QPainter& painter, const Label& label, const ReportContent& content) {
    drawText(painter, label.box, label.style, textOf(label, content));
}

void drawLine(QPainter& painter, const Line& line, const Rgb& rgb) {
    painter.setPen(thinPen(rgb));
    painter.drawLine(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2));
}

// A frame as a group box looks on paper: a thin grey border whose top edge runs through the
// middle of the caption and is broken by it.
void drawFrameBorder(QPainter& painter, const Frame& frame, const QString& caption) {
    const QRectF area(0, 0, frame.box.width, frame.box.height);
    if (caption.isEmpty()) {
        drawBorder(painter, area, FrameGrey);
        return;
    }
    const QFont captionFont = font(frame.captionFont);
    const QFontMetricsF metrics(captionFont);
    const double edge = std::floor(metrics.height() / 2);
    drawBorder(painter, area.adjusted(0, edge, 0, 0), FrameGrey);

    constexpr double CaptionIndent = 105;
    const double width =
        std::min(metrics.horizontalAdvance(caption) + 2 * TextPadding, area.width() - 2 * CaptionIndent);
    const QRectF captionArea(CaptionIndent, 0, width, metrics.height());
    painter.fillRect(captionArea, colour(White));
    painter.save();
    painter.setClipRect(captionArea, Qt::IntersectClip);
    painter.setFont(captionFont);
    painter.setPen(colour(Black));
    painter.drawText(captionArea.adjusted(TextPadding, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, caption);
    painter.restore();
}

// The bars stand in front of the grid, the hour boxes and marks beside them.
void drawChart(QPainter& painter, const ReportContent& content) {
    for (int i = 0; i < HourEntryCount; ++i)
        painter.fillRect(rect(dutyBar(i, content.dutyBars[i])), colour(BarOrange));
    for (const Label& mark : HourMarks)
        drawLabel(painter, mark, content);
    for (int i = 0; i < HourEntryCount; ++i) {
        drawText(painter, hourEntry(i), HourEntryStyle, content.hourEntries[i]);
        drawLabel(painter, flowMark(i), content);
    }
}

void drawFrame(QPainter& painter, const FrameContents& contents, const ReportContent& content) {
    const Frame& frame = contents.frame;
    painter.save();
    painter.translate(frame.box.left, frame.box.top);
    drawFrameBorder(painter, frame, frame.caption ? content.*frame.caption : QString());
    for (const Line& line : contents.lines)
        drawLine(painter, line, contents.lineColour);
    if (&frame == &FraApplicationDuty)
        drawChart(painter, content);
    for (const Label& label : contents.labels)
        drawLabel(painter, label, content);
    painter.restore();
}

// Each picture is read once per run, not once per report drawn.
QSvgRenderer& rendererOf(const Picture& picture) {
    static std::map<const char*, std::unique_ptr<QSvgRenderer>> renderers;
    std::unique_ptr<QSvgRenderer>& renderer = renderers[picture.resource];
    if (!renderer)
        renderer = std::make_unique<QSvgRenderer>(QString::fromLatin1(picture.resource));
    return *renderer;
}

// The artwork keeps its proportions, centred in its box; a part outside the page is cut off.
// Missing artwork leaves its place empty.
void drawPicture(QPainter& painter, const Picture& picture) {
    QSvgRenderer& renderer = rendererOf(picture);
    if (!renderer.isValid())
        return;
    const QRectF box = rect(picture.box);
    QSizeF size = renderer.viewBoxF().size();
    size.scale(box.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(), size);
    target.moveCenter(box.center());

    painter.save();
    painter.setClipRect(box.intersected(QRectF(0, 0, PageWidth, PrintedHeight)), Qt::IntersectClip);
    renderer.render(&painter, target);
    painter.restore();
}

} // namespace

void ReportPainter::paint(QPainter& painter, const ReportContent& content) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(0, 0, PageWidth, PrintedHeight), colour(White));
    for (const Picture& picture : Pictures)
        drawPicture(painter, picture);
    drawLabel(painter, LblTitle, content);
    for (const FrameContents& frame : Frames)
        drawFrame(painter, frame, content);
    drawLabel(painter, Lblwebaddress, content);
    painter.restore();
}

QPicture ReportPainter::record(const ReportContent& content) {
    QPicture picture;
    QPainter painter(&picture);
    paint(painter, content);
    painter.end();
    picture.setBoundingRect(QRect(0, 0, qRound(PageWidth), qRound(PrintedHeight)));
    return picture;
}

// A picture plays itself scaled by the device's resolution over the one it was recorded at (the
// screen's); that scale is taken out first, so the placement alone decides size and place.
void ReportPainter::replay(QPainter& painter, const QPicture& page, const QTransform& placement) {
    const QPaintDevice* device = painter.device();
    const QTransform playbackScale = QTransform::fromScale(qreal(page.logicalDpiX()) / device->logicalDpiX(),
                                                           qreal(page.logicalDpiY()) / device->logicalDpiY());
    painter.save();
    painter.setTransform(playbackScale * placement);
    painter.drawPicture(0, 0, page);
    painter.restore();
}
