#pragma once

#include "data/AppDatabase.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

// A small database in its own temporary program folder, made by the same builder as the
// delivered one, so that each test states exactly the rows it relies on.
class FixtureDatabase {
  public:
    static inline const QString Password = QStringLiteral("fixture-Secret-7");

    explicit FixtureDatabase(const QString& sql);

    const QString& folder() const { return m_folderPath; }
    QString filePath() const { return m_folderPath + QLatin1Char('/') + AppDatabase::FileName; }

    // A fresh connection, as a second run of the program would open it.
    std::unique_ptr<AppDatabase> open() const;

  private:
    QTemporaryDir m_folder;
    QString m_folderPath;
};
