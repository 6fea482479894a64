/*
 * Splits and builds comma-separated fields by the quoting rule given in the header.
 */
#include "cli/CsvText.h"

#include <algorithm>

namespace CsvText {

// A quote toggles quoting anywhere in a field, and inside quotes a doubled quote yields one, so
// x,"a,""b""" splits into x and a,"b".
std::optional<QStringList> splitLine(QStringView line) {
    QStringList fields;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c != u'"')
                current += c;
            else if (i + 1 < line.size() && line[i + 1] == u'"')
                current += line[++i];
            else
                quoted = false;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields << current;
            current.clear();
        } else {
            current += c;
        }
    }
    if (quoted)
        return std::nullopt;
    // The last field is added after the loop, so "a," gives two fields and an empty line gives one
    // empty field.
    fields << current;
    return fields;
}

void appendField(QString& line, const QString& text) {
    const bool needsQuotes = std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == u',' || c == u'"' || c == u'\n' || c == u'\r';
    });
    if (!needsQuotes) {
        line += text;
        return;
    }
    line += u'"';
    for (const QChar c : text) {
        if (c == u'"')
            line += u'"';
        line += c;
    }
    line += u'"';
}

QString field(const QString& text) {
    QString quoted;
    appendField(quoted, text);
    return quoted;
}

} // namespace CsvText
