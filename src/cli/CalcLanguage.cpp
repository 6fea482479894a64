#include "cli/CalcLanguage.h"

#include "cli/CalcError.h"
#include "core/QuotedText.h"
#include "data/AppDatabase.h"
#include "data/LanguageChoice.h"
#include "data/UserSettings.h"
#include "data/UserSettingsFile.h"

#include <QStringList>

namespace CalcLanguage {

namespace {

// For a message: each name as an excerpt, since they come out of the database.
QString offeredList(AppDatabase& database) {
    QStringList names = offeredLanguages(database);
    for (QString& name : names)
        name = QuotedText::excerpt(name);
    return names.join(QStringLiteral(", "));
}

QString chosenLanguage(AppDatabase& database, const TableCursor& translation, const QString& requested) {
    if (!requested.isEmpty()) {
        if (!translation.hasColumn(requested))
            throw CalcError(QStringLiteral("Unknown language \"%1\"; the database offers: %2.")
                                .arg(requested, offeredList(database)));
        return requested;
    }
    TableCursor settings = UserSettingsFile::openForReading(database);
    const LanguageChoice choice =
        chooseLanguage(UserSettings::restoreLanguage(settings), offeredLanguages(database), translation);
    // With nothing to fall back on, the stored language is read and its fault reported.
    return choice.shown.isEmpty() ? choice.stored : choice.shown;
}

} // namespace

Translation read(AppDatabase& database, const QString& requested) {
    TableCursor translation = database.openTable(TranslationTableName, true);
    return Translation::read(translation, chosenLanguage(database, translation, requested));
}

} // namespace CalcLanguage
