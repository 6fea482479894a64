#pragma once

#include "common/ProgramFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <memory>

class FrmDataInput;

// The data entry screen as the program makes it: a whole program started in a temporary folder
// with the program's look, and the screen opened with the start screen's button, shown and active so that
// focus and keys behave as for a user.
class DataEntryScreen {
  public:
    explicit DataEntryScreen(const QString& extraSql = {});

    // Starts the program and opens the screen; false (after a failed check) when it cannot.
    bool open();

    ProgramFixture& program() { return *m_program; }
    RecordingDialogs& dialogs() { return m_program->dialogs(); }
    FrmDataInput& window() const;

    // A control of the screen by its name; the test stops when there is none.
    template <typename Widget = QWidget> Widget* control(const QString& name) const {
        auto* widget = findControl(name);
        auto* typed = qobject_cast<Widget*>(widget);
        if (!typed)
            qFatal("no control %s of that kind", qPrintable(name));
        return typed;
    }
    QLineEdit* edit(const QString& name) const { return control<QLineEdit>(name); }
    QPushButton* button(const QString& name) const { return control<QPushButton>(name); }
    QString captionOf(const QString& name) const;

    // Clicks into the field, selects what it shows and types `text` over it.
    void typeInto(const QString& name, const QString& text);
    // Types into hour entry `index` and leaves it with Tab.
    void enterHours(int index, const QString& text);
    void pressTab();
    QWidget* focus() const;
    QString focusName() const;

    // Picks a language on the start screen, as a choice from its list does.
    void pickLanguage(const QString& language);

    // The texts of the warnings shown so far, and forgets them.
    QStringList takeWarnings();

  private:
    QWidget* findControl(const QString& name) const;

    std::unique_ptr<ProgramFixture> m_program;
};
