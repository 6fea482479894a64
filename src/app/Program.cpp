#include "app/Program.h"

#include "app/Navigator.h"
#include "app/ReportPrinting.h"
#include "app/Session.h"
#include "app/Translator.h"
#include "app/version/FileMetaData.h"
#include "data/DatabaseError.h"
#include "ui/common/UserDialogs.h"

#include <QDate>
#include <QLocale>

#include <future>

Program::Program(const QString& programFolder, UserDialogs& dialogs)
    : m_programFolder(programFolder), m_dialogs(dialogs) {}

Program::~Program() = default;

QString Program::programFilePath() const {
    return m_programFolder + u'/' + ProgramFileName;
}

void Program::reportFault(const QString& message) {
    m_dialogs.warning(m_windows.title.get(), ApplicationTitle, message);
}

bool Program::start() {
    return showStartScreen() && completeStart();
}

bool Program::showStartScreen() {
    try {
        // The database opens on a second thread while the start screen is built.
        std::future<std::unique_ptr<Session>> opening = std::async(
            std::launch::async, [folder = m_programFolder] { return std::make_unique<Session>(folder); });
        m_windows.title = std::make_unique<FrmTitle>(m_dialogs);
        try {
            m_session = opening.get();
        } catch (const DatabaseError&) {
            m_windows.title.reset(); // the report comes before any window, as a failed start
            throw;
        }
        // As stored: from here on the session follows what the windows show.
        m_storedChoices = m_session->choices();
        m_translator = std::make_unique<Translator>(m_windows, *m_session);
        connectLanguageChoice();
        QObject::connect(m_windows.title.get(), &FrmTitle::exitWanted, m_windows.title.get(),
                         [this] { m_exitAskedDuringStart = m_exitAskedDuringStart || !m_navigator; });

        m_windows.title->addLanguages(m_session->languages());
        restoreLanguage(m_storedChoices.language);
        showVersion();
        m_windows.title->show();
    } catch (const DatabaseError& error) {
        failStart(error.message());
        return false;
    }
    return true;
}

bool Program::completeStart() {
    try {
        createWindows();
        m_navigator = std::make_unique<Navigator>(m_windows, *m_session, m_dialogs);
        m_reportPrinting = std::make_unique<ReportPrinting>(m_windows, m_dialogs);
        QObject::connect(m_windows.results.get(), &FrmResults::printWanted, m_windows.results.get(),
                         [printing = m_reportPrinting.get()] { printing->print(); });
        connectUnitChoices();
        m_windows.results->Form_Load();

        // The windows built now get the texts the start screen already shows; its title, set
        // anew with them, gets its version back.
        if (!m_session->translation().language().isEmpty()) {
            m_translator->placeShownTexts();
            showVersionInTitle();
        }
        m_windows.productInfo->setVersionData(
            FileMetaData::GetVersionFileVersion(), FileMetaData::GetVersionProductName(),
            FileMetaData::GetVersionCompanyName(), FileMetaData::GetVersionComments());

        m_windows.dataInput->selectPowerUnits(m_storedChoices.powerUnits);
        m_windows.dataInput->selectCurrency(m_storedChoices.currency);

        m_windows.dataInput->hide();
        m_windows.results->hide();
        m_windows.print->hide();
        m_windows.addresses->hide();
        m_windows.dataInput->setProjectDate(
            QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    } catch (const DatabaseError& error) {
        failStart(error.message());
        return false;
    }
    QObject::connect(m_windows.title.get(), &FrmTitle::languagePicked, m_windows.title.get(),
                     [this](const QString& language) { languagePicked(language); });
    if (!m_languageFault.isEmpty())
        reportFault(m_languageFault);
    // Once the event loop runs, so that whoever waits for the program's end hears it.
    if (m_exitAskedDuringStart)
        QMetaObject::invokeMethod(m_navigator.get(), &Navigator::ShutdownProgram, Qt::QueuedConnection);
    return true;
}

void Program::failStart(const QString& message) {
    if (m_windows.title)
        m_windows.title->hide();
    reportFault(QStringLiteral("Voltrix cannot start.\n\n") + message);
}

// Hidden, in the order the start-up creates them, after the start screen; the data entry
// screen reads its curves through the session, the contact directory is handed its offices.
void Program::createWindows() {
    m_windows.dataInput = std::make_unique<FrmDataInput>(m_dialogs, &m_session->powerCurves());
    m_windows.addresses = std::make_unique<FrmTarvoAddresses>(m_dialogs);
    m_windows.addresses->setOffices(m_session->offices());
    m_windows.results = std::make_unique<FrmResults>();
    m_windows.print = std::make_unique<FrmPrint>();
    m_windows.productInfo = std::make_unique<Frm_Product_Info>();
}

// The settings keep what the windows show when the program ends.
void Program::connectLanguageChoice() {
    Session* session = m_session.get();
    QObject::connect(m_windows.title.get(), &FrmTitle::languageTextChanged, m_windows.title.get(),
                     [session](const QString& text) { session->setLanguage(text); });
}

void Program::connectUnitChoices() {
    Session* session = m_session.get();
    QObject::connect(m_windows.dataInput.get(), &FrmDataInput::powerUnitsChosen, m_windows.dataInput.get(),
                     [session](const QString& units) { session->setPowerUnits(units); });
    QObject::connect(m_windows.dataInput.get(), &FrmDataInput::currencyChosen, m_windows.dataInput.get(),
                     [session](const QString& currency) { session->setCurrency(currency); });
}

// The stored language goes into the list as it stands; one that names no translation falls
// back to the first language offered.
void Program::restoreLanguage(const QString& stored) {
    const LanguageChoice choice = m_session->chooseLanguage(stored);
    m_windows.title->showLanguage(choice.stored);
    if (!choice.storedAvailable) {
        m_languageFault = choice.unavailableMessage();
        if (choice.shown.isEmpty())
            return;
        m_windows.title->showLanguage(choice.shown);
    }
    m_translator->ApplyTranslation(choice.shown);
}

void Program::showVersion() {
    FileMetaData::ReadVersionInfo(programFilePath());
    showVersionInTitle();
}

void Program::showVersionInTitle() {
    FrmTitle& title = *m_windows.title;
    title.setWindowTitle(title.windowTitle() + QStringLiteral(" : ") + FileMetaData::GetVersionFileVersion());
}

void Program::languagePicked(const QString& language) {
    try {
        m_translator->ApplyTranslation(language);
    } catch (const DatabaseError& error) {
        reportFault(error.message());
        return;
    }
    showVersion();
}
