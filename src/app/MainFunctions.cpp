/*
 * These are the program-wide actions on the screens shared through ScreenContext. Translation
 * reads the chosen language's rows and sets captions through a table of window and control names
 * looked up at run time, refills the flow control list and keeps the inverter trace text. Shutdown
 * runs once: it saves user settings, closes the windows and calls endProgram.
 */
#include "app/MainFunctions.h"

#include "app/TranslationTargets.h"
#include "data/DatabaseError.h"
#include "data/UserSettings.h"
#include "ui/FrmDataInput/FrmDataInput.h"
#include "ui/FrmPrint/FrmPrint.h"
#include "ui/FrmResults/FrmResults.h"
#include "ui/FrmTarvoAddresses/FrmTarvoAddresses.h"
#include "ui/FrmTitle/FrmTitle.h"
#include "ui/common/Captions.h"
#include "ui/common/ScreenContext.h"
#include "ui/common/UserDialogs.h"

#include <QComboBox>
#include <QCoreApplication>

namespace {

// Only four screens take captions, so the print window has no case here. A value outside the four
// cases gives null.
QWidget* windowOf(const Screens& screens, TranslationTargets::Window window) {
    switch (window) {
    case TranslationTargets::Window::Title:
        return screens.title;
    case TranslationTargets::Window::DataInput:
        return screens.dataInput;
    case TranslationTargets::Window::Results:
        return screens.results;
    case TranslationTargets::Window::Addresses:
        return screens.addresses;
    }
    return nullptr;
}

void setCaption(const Screens& screens, TranslationTargets::Window window, const char* control,
                const QString& text) {
    QWidget* target = windowOf(screens, window);
    // An empty control name means the caption belongs to the window itself; otherwise the named
    // child is searched for.
    if (*control)
        target = target->findChild<QWidget*>(QLatin1String(control));
    // A missing control stops debug builds so that a table row which names a wrong control is
    // noticed. Release builds skip that row.
    Q_ASSERT_X(target, "ApplyTranslation", control);
    if (target)
        Captions::set(target, text);
}

} // namespace

// endProgram defaults to quitting the application's event loop.
MainFunctions::MainFunctions(ScreenContext& context)
    : endProgram([] { QCoreApplication::quit(); }), m_context(context) {}

void MainFunctions::ApplyTranslation() {
    const Screens& screens = m_context.screens;
    const QString language = screens.title->languageList()->currentText();
    // All 50 rows are read before any is shown, so a language without a column changes nothing.
    const TranslationTexts texts = readTranslationRows(screens.title->translationSource(), language);

    // Rows are numbered from 1 as in the table, hence the − 1 indexes. A row with a second control
    // gives the same text to two places, which may be in different windows.
    for (int row = 1; row <= TranslationTargets::CaptionRows; ++row) {
        const TranslationTargets::Target& target = TranslationTargets::Rows[row - 1];
        setCaption(screens, target.window, target.control, texts[row - 1]);
        if (target.secondControl)
            setCaption(screens, target.secondWindow, target.secondControl, texts[row - 1]);
    }
    QStringList methodNames;
    // Rows from FirstMethodRow up to, but not including, InverterTraceRow become the method list
    // in that order. InverterTraceRow's own text is kept in the context rather than shown.
    for (int row = TranslationTargets::FirstMethodRow; row < TranslationTargets::InverterTraceRow; ++row)
        methodNames << texts[row - 1];
    screens.dataInput->refillFlowControlList(methodNames);
    m_context.InverterTraceText = texts[TranslationTargets::InverterTraceRow - 1];
}

void MainFunctions::ShutdownProgram() {
    // The flag makes any repeated call return at once, so settings are saved and endProgram is
    // called only once.
    if (m_shuttingDown)
        return;
    m_shuttingDown = true;
    const Screens& screens = m_context.screens;
    try {
        UserSettings::save(screens.title->userSettingsSource(), screens.title->languageList()->currentText(),
                           screens.dataInput->powerUnitsText(), screens.dataInput->currencyText());
    } catch (const DatabaseError& error) {
        m_context.dialogs->warning(screens.title, m_context.applicationTitle,
                                   QStringLiteral("The settings could not be saved.\n\n") + error.message());
    }
    // Every screen that exists is closed, data entry first and title last, before endProgram runs.
    for (QWidget* window : {static_cast<QWidget*>(screens.dataInput),
                            static_cast<QWidget*>(screens.addresses), static_cast<QWidget*>(screens.print),
                            static_cast<QWidget*>(screens.results), static_cast<QWidget*>(screens.title)})
        if (window)
            window->close();
    endProgram();
}
