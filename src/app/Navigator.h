#pragma once

#include <QObject>

class Session;
class UserDialogs;
class QWidget;
struct SavingsTexts;
struct Windows;

// Decides which window shows: it answers what the windows ask for, remembers which screen
// opened the contact directory, and runs the one shutdown sequence.
class Navigator : public QObject {
    Q_OBJECT

  public:
    enum class ContactReturnScreen { StartScreen, ResultsScreen };

    Navigator(Windows& windows, Session& session, UserDialogs& dialogs);

    ContactReturnScreen contactReturnScreen() const { return m_contactReturnScreen; }

    // A project file named when the program was started (a double-click on it): the data
    // entry screen comes up as from the start screen, then loads the file as "&Load Project"
    // does, its message included when the file does not load.
    void openProjectFile(const QString& filePath);

    // Writes the three settings back, closes the windows in order and announces the end.
    // Safe to enter again while it runs (closing a window asks for it again). A failed
    // write-back is reported once and does not keep the program from ending.
    void ShutdownProgram();
    bool isShuttingDown() const { return m_shuttingDown; }

  signals:
    // The program is to end now.
    void programEnded();

  private:
    void connectTitle();
    void connectDataInput();
    void connectResults();
    void connectOthers();

    void showThenHide(QWidget* shown, QWidget* hidden);
    void hideThenShow(QWidget* hidden, QWidget* shown);
    void openContactDirectory(ContactReturnScreen from);
    void closeContactDirectory();
    void showResults(const SavingsTexts& texts);
    void showStartScreenAlone();

    Windows& m_windows;
    Session& m_session;
    UserDialogs& m_dialogs;
    ContactReturnScreen m_contactReturnScreen = ContactReturnScreen::StartScreen;
    bool m_shuttingDown = false;
};
