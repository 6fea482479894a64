/*
 * Writes the results screen's pictures: writePowerGraphs reads one curve table per flow-control
 * method, choosing that method's column, and only then makes the output folder and paints and
 * writes each picture. writePicture encodes the JPEG in memory and hands the bytes to replaceFile;
 * an encoding or write failure throws PowerGraphWriteError naming the path.
 */
#include "PowerGraphWriter.h"

#include "PowerGraphPainter.h"
#include "core/FileReplacement.h"
#include "core/FlowControlMethod.h"
#include "core/PowerCurveColumnChoice.h"
#include "data/AppDatabase.h"
#include "data/PowerCurveReader.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>

#include <vector>

namespace {

constexpr int JpegQuality = 92;

// Encoding into a buffer first means a failed encoding leaves the file on disk untouched.
void writePicture(const QImage& picture, const QString& path) {
    QBuffer jpeg;
    jpeg.open(QIODevice::WriteOnly);
    QImageWriter writer(&jpeg, "jpeg");
    writer.setQuality(JpegQuality);
    if (!writer.write(picture))
        throw PowerGraphWriteError(QStringLiteral("Cannot write \"%1\": %2").arg(path, writer.errorString()));
    // A picture is replaced whole or not at all, so the screen never shows a half-written one.
    if (const std::optional<QString> failure = replaceFile(path, jpeg.data()))
        throw PowerGraphWriteError(QStringLiteral("Cannot write \"%1\": %2").arg(path, *failure));
}

} // namespace

PowerGraphWriteError::PowerGraphWriteError(const QString& message)
    : std::runtime_error(message.toStdString()), m_message(message) {}

QString powerGraphFileName(int methodIndex) {
    // Method 3 gives "Power Graph 3.jpg".
    return QStringLiteral("Power Graph %1.jpg").arg(methodIndex);
}

void writePowerGraphs(AppDatabase& database, const QString& outputFolder) {
    TableCursor curves = database.openTable(PowerCurveTableName, true);
    // All seven are read before any is written, so that a bad table leaves the old pictures.
    std::vector<PowerCurveTable> tables;
    for (int method = 1; method <= FlowControlMethod::Count; ++method) {
        PowerCurveColumnChoice choice;
        choice.select(method, FlowControlMethod::methodColumn(method));
        // The tables are kept in method order, so method m is found at index m - 1 below.
        tables.push_back(readPowerCurveTable(curves, choice));
    }

    if (!QDir().mkpath(outputFolder))
        throw PowerGraphWriteError(QStringLiteral("Cannot make the folder \"%1\".").arg(outputFolder));
    // A write failure for one method throws at once, after the earlier methods' pictures have
    // already been replaced.
    for (int method = 1; method <= FlowControlMethod::Count; ++method)
        writePicture(PowerGraphPainter(tables[method - 1]).draw(),
                     QDir(outputFolder).filePath(powerGraphFileName(method)));
}
