/*
 * Connects the windows' request signals to show-and-hide pairs, so that one window takes another's
 * place. The contact directory can open from the start screen or the results screen, and
 * m_contactReturnScreen records which one so that closing it returns there. Every window's exit
 * request goes to ShutdownProgram, which m_shuttingDown guards because closing a window can ask
 * for the shutdown again.
 */
#include "app/Navigator.h"

#include "app/Session.h"
#include "app/Windows.h"
#include "data/DatabaseError.h"
#include "ui/common/UserDialogs.h"

// All wiring is done here, so every window in m_windows must already exist. Program builds them in
// createWindows before it makes the navigator.
Navigator::Navigator(Windows& windows, Session& session, UserDialogs& dialogs)
    : m_windows(windows), m_session(session), m_dialogs(dialogs) {
    connectTitle();
    connectDataInput();
    connectResults();
    connectOthers();
}

void Navigator::connectTitle() {
    FrmTitle* title = m_windows.title.get();
    // The lambdas read m_windows when the signal fires, not when it is connected.
    connect(title, &FrmTitle::dataEntryWanted, this,
            [this] { showThenHide(m_windows.dataInput.get(), m_windows.title.get()); });
    connect(title, &FrmTitle::contactDirectoryWanted, this,
            [this] { openContactDirectory(ContactReturnScreen::StartScreen); });
    connect(title, &FrmTitle::productInfoWanted, this,
            [this] { hideThenShow(m_windows.title.get(), m_windows.productInfo.get()); });
    // Each window's exit request ends in ShutdownProgram.
    connect(title, &FrmTitle::exitWanted, this, &Navigator::ShutdownProgram);
}

void Navigator::connectDataInput() {
    FrmDataInput* dataInput = m_windows.dataInput.get();
    connect(dataInput, &FrmDataInput::startScreenWanted, this,
            [this] { hideThenShow(m_windows.dataInput.get(), m_windows.title.get()); });
    connect(dataInput, &FrmDataInput::calculated, this, &Navigator::showResults);
    connect(dataInput, &FrmDataInput::resultsGraphWanted, this,
            [this](int methodIndex, const QString& methodText) {
                // The trace text is read from the session's translation when the graph is asked
                // for, so a language picked after start-up is used.
                m_windows.results->setGraphFor(methodIndex, methodText,
                                               m_session.translation().inverterTraceText(),
                                               m_session.programFolder());
            });
    connect(dataInput, &FrmDataInput::exitWanted, this, &Navigator::ShutdownProgram);
}

void Navigator::connectResults() {
    FrmResults* results = m_windows.results.get();
    connect(results, &FrmResults::startScreenWanted, this, &Navigator::showStartScreenAlone);
    connect(results, &FrmResults::dataEntryWanted, this,
            [this] { hideThenShow(m_windows.results.get(), m_windows.dataInput.get()); });
    connect(results, &FrmResults::contactDirectoryWanted, this,
            [this] { openContactDirectory(ContactReturnScreen::ResultsScreen); });
    connect(results, &FrmResults::exitWanted, this, &Navigator::ShutdownProgram);
}

void Navigator::connectOthers() {
    connect(m_windows.addresses.get(), &FrmTarvoAddresses::closeWanted, this,
            &Navigator::closeContactDirectory);
    connect(m_windows.addresses.get(), &FrmTarvoAddresses::exitWanted, this, &Navigator::ShutdownProgram);
    connect(m_windows.print.get(), &FrmPrint::exitWanted, this, &Navigator::ShutdownProgram);
    connect(m_windows.productInfo.get(), &Frm_Product_Info::startScreenWanted, this,
            [this] { hideThenShow(m_windows.productInfo.get(), m_windows.title.get()); });
}

// Same window switch as the start screen's data entry request; the data entry screen is already
// shown when the file loads.
void Navigator::openProjectFile(const QString& filePath) {
    showThenHide(m_windows.dataInput.get(), m_windows.title.get());
    m_windows.dataInput->loadProject(filePath);
}

void Navigator::showThenHide(QWidget* shown, QWidget* hidden) {
    shown->show();
    hidden->hide();
}

void Navigator::hideThenShow(QWidget* hidden, QWidget* shown) {
    hidden->hide();
    shown->show();
}

// From the results screen, and when the windows are first loaded: the start screen is then
// the one window shown.
void Navigator::showStartScreenAlone() {
    m_windows.title->show();
    m_windows.dataInput->hide();
    m_windows.results->hide();
    m_windows.addresses->hide();
}

// The opener is recorded before the switch so closeContactDirectory can return to it. The cast
// gives the conditional one pointer type, because FrmTitle* and FrmResults* share none by
// themselves. For example, opened from the results screen: results hides, addresses shows.
void Navigator::openContactDirectory(ContactReturnScreen from) {
    m_contactReturnScreen = from;
    hideThenShow(from == ContactReturnScreen::StartScreen ? static_cast<QWidget*>(m_windows.title.get())
                                                          : m_windows.results.get(),
                 m_windows.addresses.get());
}

// Returns to the screen last recorded by openContactDirectory; before any opening, that is the
// start screen.
void Navigator::closeContactDirectory() {
    QWidget* returnTo = m_contactReturnScreen == ContactReturnScreen::StartScreen
                            ? static_cast<QWidget*>(m_windows.title.get())
                            : m_windows.results.get();
    showThenHide(returnTo, m_windows.addresses.get());
}

// The figures are filled in before the results screen becomes visible.
void Navigator::showResults(const SavingsTexts& texts) {
    m_windows.results->showFigures(texts);
    showThenHide(m_windows.results.get(), m_windows.dataInput.get());
}

void Navigator::ShutdownProgram() {
    // A second entry, such as a window's close during the loop below, returns here at once because
    // the flag is already set.
    if (m_shuttingDown)
        return;
    m_shuttingDown = true;
    try {
        // Only DatabaseError is caught, with the warning parented on the start screen. The closing
        // and the signal still follow it.
        m_session.saveChoices();
    } catch (const DatabaseError& error) {
        m_dialogs.warning(m_windows.title.get(), ApplicationTitle,
                          QStringLiteral("The settings could not be saved.\n\n") + error.message());
    }
    // Windows close in this fixed order, data entry first and start screen last; a window not yet
    // created (null) is skipped.
    for (QWidget* window : std::initializer_list<QWidget*>{m_windows.dataInput.get(),
                                                           m_windows.addresses.get(), m_windows.print.get(),
                                                           m_windows.results.get(), m_windows.title.get()})
        if (window)
            window->close();
    // Emitted only after every window has been closed.
    emit programEnded();
}
