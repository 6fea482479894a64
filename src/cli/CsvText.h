#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Comma-separated values as spreadsheets write and read them: a field holding a comma, a
// double quote or a line end is quoted, a quote inside it doubled.
namespace CsvText {

// The fields of one line; empty when a quoted field is not closed.
std::optional<QStringList> splitLine(QStringView line);

QString field(const QString& text);

// The same, appended to a line being built.
void appendField(QString& line, const QString& text);

} // namespace CsvText
