#pragma once

#include "app/Navigator.h"
#include "app/Program.h"
#include "app/Session.h"
#include "common/RecordingDialogs.h"
#include "data/AppDatabase.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

// A whole program in a temporary program folder: the delivered database built afresh from its
// sources, with `extraSql` run after them (changed settings, curves or languages), its own
// voltrix.conf, and the program file (for its version block). Dialogs are answered by the
// test, and the shutdown records the end instead of ending the test.
class ProgramFixture {
  public:
    static inline const QString Password = QStringLiteral("fixture-Pomelo-2");

    explicit ProgramFixture(const QString& extraSql = {});
    ~ProgramFixture();

    // A program folder without a database.
    static std::unique_ptr<ProgramFixture> withoutDatabase();

    bool start(); // the program's start-up
    Program& program() { return *m_program; }
    const Windows& windows() const { return m_program->windows(); }
    RecordingDialogs& dialogs() { return m_dialogs; }
    bool ended() const { return m_ended; }
    const QString& folder() const { return m_folderPath; }

    // A second connection, to see what the program stored.
    std::unique_ptr<AppDatabase> openDatabase() const;

  private:
    struct NoDatabase {};
    explicit ProgramFixture(NoDatabase);
    void prepareFolder();

    QTemporaryDir m_folder;
    QString m_folderPath;
    RecordingDialogs m_dialogs;
    std::unique_ptr<Program> m_program;
    bool m_ended = false;
};
