#include "data/LanguageChoice.h"

#include "data/TableCursor.h"

LanguageChoice chooseLanguage(const QString& stored, const QStringList& offered,
                              const TableCursor& translation) {
    LanguageChoice choice;
    choice.stored = stored;
    if (translation.hasColumn(stored)) {
        choice.shown = stored;
        return choice;
    }
    choice.storedAvailable = false;
    if (!offered.isEmpty())
        choice.shown = offered.first();
    return choice;
}

QString LanguageChoice::unavailableMessage() const {
    if (storedAvailable)
        return {};
    return QStringLiteral("The language \"%1\" is not available; the program shows %2.")
        .arg(stored, shown.isEmpty() ? QStringLiteral("its built-in texts") : shown);
}

QStringList offeredLanguages(TableCursor& languages) {
    QStringList names;
    for (; !languages.atEnd(); languages.moveNext())
        names << languages.field(QStringLiteral("Language"));
    return names;
}
