/*
 * Runs the poppler command-line tools as child processes and turns their standard output into Qt
 * values: plain text, pdfinfo fields, the font list, word boxes and a rendered page. Every query
 * goes through run, which ends the whole test process with qFatal when a tool times out, crashes
 * or exits nonzero, so callers never get a partial result.
 */
#include "report/PdfTools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace PdfTools {

namespace {

QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // Waits at most 60000 ms; on failure the tool's standard error goes into the fatal message.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    return process.readAllStandardOutput();
}

QString unescaped(QString text) {
    // &amp; is replaced last so that an escaped entity such as &amp;lt; ends up as the text &lt;
    // and not as <.
    return text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

} // namespace

QString text(const QString& pdfPath) {
    // -raw keeps the order in which the text was drawn, and the final dash sends it to standard
    // output.
    return QString::fromUtf8(
               run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-enc"),
                                                 QStringLiteral("UTF-8"), pdfPath, QStringLiteral("-")}))
        .simplified();
}

QMap<QString, QString> info(const QString& pdfPath) {
    QMap<QString, QString> fields;
    for (const QString& line : QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdfPath})).split(u'\n')) {
        // Splits at the first colon, so "Page size:  612 x 792 pts (letter)" gives the key "Page
        // size"; lines with no colon or a leading one are skipped, and a repeated key keeps its
        // last value.
        const qsizetype colon = line.indexOf(u':');
        if (colon > 0)
            fields.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return fields;
}

// Columns of pdffonts: name, type (one or two words), encoding, emb, sub, uni, object, ID. The
// name comes first and the last five columns are fixed, so emb is the fifth from the end.
QList<FontEntry> fonts(const QString& pdfPath) {
    const QStringList lines =
        QString::fromUtf8(run(QStringLiteral("pdffonts"), {pdfPath})).split(u'\n', Qt::SkipEmptyParts);
    QList<FontEntry> result;
    // The first two lines are the heading and its rule. A row "ABCDEF+Sans CID TrueType Identity-H
    // yes yes yes 9 0" has nine columns, so index 4 is the emb column.
    for (const QString& line : lines.mid(2)) {
        const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
        if (columns.size() >= 7)
            result.append({columns.first(), columns.at(columns.size() - 5) == QStringLiteral("yes")});
    }
    return result;
}

QList<Word> words(const QString& pdfPath) {
    const QString html = QString::fromUtf8(
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                          QStringLiteral("UTF-8"), pdfPath, QStringLiteral("-")}));
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<Word> result;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        result.append({unescaped(match.captured(5)), QRectF(topLeft, bottomRight)});
    }
    return result;
}

QImage image(const QString& pdfPath, int dotsPerInch) {
    QTemporaryDir folder;
    // -singlefile writes only the first page, to stem.png with no page number; it is loaded before
    // the folder and its file are removed at return.
    const QString stem = folder.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dotsPerInch),
                                     QStringLiteral("-png"), QStringLiteral("-singlefile"), pdfPath, stem});
    QImage page(stem + QStringLiteral(".png"));
    if (page.isNull())
        qFatal("pdftoppm gave no picture of %s", qPrintable(pdfPath));
    return page.convertToFormat(QImage::Format_RGB32);
}

} // namespace PdfTools
