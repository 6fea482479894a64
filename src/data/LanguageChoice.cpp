/*
 * Chooses which translation column is shown for a stored language and words the notice given when
 * the stored one cannot be kept. It also lists the offered languages from the Languages table, one
 * name per row.
 */
#include "data/LanguageChoice.h"

#include "core/QuotedText.h"
#include "data/AppDatabase.h"
#include "data/TableCursor.h"

LanguageChoice chooseLanguage(const QString& stored, const QStringList& offered,
                              const TableCursor& translation) {
    LanguageChoice choice;
    choice.stored = stored;
    // hasColumn also accepts a column whose name differs only in letter case, so the stored text
    // is kept in that case too.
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
    // Both names come out of the database: shown as excerpts.
    return QStringLiteral("The language \"%1\" is not available; the program shows %2.")
        .arg(QuotedText::excerpt(stored),
             shown.isEmpty() ? QStringLiteral("its built-in texts") : QuotedText::excerpt(shown));
}

QStringList offeredLanguages(AppDatabase& database) {
    QStringList names;
    for (TableCursor languages = database.openTable(LanguagesTableName, false); !languages.atEnd();
         languages.moveNext())
        names << languages.field(QStringLiteral("Language"));
    return names;
}
