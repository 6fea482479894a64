#pragma once

#include "app/Windows.h"
#include "data/UserSettings.h"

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

    // Opens the database and runs the whole start-up. Returns false, after telling the user,
    // when the database or one of its tables cannot be read; no window is then shown.
    bool start();

    // The start-up in two halves, so that the start screen can be on screen while the windows
    // it does not show are built. The first opens the database and shows the start screen as
    // the start-up leaves it: its language list filled, the stored language applied and the
    // version in its title. The second builds the other windows and finishes the start-up;
    // until it has run no user input may reach the start screen. Each returns false, after
    // telling the user, when the start-up failed; no window is then shown.
    bool showStartScreen();
    bool completeStart();

    // Valid once start() has begun; the session and navigator once it succeeded.
    const Windows& windows() const { return m_windows; }
    Session& session() { return *m_session; }
    Navigator& navigator() { return *m_navigator; }
    ReportPrinting& reportPrinting() { return *m_reportPrinting; }
    QString programFilePath() const;

  private:
    void createWindows();
    void failStart(const QString& message);
    void connectLanguageChoice();
    void connectUnitChoices();
    void restoreLanguage(const QString& stored);
    void showVersion();
    void showVersionInTitle();
    void languagePicked(const QString& language);
    void reportFault(const QString& message);

    QString m_programFolder;
    UserDialogs& m_dialogs;
    std::unique_ptr<Session> m_session;
    Windows m_windows;
    std::unique_ptr<Navigator> m_navigator;
    std::unique_ptr<Translator> m_translator;
    std::unique_ptr<ReportPrinting> m_reportPrinting;
    UserSettings::Choices m_storedChoices; // as the start-up found them
    QString m_languageFault;               // reported once, when the start-up has finished
    bool m_exitAskedDuringStart = false;   // the start screen was closed before the navigator was there
};
