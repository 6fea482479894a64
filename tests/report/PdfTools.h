#pragma once

#include <QImage>
#include <QList>
#include <QMap>
#include <QRectF>
#include <QString>
#include <QStringList>

// Reading a PDF back with the poppler tools, as a reader of the file would see it.
namespace PdfTools {

// The text in the order it was drawn, every run of white space made one blank.
QString text(const QString& pdfPath);

// The fields of pdfinfo by name ("Pages" to "1").
QMap<QString, QString> info(const QString& pdfPath);

struct FontEntry {
    QString name;
    bool embedded = false;
};
QList<FontEntry> fonts(const QString& pdfPath);

struct Word {
    QString text;
    QRectF box; // in points from the page's top-left corner
};
QList<Word> words(const QString& pdfPath);

// The page rendered at `dotsPerInch`.
QImage image(const QString& pdfPath, int dotsPerInch);

} // namespace PdfTools
