#include "cli/CalcLanguage.h"

#include "cli/CalcError.h"
#include "core/QuotedText.h"
#include "data/UserSettings.h"

#include <QStringList>

namespace {

const QString TranslationTable = QStringLiteral("Translation_Table");
const QString LanguagesTable = QStringLiteral("Languages");
const QString SettingsTable = QStringLiteral("User_Settings");
const QString LanguageColumn = QStringLiteral("Language");

constexpr int FirstMethodRow = 43;

QStringList offeredLanguages(AppDatabase& database) {
    QStringList names;
    for (TableCursor languages = database.openTable(LanguagesTable, false); !languages.atEnd();
         languages.moveNext())
        names << languages.field(LanguageColumn);
    return names;
}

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
    TableCursor settings = database.openTable(SettingsTable, true);
    const QString stored = UserSettings::restoreLanguage(settings);
    if (translation.hasColumn(stored))
        return stored;
    const QStringList offered = offeredLanguages(database);
    return offered.isEmpty() ? stored : offered.first();
}

} // namespace

CalcLanguage::CalcLanguage(AppDatabase& database, const QString& requested) {
    TableCursor translation = database.openTable(TranslationTable, true);
    m_name = chosenLanguage(database, translation, requested);
    m_texts = readTranslationRows(translation, m_name);
}

CalculationCaptions CalcLanguage::checkCaptions() const {
    return {row(14), row(15), row(16), row(17), row(18), row(23)};
}

ProjectLoadRules::MethodNames CalcLanguage::methodNames() const {
    ProjectLoadRules::MethodNames names;
    for (int i = 0; i < static_cast<int>(names.size()); ++i)
        names[i] = row(FirstMethodRow + i);
    return names;
}
