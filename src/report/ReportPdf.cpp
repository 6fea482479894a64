/*
 * Produces the report as a one-page PDF. paperFor picks Letter for the listed territories and A4
 * for any other, and pageLayout sets portrait with 5 mm margins on every side. render paints
 * through ReportPainter into an in-memory buffer, with ReportPlacement fitting the page inside the
 * margins, and returns the bytes, or an empty array on failure. save hands the bytes to
 * replaceFile, and write runs render and then save.
 */
#include "report/ReportPdf.h"

#include "core/FileReplacement.h"
#include "report/ReportContent.h"
#include "report/ReportPainter.h"
#include "report/ReportPlacement.h"

#include <QBuffer>
#include <QDir>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

namespace ReportPdf {

namespace {

inline constexpr qreal MarginMillimetres = 5;

// Always returns false, so callers can return its result directly; with a null errorString the
// reason is dropped.
bool fail(QString* errorString, const QString& filePath, const QString& reason) {
    if (errorString)
        *errorString = QDir::toNativeSeparators(filePath) + QStringLiteral(": ") + reason;
    return false;
}

} // namespace

QPageSize paperFor(const QLocale& locale) {
    switch (locale.territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Philippines:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::Venezuela:
    case QLocale::CostaRica:
    case QLocale::Guatemala:
    case QLocale::Nicaragua:
    case QLocale::Panama:
    case QLocale::ElSalvador:
    case QLocale::PuertoRico:
    case QLocale::DominicanRepublic:
        return QPageSize(QPageSize::Letter);
    default:
        return QPageSize(QPageSize::A4);
    }
}

QPageLayout pageLayout(const QPageSize& paper) {
    return QPageLayout(paper, QPageLayout::Portrait,
                       QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
                       QPageLayout::Millimeter);
}

namespace {

// Draws the report into a PDF writer on `device`; false when the writer cannot start or finish.
bool draw(const ReportContent& content, QIODevice* device, const QPageSize& paper) {
    QPdfWriter writer(device);
    writer.setCreator(QStringLiteral("Voltrix"));
    writer.setTitle(content.title);
    writer.setPageLayout(pageLayout(paper));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    // The writer's width and height are the area inside the margins, in device units at its
    // resolution.
    painter.setTransform(
        ReportPlacement::transform(QRectF(0, 0, writer.width(), writer.height()), writer.resolution()));
    ReportPainter::paint(painter, content);
    // A writer that fails while finishing counts as a failure, so render returns no bytes.
    return painter.end();
}

} // namespace

bool write(const ReportContent& content, const QString& filePath, const QPageSize& paper,
           QString* errorString) {
    const QByteArray pdf = render(content, paper);
    if (pdf.isEmpty())
        return fail(errorString, filePath, QStringLiteral("the PDF could not be drawn"));
    return save(pdf, filePath, errorString);
}

QByteArray render(const ReportContent& content, const QPageSize& paper) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Partial bytes are dropped on failure, so write reports the drawing error and saves nothing.
    return draw(content, &buffer, paper) ? buffer.data() : QByteArray();
}

bool save(const QByteArray& pdf, const QString& filePath, QString* errorString) {
    if (const std::optional<QString> failure = replaceFile(filePath, pdf))
        return fail(errorString, filePath, *failure);
    return true;
}

} // namespace ReportPdf
