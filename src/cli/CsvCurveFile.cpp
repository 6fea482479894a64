/*
 * Reads and checks a whole power-curve CSV file in the constructor, then answers each project's
 * request for a drive and method pair from memory. The constructor drops a leading byte order
 * mark, splits lines with CsvText, maps each known curve column in the header to its field
 * position, and stores every row's parsed value per column. After construction, the only fault
 * left is in column(): a file may hold some curves but not the one a project's method needs.
 */
#include "cli/CsvCurveFile.h"

#include "cli/CalcError.h"
#include "cli/CsvText.h"
#include "core/FlowControlMethod.h"
#include "core/QuotedText.h"
#include "core/RegularFileReader.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

// Twelve short rows are a few hundred bytes; a spreadsheet's export with columns of notes
// beside the curves stays far below this, which keeps a wrong or endless file from being
// read whole.
constexpr qint64 MaxCurveFileSize = 1024 * 1024;

// The header names that count as curves: one column per flow-control method, numbered from 1, then
// the fan and pump drive columns.
QStringList curveColumns() {
    QStringList names;
    for (int index = 1; index <= FlowControlMethod::Count; ++index)
        names << FlowControlMethod::methodColumn(index);
    names << FlowControlMethod::FanDriveColumn << FlowControlMethod::PumpDriveColumn;
    return names;
}

// A plain decimal number with "." as the point ("4.7", "-0.5", "100"); nothing else.
std::optional<double> curveValue(const QString& text) {
    std::string digits = text.trimmed().toStdString();
    // A leading plus sign is dropped because from_chars does not accept one; only one is removed,
    // so "++1" still fails the character filter.
    if (!digits.empty() && digits.front() == '+')
        digits.erase(0, 1);
    // The filter refuses exponents, inner spaces and a comma as the decimal point, such as "1e3"
    // or "4,7", before from_chars sees them.
    if (digits.empty() || digits.find_first_not_of("-0123456789.") != std::string::npos)
        return std::nullopt;
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    // The whole text must be consumed: for "1-2" from_chars stops after "1", so end falls short
    // and the text is refused; a lone "-" fails with an error.
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

CsvCurveFile::CsvCurveFile(const QString& filePath) : m_filePath(filePath) {
    const auto fault = [&](const QString& what) {
        return CalcError(QStringLiteral("The curve file \"%1\" cannot be used: %2").arg(filePath, what));
    };

    const RegularFileContent content = readRegularFile(filePath, MaxCurveFileSize);
    if (!content.bytes)
        throw fault(content.failure);
    QString text = QString::fromUtf8(*content.bytes);
    // A byte order mark left at the start would join the first header name and hide that column.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    // Trailing blank lines are dropped so that a final line end does not count as a row of values;
    // blank lines elsewhere stay and fail the later checks.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        throw fault(QStringLiteral("it is empty."));

    const std::optional<QStringList> header = CsvText::splitLine(lines.first());
    if (!header)
        throw fault(QStringLiteral("line 1 has a quote that is not closed."));
    const QStringList wanted = curveColumns();
    QHash<QString, int> positions; // curve column -> field position
    for (int i = 0; i < header->size(); ++i) {
        const QString name = header->at(i).trimmed();
        if (!wanted.contains(name))
            continue;
        // A repeated curve column is refused rather than letting one position override the other.
        if (positions.contains(name))
            throw fault(QStringLiteral("the column \"%1\" appears twice.").arg(name));
        positions.insert(name, i);
    }
    if (positions.isEmpty())
        throw fault(QStringLiteral("its header row names none of the power curves (%1).")
                        .arg(wanted.join(QStringLiteral(", "))));
    if (lines.size() - 1 != HourEntryCount)
        throw fault(
            QStringLiteral("it has %1 rows of values after the header; it needs %2, for flow 0% to 100%.")
                .arg(QString::number(lines.size() - 1), QString::number(HourEntryCount)));

    for (int row = 0; row < HourEntryCount; ++row) {
        const int lineNumber = row + 2;
        const std::optional<QStringList> fields = CsvText::splitLine(lines[row + 1]);
        if (!fields)
            throw fault(QStringLiteral("line %1 has a quote that is not closed.").arg(lineNumber));
        // Equal field counts keep every stored position inside this row's fields.
        if (fields->size() != header->size())
            throw fault(QStringLiteral("line %1 has %2 fields, the header %3.")
                            .arg(QString::number(lineNumber), QString::number(fields->size()),
                                 QString::number(header->size())));
        for (auto position = positions.cbegin(); position != positions.cend(); ++position) {
            const QString& cell = fields->at(position.value());
            const std::optional<double> value = curveValue(cell);
            if (!value)
                throw fault(QStringLiteral("line %1, column \"%2\": \"%3\" is not a number with \".\" as the "
                                           "decimal point.")
                                .arg(QString::number(lineNumber), position.key(), QuotedText::excerpt(cell)));
            // The first row creates the column through the hash's operator[]; every row writes
            // every known column, so each stored column ends fully filled.
            m_columns[position.key()][row] = *value;
        }
    }
}

const CsvCurveFile::Column& CsvCurveFile::column(const QString& name) const {
    const auto found = m_columns.constFind(name);
    if (found == m_columns.constEnd())
        throw CalcError(QStringLiteral("The curve file \"%1\" has no column \"%2\".").arg(m_filePath, name));
    return *found;
}

// Pairs the values row by row, the drive first, flow step k taking entry k of each column.
PowerCurveTable CsvCurveFile::curvesFor(const PowerCurveColumnChoice& choice) {
    const Column& drive = column(choice.driveColumn());
    const Column& method = column(choice.methodColumn());
    PowerCurveTable table;
    for (int k = 0; k < HourEntryCount; ++k)
        table[k] = {drive[k], method[k]};
    return table;
}
