// The installed program as a user meets it, run by tests/install/installed-tree-test.sh in
// steps, one test function per run of the program, each as its own process:
//
//   VOLTRIX_INSTALLED_PROGRAM_DIR=<prefix>/lib/voltrix install_InstalledProgramTest changeTheChoices
//
// Each step starts the program on the installed folder, checks what it shows, and ends it
// through its own shutdown, as the user's Exit does.

#include "app/Navigator.h"
#include "app/Program.h"
#include "common/RecordingDialogs.h"
#include "ui/FrmDataInput/FrmDataInput.h"
#include "ui/FrmTitle/FrmTitle.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

struct Choices {
    QString language;
    QString powerUnits;
    QString currency;
};

const Choices Delivered{QStringLiteral("English"), QStringLiteral("kW"), QStringLiteral("$")};
const Choices Changed{QStringLiteral("Deutsch"), QStringLiteral("Hp"), QStringLiteral("\u20AC")};
// What tests/install/package-update.sql delivers.
const Choices DeliveredByTheUpdate{QStringLiteral("Fran\u00E7ais"), QStringLiteral("kW"),
                                   QStringLiteral("$")};
const QString UpdatedGermanTitle = QStringLiteral("L\u00FCfter- und Pumpen-Voltrix 2");

void activate(QWidget* window) {
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// A choice from the list with the keyboard, as a user makes it.
void pick(QComboBox* list, const QString& entry) {
    const int index = list->findText(entry);
    QVERIFY2(index >= 0, qPrintable(entry));
    list->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(list->hasFocus());
    while (list->currentIndex() < index)
        QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex() > index)
        QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(list->currentText(), entry);
}

void click(QWidget* window, const char* button) {
    auto* target = window->findChild<QPushButton*>(QLatin1String(button));
    QVERIFY2(target, button);
    QTest::mouseClick(target, Qt::LeftButton);
}

} // namespace

class InstalledProgramTest : public QObject {
    Q_OBJECT

  private:
    RecordingDialogs dialogs;
    std::unique_ptr<Program> program;
    bool ended = false;

    FrmTitle* title() const { return program->windows().title.get(); }
    FrmDataInput* dataInput() const { return program->windows().dataInput.get(); }

    void start() {
        const QString folder = qEnvironmentVariable("VOLTRIX_INSTALLED_PROGRAM_DIR");
        QVERIFY2(!folder.isEmpty(), "VOLTRIX_INSTALLED_PROGRAM_DIR names no installed program folder");
        program = std::make_unique<Program>(folder, dialogs);
        QVERIFY(program->start());
        QObject::connect(&program->navigator(), &Navigator::programEnded, [this] { ended = true; });
        QVERIFY(dialogs.warnings.isEmpty());
    }

    void verifyShown(const Choices& expected) {
        QCOMPARE(title()->languageList()->currentText(), expected.language);
        QCOMPARE(dataInput()->powerUnitsText(), expected.powerUnits);
        QCOMPARE(dataInput()->currencyText(), expected.currency);
    }

    // Language on the start screen, units on the data entry screen, back and Exit.
    void changeTo(const Choices& choices) {
        activate(title());
        pick(title()->languageList(), choices.language);
        click(title(), "CmdStartCalc");
        activate(dataInput());
        pick(dataInput()->findChild<QComboBox*>("CboPowerUnits"), choices.powerUnits);
        pick(dataInput()->findChild<QComboBox*>("CboCurrancyUnits"), choices.currency);
        click(dataInput(), "CmdReturn");
    }

    void exitProgram() {
        activate(title());
        click(title(), "CmdExit");
        QVERIFY(ended);
        QVERIFY2(dialogs.warnings.isEmpty(), qPrintable(dialogs.warnings.value(0).text));
    }

  private slots:
    void cleanup() { program.reset(); }

    // A user's first start shows the delivered choices; the user changes all three.
    void changeTheChoices() {
        start();
        // The version block read from the installed program file.
        QCOMPARE(title()->windowTitle(), QStringLiteral("Voltrix : 1.07"));
        verifyShown(Delivered);
        changeTo(Changed);
        exitProgram();
    }

    // The next start shows them as the user left them.
    void choicesAreKept() {
        start();
        verifyShown(Changed);
        QCOMPARE(title()->findChild<QPushButton*>("CmdExit")->text(), QStringLiteral("Beenden"));
        exitProgram();
    }

    // After the package's data were updated: the new texts, and the user's own choices.
    void updateReachesTheUser() {
        start();
        verifyShown(Changed);
        QCOMPARE(title()->findChild<QLabel*>("LblTitle")->text(), UpdatedGermanTitle);
        exitProgram();
    }

    // A user new to the program starts from what the package delivers now.
    void newUserStartsFromTheDelivered() {
        start();
        verifyShown(DeliveredByTheUpdate);
        exitProgram();
    }
};

QTEST_MAIN(InstalledProgramTest)
#include "InstalledProgramTest.moc"
