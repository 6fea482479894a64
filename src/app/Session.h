#pragma once

#include "data/LanguageChoice.h"
#include "data/OfficeDirectory.h"
#include "data/TableCursor.h"
#include "data/Translation.h"
#include "data/UserSettings.h"

#include <QString>
#include <QStringList>

#include <memory>

class AppDatabase;
class DatabasePowerCurves;
class PowerCurveSource;

// The program's data for one run: the application database and its open tables, the user's
// three choices (read when the program starts, written back when it ends), and the texts of
// the language shown. The windows never touch the database; they are handed values.
class Session {
  public:
    // Opens the database in the program folder and its tables in the order the start-up
    // names them (languages, translation, settings, power curves, addresses), and reads the
    // languages offered, the offices and the three settings (installed, from the user's own
    // file: UserSettingsFile). Throws DatabaseError.
    explicit Session(const QString& programFolder);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const QString& programFolder() const { return m_programFolder; }
    const QStringList& languages() const { return m_languages; }

    // The choices as stored, then as the user changes them.
    const UserSettings::Choices& choices() const { return m_choices; }
    void setLanguage(const QString& language) { m_choices.language = language; }
    void setPowerUnits(const QString& powerUnits) { m_choices.powerUnits = powerUnits; }
    void setCurrency(const QString& currency) { m_choices.currency = currency; }
    // Throws DatabaseError when the settings cannot be written.
    void saveChoices();

    // Which language a stored choice shows.
    LanguageChoice chooseLanguage(const QString& stored) const;
    // Reads the texts of `language`, which become the texts shown. Throws DatabaseError,
    // keeping the texts shown before, when the language has no texts.
    const Translation& readTranslation(const QString& language);
    // The texts shown; empty until a language was read.
    const Translation& translation() const { return m_translation; }

    PowerCurveSource& powerCurves();

    // The maker's offices, read once per run in stored order.
    const QList<Office>& offices() const { return m_offices; }

  private:
    // In the order the tables are opened.
    QString m_programFolder;
    std::unique_ptr<AppDatabase> m_database;
    QStringList m_languages;
    TableCursor m_translationTable;
    TableCursor m_settingsTable;
    std::unique_ptr<DatabasePowerCurves> m_powerCurves;
    QList<Office> m_offices;
    UserSettings::Choices m_choices;
    Translation m_translation;
};
