/*
 * Drives the data entry window of a whole program started by ProgramFixture. open() must succeed
 * first: it starts the program, shows the start screen and clicks its start button. Every other
 * helper then reaches the window through window(), which dereferences the fixture's window. The
 * helpers find controls by object name, type into them, move focus with Tab, pick a language on
 * the start screen and collect the warnings the fixture's dialogs recorded.
 */
#include "ui/FrmDataInput/DataEntryScreen.h"

#include "common/FieldTyping.h"
#include "ui/FrmDataInput/FrmDataInput.h"
#include "ui/FrmTitle/FrmTitle.h"
#include "ui/common/Appearance.h"
#include "ui/common/Captions.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

DataEntryScreen::DataEntryScreen(const QString& extraSql)
    : m_program(std::make_unique<ProgramFixture>(extraSql)) {}

bool DataEntryScreen::open() {
    Appearance::applyToApplication(); // the program's style and fonts, before its windows exist
    if (!m_program->start())
        return false;
    FrmTitle* title = m_program->windows().title.get();
    title->show();
    QApplication::setActiveWindow(title);
    // If the start screen never becomes active before the wait's timeout, open reports false.
    if (!QTest::qWaitForWindowActive(title))
        return false;
    // The screen is reached only through the start button, as a user would reach it.
    QTest::mouseClick(title->findChild<QPushButton*>(QStringLiteral("CmdStartCalc")), Qt::LeftButton);
    QApplication::setActiveWindow(&window());
    // open is true only if the data entry window is both visible and active, which focus and key
    // tests rely on.
    return window().isVisible() && QTest::qWaitForWindowActive(&window());
}

FrmDataInput& DataEntryScreen::window() const {
    return *m_program->windows().dataInput.get();
}

QWidget* DataEntryScreen::findControl(const QString& name) const {
    return window().findChild<QWidget*>(name);
}

QString DataEntryScreen::captionOf(const QString& name) const {
    return Captions::of(control(name));
}

void DataEntryScreen::typeInto(const QString& name, const QString& text) {
    typeOver(edit(name), text);
}

void DataEntryScreen::enterHours(int index, const QString& text) {
    // Index 5 becomes "TxtHourEntry_5". The Tab afterwards moves focus out of the field as a
    // user's Tab would.
    typeInto(QStringLiteral("TxtHourEntry_%1").arg(index), text);
    pressTab();
}

void DataEntryScreen::pressTab() {
    QTest::keyClick(focus(), Qt::Key_Tab);
}

QWidget* DataEntryScreen::focus() const {
    QWidget* focused = QApplication::focusWidget();
    // Keys go to the window itself when no widget holds focus, so key helpers never get null.
    return focused ? focused : &window();
}

QString DataEntryScreen::focusName() const {
    // An empty name means nothing has focus.
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

void DataEntryScreen::pickLanguage(const QString& language) {
    QComboBox* list = m_program->windows().title->languageList();
    // The language must match a list entry exactly; an unknown one stops the process.
    const int index = list->findText(language);
    if (index < 0)
        qFatal("no language %s", qPrintable(language));
    list->setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, so it is emitted by hand to act as a user's
    // choice.
    emit list->activated(index);
}

QStringList DataEntryScreen::takeWarnings() {
    QStringList texts;
    for (const RecordingDialogs::Warning& warning : dialogs().warnings)
        texts << warning.text;
    // Clearing after copying means each call returns only the warnings since the previous call.
    dialogs().warnings.clear();
    return texts;
}
