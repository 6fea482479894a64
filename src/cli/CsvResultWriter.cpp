/*
 * Writes one CSV row per project, in the column order that header() lists.
 */
#include "cli/CsvResultWriter.h"

#include "cli/CsvText.h"
#include "cli/ResultFields.h"

#include <QStringList>

// Order: file, a "<name>Text" column for each figure that has a text, every figure by name, then
// error; write() must follow the same order.
QByteArray CsvResultWriter::header() const {
    QStringList names{QStringLiteral("file")};
    for (const ResultFields::Figure& figure : ResultFields::Figures)
        if (figure.text)
            names << QLatin1String(figure.name) + QStringLiteral("Text");
    for (const ResultFields::Figure& figure : ResultFields::Figures)
        names << QLatin1String(figure.name);
    names << QStringLiteral("error");
    return names.join(u',').toUtf8() + '\n';
}

QByteArray CsvResultWriter::write(const ProjectOutcome& outcome) const {
    // Built in one text: thousands of lines are written in a run.
    QString line;
    line.reserve(320);
    CsvText::appendField(line, outcome.file);
    for (const ResultFields::Figure& figure : ResultFields::Figures) {
        if (!figure.text)
            continue;
        // Separators are written even for a failed project, so its row keeps the header's field
        // count with the values left empty.
        line += u',';
        if (outcome.ok)
            CsvText::appendField(line, outcome.texts.*figure.text);
    }
    for (const ResultFields::Figure& figure : ResultFields::Figures) {
        line += u',';
        if (outcome.ok)
            line += ResultFields::plainNumber(outcome.figures.*figure.figure).value_or(QString());
    }
    line += u',';
    CsvText::appendField(line, outcome.error);
    line += u'\n';
    return line.toUtf8();
}
