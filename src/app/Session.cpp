/*
 * Session's constructor opens the database and reads the start-up data entirely in its initialiser
 * list. Members initialise in declaration order, so the header's member order fixes the order in
 * which tables open. A throw from a later initialiser destroys those already built.
 * readTranslation assigns only after Translation::read returns, so a throw keeps the previous
 * texts.
 */
#include "app/Session.h"

#include "data/AppDatabase.h"
#include "data/DatabasePowerCurves.h"
#include "data/UserSettingsFile.h"

namespace {

// The cursor is local, so the office table is only open while the offices are read.
QList<Office> readOfficeTable(AppDatabase& database) {
    TableCursor addresses = database.openTable(OfficeTableName, true);
    return readOffices(addresses);
}

} // namespace

Session::Session(const QString& programFolder)
    : m_programFolder(programFolder), m_database(AppDatabase::openInFolder(programFolder)),
      m_languages(offeredLanguages(*m_database)),
      m_translationTable(m_database->openTable(TranslationTableName, true)),
      m_settingsTable(UserSettingsFile::openForProgram(*m_database)),
      m_powerCurves(std::make_unique<DatabasePowerCurves>(*m_database)),
      m_offices(readOfficeTable(*m_database)), m_choices(UserSettings::restore(m_settingsTable)) {}

Session::~Session() = default;

void Session::saveChoices() {
    UserSettings::save(m_settingsTable, m_choices);
}

LanguageChoice Session::chooseLanguage(const QString& stored) const {
    return ::chooseLanguage(stored, m_languages, m_translationTable);
}

const Translation& Session::readTranslation(const QString& language) {
    m_translation = Translation::read(m_translationTable, language);
    return m_translation;
}

PowerCurveSource& Session::powerCurves() {
    return *m_powerCurves;
}
