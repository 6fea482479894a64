#pragma once

#include "app/MainFunctions.h"
#include "ui/common/ScreenContext.h"

#include <QString>

#include <memory>

class AppDatabase;
class UserDialogs;

// The running program: its database, its six windows and their shared context. start() is the
// start screen's loading; the windows then live until the program ends.
class Program {
  public:
    static inline const QString ProgramFileName = QStringLiteral("voltrix");

    Program(const QString& programFolder, UserDialogs& dialogs);
    ~Program();

    // Opens the database and runs the start-up in its order. Returns false, after telling the
    // user, when the database or one of its tables cannot be read; no window is then shown.
    bool start();

    ScreenContext& context() { return m_context; }
    MainFunctions& mainFunctions() { return m_mainFunctions; }
    QString programFilePath() const;

  private:
    void restoreLanguage();
    void showLanguage(const QString& language);
    void showVersion();
    void languagePicked();
    void reportFault(const QString& message);

    ScreenContext m_context;
    MainFunctions m_mainFunctions;
    std::unique_ptr<AppDatabase> m_database;
    struct Windows;
    std::unique_ptr<Windows> m_windows;
    QString m_languageFault; // reported once, when the start-up has finished
};
