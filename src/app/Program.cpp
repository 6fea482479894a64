#include "app/Program.h"

#include "app/version/FileMetaData.h"
#include "core/QuotedText.h"
#include "data/AppDatabase.h"
#include "data/DatabaseError.h"
#include "data/UserSettings.h"
#include "ui/FrmDataInput/FrmDataInput.h"
#include "ui/FrmPrint/FrmPrint.h"
#include "ui/FrmResults/FrmResults.h"
#include "ui/FrmTarvoAddresses/FrmTarvoAddresses.h"
#include "ui/FrmTitle/FrmTitle.h"
#include "ui/Frm_Product_Info/Frm_Product_Info.h"
#include "ui/common/UserDialogs.h"

#include <QComboBox>
#include <QDate>
#include <QLocale>

// Declared in the order they are destroyed last-first: the start screen outlives the others.
struct Program::Windows {
    std::unique_ptr<FrmTitle> title;
    std::unique_ptr<FrmDataInput> dataInput;
    std::unique_ptr<FrmTarvoAddresses> addresses;
    std::unique_ptr<FrmResults> results;
    std::unique_ptr<FrmPrint> print;
    std::unique_ptr<Frm_Product_Info> productInfo;
};

Program::Program(const QString& programFolder, UserDialogs& dialogs)
    : m_mainFunctions(m_context), m_windows(std::make_unique<Windows>()) {
    m_context.programFolder = programFolder;
    m_context.dialogs = &dialogs;
    m_context.shutdownProgram = [this] { m_mainFunctions.ShutdownProgram(); };
}

Program::~Program() {
    // The windows go before the database whose cursors they hold.
    m_windows.reset();
}

QString Program::programFilePath() const {
    return m_context.programFolder + u'/' + ProgramFileName;
}

void Program::reportFault(const QString& message) {
    m_context.dialogs->warning(m_context.screens.title, m_context.applicationTitle, message);
}

bool Program::start() {
    try {
        m_database = AppDatabase::openInFolder(m_context.programFolder);
        m_context.database = m_database.get();

        Windows& w = *m_windows;
        w.title = std::make_unique<FrmTitle>(m_context);
        m_context.screens.title = w.title.get();
        w.title->openDataSources(*m_database);

        w.dataInput = std::make_unique<FrmDataInput>(m_context);
        m_context.screens.dataInput = w.dataInput.get();
        w.addresses = std::make_unique<FrmTarvoAddresses>(m_context);
        m_context.screens.addresses = w.addresses.get();
        w.results = std::make_unique<FrmResults>(m_context);
        m_context.screens.results = w.results.get();
        w.print = std::make_unique<FrmPrint>();
        m_context.screens.print = w.print.get();
        w.productInfo = std::make_unique<Frm_Product_Info>(m_context);
        m_context.screens.productInfo = w.productInfo.get();
        w.results->Form_Load();

        w.title->fillLanguageList();
        restoreLanguage();
        showVersion();
        w.productInfo->setVersionData(
            FileMetaData::GetVersionFileVersion(), FileMetaData::GetVersionProductName(),
            FileMetaData::GetVersionCompanyName(), FileMetaData::GetVersionComments());

        TableCursor& settings = w.title->userSettingsSource();
        w.dataInput->selectPowerUnits(UserSettings::restorePowerUnits(settings));
        w.dataInput->selectCurrency(UserSettings::restoreCurrency(settings));

        w.dataInput->hide();
        w.results->hide();
        w.print->hide();
        w.addresses->hide();
        w.dataInput->setProjectDate(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    } catch (const DatabaseError& error) {
        if (m_context.screens.title)
            m_context.screens.title->hide();
        reportFault(QStringLiteral("Voltrix cannot start.\n\n") + error.message());
        return false;
    }
    QObject::connect(m_context.screens.title, &FrmTitle::languagePicked, m_context.screens.title,
                     [this] { languagePicked(); });
    if (!m_languageFault.isEmpty())
        reportFault(m_languageFault);
    return true;
}

// The stored language goes into the list as it stands; one that names no translation falls
// back to the first language offered.
void Program::restoreLanguage() {
    FrmTitle& title = *m_context.screens.title;
    const QString stored = UserSettings::restoreLanguage(title.userSettingsSource());
    showLanguage(stored);
    if (!title.translationSource().hasColumn(stored)) {
        const QString first = title.languageList()->itemText(0);
        m_languageFault =
            QStringLiteral("The language \"%1\" is not available; the program shows %2.")
                .arg(QuotedText::excerpt(stored),
                     first.isEmpty() ? QStringLiteral("its built-in texts") : QuotedText::excerpt(first));
        if (first.isEmpty())
            return;
        showLanguage(first);
    }
    m_mainFunctions.ApplyTranslation();
}

// Shown as it is stored; when it is an entry of the list, that entry is the selected one.
void Program::showLanguage(const QString& language) {
    QComboBox* list = m_context.screens.title->languageList();
    list->setCurrentIndex(list->findText(language, Qt::MatchExactly | Qt::MatchCaseSensitive));
    list->setEditText(language);
}

void Program::showVersion() {
    FileMetaData::ReadVersionInfo(programFilePath());
    FrmTitle& title = *m_context.screens.title;
    title.setWindowTitle(title.windowTitle() + QStringLiteral(" : ") + FileMetaData::GetVersionFileVersion());
}

void Program::languagePicked() {
    try {
        m_mainFunctions.ApplyTranslation();
    } catch (const DatabaseError& error) {
        reportFault(error.message());
        return;
    }
    showVersion();
}
