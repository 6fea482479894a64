#include "cli/CsvResultWriter.h"

#include "cli/CsvText.h"
#include "cli/ResultFields.h"

#include <QStringList>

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
    QStringList fields{CsvText::field(outcome.file)};
    for (const ResultFields::Figure& figure : ResultFields::Figures)
        if (figure.text)
            fields << (outcome.ok ? CsvText::field(outcome.texts.*figure.text) : QString());
    for (const ResultFields::Figure& figure : ResultFields::Figures)
        fields << (outcome.ok ? ResultFields::plainNumber(outcome.figures.*figure.figure).value_or(QString())
                              : QString());
    fields << CsvText::field(outcome.error);
    return fields.join(u',').toUtf8() + '\n';
}
