/*
 * Builds one JSON object per project by hand, escaping strings itself and taking the names and
 * values from ResultFields.
 */
#include "cli/JsonResultWriter.h"

#include "cli/ResultFields.h"

namespace {

// A JSON string in UTF-8: quotes, backslashes and control characters escaped. Bytes of
// multi-byte characters are all 0x80 or above and pass unchanged.
void appendString(QByteArray& out, const QString& text) {
    out += '"';
    for (const char byte : text.toUtf8()) {
        const auto value = static_cast<unsigned char>(byte);
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += byte;
        } else if (value < 0x20) {
            out += "\\u00";
            out += "0123456789abcdef"[value >> 4];
            out += "0123456789abcdef"[value & 0xF];
        } else {
            out += byte;
        }
    }
    out += '"';
}

} // namespace

QByteArray JsonResultWriter::write(const ProjectOutcome& outcome) const {
    QByteArray out;
    out.reserve(512);
    out += "{\"file\":";
    appendString(out, outcome.file);
    out += outcome.ok ? ",\"ok\":true" : ",\"ok\":false";
    // A failed project closes its object right after the error, with no texts or figures.
    if (!outcome.ok) {
        out += ",\"error\":";
        appendString(out, outcome.error);
        out += "}\n";
        return out;
    }
    out += ",\"texts\":{";
    bool first = true;
    for (const ResultFields::Figure& figure : ResultFields::Figures) {
        if (!figure.text)
            continue;
        // The first entry needs no leading comma; first tracks that separately for each of the two
        // objects.
        out += first ? "\"" : ",\"";
        first = false;
        out += figure.name;
        out += "\":";
        appendString(out, outcome.texts.*figure.text);
    }
    out += "},\"figures\":{";
    first = true;
    for (const ResultFields::Figure& figure : ResultFields::Figures) {
        out += first ? "\"" : ",\"";
        first = false;
        out += figure.name;
        out += "\":";
        const std::optional<QString> number = ResultFields::plainNumber(outcome.figures.*figure.figure);
        // A figure with no plain number is written as JSON null, so the line stays valid JSON.
        out += number ? number->toLatin1() : QByteArray("null");
    }
    out += "}}\n";
    return out;
}
