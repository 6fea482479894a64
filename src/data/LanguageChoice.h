#pragma once

#include <QString>
#include <QStringList>

class AppDatabase;
class TableCursor;

// Which language's texts are shown for a stored choice. The stored language is kept when the
// translation table has a column of that name; otherwise the first language offered stands in,
// and when none is offered the built-in texts stay.
struct LanguageChoice {
    QString stored;
    QString shown; // empty: no language can be shown
    bool storedAvailable = true;

    // For the user when the stored language could not be kept: what is shown instead.
    QString unavailableMessage() const;
};

LanguageChoice chooseLanguage(const QString& stored, const QStringList& offered,
                              const TableCursor& translation);

// The languages of the table "Languages", in stored order.
QStringList offeredLanguages(AppDatabase& database);

inline const QString LanguagesTableName = QStringLiteral("Languages");
inline const QString TranslationTableName = QStringLiteral("Translation_Table");
