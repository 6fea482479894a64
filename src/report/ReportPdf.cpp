#include "report/ReportPdf.h"

#include "report/ReportContent.h"
#include "report/ReportPainter.h"
#include "report/ReportPlacement.h"

#include <QDir>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace ReportPdf {

namespace {

inline constexpr qreal MarginMillimetres = 5;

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

bool write(const ReportContent& content, const QString& filePath, const QPageSize& paper,
           QString* errorString) {
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return fail(errorString, filePath, file.errorString());

    QPdfWriter writer(&file);
    writer.setCreator(QStringLiteral("Voltrix"));
    writer.setTitle(content.title);
    writer.setPageLayout(pageLayout(paper));
    QPainter painter;
    if (!painter.begin(&writer))
        return fail(errorString, filePath, QStringLiteral("the PDF could not be started"));
    painter.setTransform(
        ReportPlacement::transform(QRectF(0, 0, writer.width(), writer.height()), writer.resolution()));
    ReportPainter::paint(painter, content);
    if (!painter.end())
        return fail(errorString, filePath, QStringLiteral("the PDF could not be finished"));
    if (!file.commit())
        return fail(errorString, filePath, file.errorString());
    return true;
}

} // namespace ReportPdf
