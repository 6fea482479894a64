#pragma once

#include "app/Windows.h"

#include <QString>

#include <memory>

class Navigator;
class ReportPrinting;
class Session;
class Translator;
class UserDialogs;

// The running program: its session over the database, its six windows, the navigator between
// them and the translation onto them. start() is the start screen's loading; the windows then
// live until the program ends.
class Program {
  public:
    static inline const QString ProgramFileName = QStringLiteral("voltrix");

    Program(const QString& programFolder, UserDialogs& dialogs);
    ~Program();

    // Opens the database and runs the start-up in its order. Returns false, after telling the
    // user, when the database or one of its tables cannot be read; no window is then shown.
    bool start();

    // Valid once start() has begun; the session and navigator once it succeeded.
    const Windows& windows() const { return m_windows; }
    Session& session() { return *m_session; }
    Navigator& navigator() { return *m_navigator; }
    ReportPrinting& reportPrinting() { return *m_reportPrinting; }
    QString programFilePath() const;

  private:
    void createWindows();
    void connectChoices();
    void restoreLanguage(const QString& stored);
    void showVersion();
    void languagePicked(const QString& language);
    void reportFault(const QString& message);

    QString m_programFolder;
    UserDialogs& m_dialogs;
    std::unique_ptr<Session> m_session;
    Windows m_windows;
    std::unique_ptr<Navigator> m_navigator;
    std::unique_ptr<Translator> m_translator;
    std::unique_ptr<ReportPrinting> m_reportPrinting;
    QString m_languageFault; // reported once, when the start-up has finished
};
