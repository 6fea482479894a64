/*
 * Checks that every caption on the program's windows shows the Translation_Table row meant for it,
 * both at start-up and after a language is picked with the keyboard on the title window. Placement
 * maps one-based row numbers to a window and a control by object name, with a dash meaning the
 * window's own title. verifyCaptions compares each caption with the texts read freshly from the
 * database through readTranslationRows. Rows 43 to 49 fill the flow-control method list and row 50
 * is the inverter trace text, both checked separately. init gives each test a freshly started
 * fixture, and cleanup drops it.
 */
#include "common/ProgramFixture.h"
#include "data/TranslationRows.h"
#include "ui/FrmDataInput/FrmDataInput.h"
#include "ui/FrmResults/FrmResults.h"
#include "ui/FrmTarvoAddresses/FrmTarvoAddresses.h"
#include "ui/FrmTitle/FrmTitle.h"
#include "ui/common/Captions.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Where the rows belong, written out independently of the program's own table.
const char* const Placement[] = {
    "1 FrmTitle LblTitle",
    "2 FrmTitle LblSubtitle",
    "3 FrmTitle CmdStartCalc",
    "4 FrmTitle CmdExit",
    "5 FrmDataInput LblProjectName",
    "6 FrmDataInput LblProjectEngineer",
    "7 FrmDataInput LblProjectDate",
    "8 FrmDataInput FraProjectInfo",
    "9 FrmDataInput -",
    "10 FrmTitle -",
    "11 FrmDataInput FraCostConsumption",
    "12 FrmDataInput LblPowerUnits",
    "13 FrmDataInput LblCurrancyUnits",
    "14 FrmDataInput LblEnergyRate",
    "15 FrmDataInput LblLoadPower",
    "16 FrmDataInput LblFlowControl",
    "17 FrmDataInput LblOperation",
    "18 FrmDataInput LblInverterCost",
    "19 FrmDataInput LblUtilityRebate",
    "20 FrmDataInput FraApplicationDuty",
    "21 FrmDataInput LblHours",
    "21 FrmDataInput LblHours2",
    "22 FrmDataInput LblFlow",
    "23 FrmDataInput LblTotalHours",
    "24 FrmDataInput CmdSave",
    "25 FrmDataInput CmdLoad",
    "26 FrmDataInput CmdCalculate",
    "27 FrmDataInput CmdReturn",
    "28 FrmResults FraPowerGraph",
    "29 FrmTitle LblcontactTarvo",
    "29 FrmResults CmdContactTarvo",
    "30 FrmResults CmdPrint",
    "31 FrmResults CmdDataEntry",
    "32 FrmResults CmdReturn",
    "33 FrmResults FraPaybackAnalysis",
    "34 FrmResults LblDailyCost",
    "35 FrmResults LblYearlyCost",
    "36 FrmResults LblDailySaving",
    "37 FrmResults LblYearlySaving",
    "38 FrmResults LblDriveCol",
    "39 FrmResults LblAltMethodCol",
    "40 FrmResults LblPaybackDays",
    "41 FrmResults LblPaybackYears",
    "42 FrmTarvoAddresses CmdClose",
};

// Returns the first top-level widget with that objectName, or null when there is none.
QWidget* windowNamed(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

} // namespace

class TranslationTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<ProgramFixture> fixture;

    // Index n of the result holds row n+1 of Placement's numbering.
    TranslationTexts textsOf(const QString& language) {
        auto database = fixture->openDatabase();
        TableCursor translation = database->openTable(QStringLiteral("Translation_Table"), true);
        return readTranslationRows(translation, language);
    }

    // A pick from the list with the keyboard, as a user makes it.
    void pickLanguage(int index) {
        QComboBox* list = fixture->windows().title->languageList();
        FrmTitle* title = fixture->windows().title.get();
        // The title window is shown and activated so the key presses reach its language list.
        title->show();
        QApplication::setActiveWindow(title);
        QVERIFY(QTest::qWaitForWindowActive(title));
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        // steps is the signed distance from the current entry: going from index 3 to 0 gives -3,
        // three Up presses.
        const int steps = index - list->currentIndex();
        for (int i = 0; i < std::abs(steps); ++i)
            QTest::keyClick(list, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(list->currentIndex(), index);
    }

    void verifyCaptions(const QString& language) {
        const TranslationTexts texts = textsOf(language);
        for (const char* placement : Placement) {
            // Each entry splits into row number, window name and control name; a number repeats,
            // as 21 and 29 do, when two controls share one text.
            const QStringList parts = QString::fromLatin1(placement).split(u' ');
            QWidget* window = windowNamed(parts[1]);
            QVERIFY2(window, placement);
            QWidget* control = parts[2] == "-" ? window : window->findChild<QWidget*>(parts[2]);
            QVERIFY2(control, placement);
            QString shown = Captions::of(control);
            // The title window's caption carries a separator and the version after the translated
            // text, so only the part before it is compared.
            if (parts[1] == "FrmTitle" && parts[2] == "-")
                shown = shown.section(QStringLiteral(" : "), 0, 0);
            // Row 10, for example, is compared with texts[9].
            QCOMPARE(shown, texts[parts[0].toInt() - 1]);
        }
        QComboBox* methods = fixture->windows().dataInput->findChild<QComboBox*>("CboFlowControl");
        // A blank first entry of five spaces precedes the methods, so item i is texts[41+i]: item
        // 1 is row 43, item 7 row 49.
        QCOMPARE(methods->count(), 8);
        QCOMPARE(methods->itemText(0), QStringLiteral("     "));
        for (int i = 1; i <= 7; ++i)
            QCOMPARE(methods->itemText(i), texts[42 + i - 1]);
        QCOMPARE(fixture->program().session().translation().inverterTraceText(), texts[49]);
    }

  private slots:
    // Every test starts from a new fixture, so each begins with the stored language English.
    void init() {
        fixture = std::make_unique<ProgramFixture>();
        QVERIFY(fixture->start());
    }
    void cleanup() { fixture.reset(); }

    void startUsesTheStoredLanguage() { verifyCaptions(QStringLiteral("English")); }

    // index is the language's place in the list, which pickLanguage reaches by key presses.
    void pickingALanguageChangesEveryCaption_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("language");
        QTest::newRow("Deutsch") << 1 << "Deutsch";
        QTest::newRow("Français") << 2 << "Français";
        QTest::newRow("Nederlands") << 6 << "Nederlands";
    }
    void pickingALanguageChangesEveryCaption() {
        QFETCH(int, index);
        QFETCH(QString, language);
        pickLanguage(index);
        verifyCaptions(language);
        const Windows& screens = fixture->windows();
        // Rows 21 and 29 feed two controls each, so both members of each pair must read the same.
        QCOMPARE(screens.dataInput->findChild<QLabel*>("LblHours")->text(),
                 screens.dataInput->findChild<QLabel*>("LblHours2")->text());
        QCOMPARE(screens.title->findChild<QLabel*>("LblcontactTarvo")->text(),
                 screens.results->findChild<QPushButton*>("CmdContactTarvo")->text());
    }

    // After four picks in a row, the title must show a single version suffix: the plain title for
    // English, and German row 10 plus the version for Deutsch.
    void titleCarriesTheVersionOnce() {
        pickLanguage(1);
        pickLanguage(3);
        pickLanguage(0);
        QCOMPARE(fixture->windows().title->windowTitle(), QStringLiteral("Voltrix : 1.07"));
        pickLanguage(1);
        QCOMPARE(fixture->windows().title->windowTitle(), textsOf("Deutsch")[9] + " : 1.07");
    }

    void selectedMethodSurvivesALanguageChange_data() {
        QTest::addColumn<int>("method");
        // -1 is no selection at all, and 0 is the blank entry before the methods.
        QTest::newRow("nothing selected") << -1;
        QTest::newRow("blank entry") << 0;
        QTest::newRow("outlet damper") << 4;
        QTest::newRow("recirculation valve") << 7;
    }
    void selectedMethodSurvivesALanguageChange() {
        QFETCH(int, method);
        FrmDataInput* dataInput = fixture->windows().dataInput.get();
        QComboBox* methods = dataInput->findChild<QComboBox*>("CboFlowControl");
        methods->setCurrentIndex(method);
        // setCurrentIndex does not emit activated, so it is emitted here to run the screen's
        // handling of a user pick before the method column is read.
        emit methods->activated(method);
        const QString methodColumn = dataInput->columnChoice().methodColumn();
        pickLanguage(1);
        QCOMPARE(methods->currentIndex(), method);
        QCOMPARE(dataInput->columnChoice().methodColumn(), methodColumn);
        // Only real methods have a text row; for -1 and 0 the index alone is checked.
        if (method > 0)
            QCOMPARE(methods->currentText(), textsOf("Deutsch")[42 + method - 1]);
    }
};

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
