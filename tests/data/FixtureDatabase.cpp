/*
 * Builds each fixture's database file from one SQL script with the shared builder and a fixed
 * password, and opens fresh connections to it.
 */
#include "FixtureDatabase.h"

#include "data/DatabaseBuilder.h"

#include <QTest>

FixtureDatabase::FixtureDatabase(const QString& sql) : m_folderPath(m_folder.path()) {
    if (!m_folder.isValid())
        qFatal("no temporary folder for a fixture database");
    buildDatabase(filePath(), Password, {{QStringLiteral("fixture.sql"), sql}});
}

std::unique_ptr<AppDatabase> FixtureDatabase::open() const {
    return std::make_unique<AppDatabase>(filePath(), Password);
}
