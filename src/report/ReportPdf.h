#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

class QLocale;
struct ReportContent;

// The report as a one-page PDF file.
namespace ReportPdf {

// Letter where it is the usual paper, A4 elsewhere.
QPageSize paperFor(const QLocale& locale);

// The paper with the narrow margins that let A4 and Letter hold the page at its true size.
QPageLayout pageLayout(const QPageSize& paper);

// Writes the report to `filePath`, placed on the paper as a printer places it. An existing file
// is replaced only by a complete new one: the page is written beside it first and then takes
// its place. False when the file could not be written, with the reason in `errorString`.
bool write(const ReportContent& content, const QString& filePath, const QPageSize& paper,
           QString* errorString = nullptr);

// The two halves of write(), for a caller that saves on another thread while it draws the next
// report: the PDF file's bytes (none when it could not be drawn), and saving them as write()
// does. save() uses Qt Core only, so it may run on any thread.
QByteArray render(const ReportContent& content, const QPageSize& paper);
bool save(const QByteArray& pdf, const QString& filePath, QString* errorString = nullptr);

} // namespace ReportPdf
