/*
 * Starts the program through ProgramFixture and checks what start-up shows and what shutdown
 * writes back to the User_Settings table. storedSettings reads the Value column through a new
 * database connection, in cursor order, which the tests expect as language, power units, currency.
 * Some tests seed that table with SQL given to the fixture. Others split start-up into
 * showStartScreen and completeStart to check the order in which windows are built. Others end the
 * program through Exit, a close box, or Navigator::ShutdownProgram directly. Warnings go to the
 * fixture's dialogs instead of the screen, so each test counts them.
 */
#include "common/ProgramFixture.h"
#include "data/UserSettings.h"
#include "data/WriteLock.h"
#include "ui/FrmDataInput/FrmDataInput.h"
#include "ui/FrmResults/FrmResults.h"
#include "ui/FrmTarvoAddresses/FrmTarvoAddresses.h"
#include "ui/FrmTitle/FrmTitle.h"
#include "ui/Frm_Product_Info/Frm_Product_Info.h"
#include "ui/common/LinkLabel.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {

// Sorting the names keeps the comparisons independent of the order in which Qt lists top-level
// widgets.
QStringList visibleWindows() {
    QStringList names;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            names << widget->objectName();
    names.sort();
    return names;
}

// A new connection reads what reached the database file, not what the program holds in memory.
QStringList storedSettings(const ProgramFixture& fixture) {
    auto database = fixture.openDatabase();
    TableCursor settings = database->openTable(QStringLiteral("User_Settings"), true);
    QStringList values;
    for (; !settings.atEnd(); settings.moveNext())
        values << settings.field(QStringLiteral("Value"));
    return values;
}

// A failed activation marks the test failed, but QVERIFY returns only from this helper, so the
// caller goes on with its next steps.
void activate(QWidget* window) {
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

} // namespace

class StartAndShutdownTest : public QObject {
    Q_OBJECT

  private slots:
    // A plain start leaves only the title window visible, while the other windows already exist
    // with the defaults: English, kW, $ and today's date.
    void startLeavesOnlyTheStartScreen() {
        ProgramFixture fixture;
        QVERIFY(fixture.start());
        QCOMPARE(visibleWindows(), QStringList{"FrmTitle"});
        const Windows& screens = fixture.windows();
        QCOMPARE(screens.title->windowTitle(), QStringLiteral("Voltrix : 1.07"));
        QCOMPARE(screens.title->languageList()->currentText(), QStringLiteral("English"));
        // Seven languages with Deutsch at index 1; TranslationTest counts its key presses on this
        // order.
        QCOMPARE(screens.title->languageList()->count(), 7);
        QCOMPARE(screens.title->languageList()->itemText(1), QStringLiteral("Deutsch"));
        QCOMPARE(screens.dataInput->powerUnitsText(), QStringLiteral("kW"));
        QCOMPARE(screens.dataInput->currencyText(), QStringLiteral("$"));
        QCOMPARE(screens.dataInput->findChild<QLabel*>("LblCurrancySymbol2")->text(), QStringLiteral("$"));
        // The date uses the system locale's short format, not the default locale, so this check
        // holds whatever locale the machine runs.
        QCOMPARE(screens.dataInput->findChild<QLineEdit*>("TxtProjectDate")->text(),
                 QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
        QCOMPARE(fixture.program().session().translation().inverterTraceText(),
                 QStringLiteral("Tarvo Inverter"));
        QCOMPARE(screens.productInfo->findChild<QLabel*>("Lbl_Info1")->text(), QStringLiteral("Ver : 1.07"));
        QVERIFY(fixture.dialogs().warnings.isEmpty());
    }

    // The stored settings come back as they were left; a currency that is no entry gives "$",
    // a power unit that is none gives "kW", a language without texts the first language.
    void storedSettingsAreRestored_data() {
        // The warnings column is the expected number of warning dialogs; only the unknown language
        // raises one.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("shownLanguage");
        QTest::addColumn<QString>("shownUnits");
        QTest::addColumn<QString>("shownCurrency");
        QTest::addColumn<int>("warnings");
        QTest::newRow("German, Hp, euro") << "Deutsch"
                                          << "Hp"
                                          << "€"
                                          << "Deutsch"
                                          << "Hp"
                                          << "€" << 0;
        QTest::newRow("pound") << "English"
                               << "kW"
                               << "£"
                               << "English"
                               << "kW"
                               << "£" << 0;
        // A currency code is not accepted as a symbol, so EUR falls back to $.
        QTest::newRow("currency code") << "English"
                                       << "kW"
                                       << "EUR"
                                       << "English"
                                       << "kW"
                                       << "$" << 0;
        QTest::newRow("unknown unit") << "English"
                                      << "PS"
                                      << "$"
                                      << "English"
                                      << "kW"
                                      << "$" << 0;
        QTest::newRow("unknown language") << "Klingon"
                                          << "kW"
                                          << "$"
                                          << "English"
                                          << "kW"
                                          << "$" << 1;
    }
    void storedSettingsAreRestored() {
        QFETCH(QString, language);
        QFETCH(QString, units);
        QFETCH(QString, currency);
        QFETCH(QString, shownLanguage);
        QFETCH(QString, shownUnits);
        QFETCH(QString, shownCurrency);
        QFETCH(int, warnings);
        // Rows 1, 2 and 3 of User_Settings are seeded with language, power units and currency
        // before start-up reads them.
        ProgramFixture fixture(QStringLiteral("UPDATE User_Settings SET Value = '%1' WHERE rowid = 1;"
                                              "UPDATE User_Settings SET Value = '%2' WHERE rowid = 2;"
                                              "UPDATE User_Settings SET Value = '%3' WHERE rowid = 3;")
                                   .arg(language, units, currency));
        QVERIFY(fixture.start());
        const Windows& screens = fixture.windows();
        QCOMPARE(screens.title->languageList()->currentText(), shownLanguage);
        QCOMPARE(screens.dataInput->powerUnitsText(), shownUnits);
        // The power symbol label must follow the restored unit, not only the unit list.
        QCOMPARE(screens.dataInput->findChild<QLabel*>("LblPowerSymbol")->text(), shownUnits);
        QCOMPARE(screens.dataInput->currencyText(), shownCurrency);
        QCOMPARE(fixture.dialogs().warnings.size(), warnings);
        // The one warning must name the language that has no texts.
        if (warnings)
            QVERIFY(fixture.dialogs().warnings.first().text.contains("Klingon"));
        // When German is restored, the title window's buttons are translated before any user
        // action, so Exit reads Beenden.
        if (shownLanguage == "Deutsch")
            QCOMPARE(screens.title->findChild<QPushButton*>("CmdExit")->text(), QStringLiteral("Beenden"));
    }

    // The program shows its start screen before it builds the other windows: the start
    // screen is then already as the whole start-up leaves it, and the windows built later get
    // the same language, while the title keeps its version once.
    void startScreenIsCompleteBeforeTheOtherWindowsAreBuilt() {
        // Only language and units are seeded; the currency stays at its default.
        ProgramFixture fixture(QStringLiteral("UPDATE User_Settings SET Value = 'Deutsch' WHERE rowid = 1;"
                                              "UPDATE User_Settings SET Value = 'Hp' WHERE rowid = 2;"));
        Program& program = fixture.program();
        // After showStartScreen alone the title window must already carry the restored language
        // and its version.
        QVERIFY(program.showStartScreen());
        const Windows& screens = fixture.windows();
        QCOMPARE(visibleWindows(), QStringList{"FrmTitle"});
        // All four other window pointers are still null, which shows none was built during the
        // first step.
        QVERIFY(!screens.dataInput && !screens.results && !screens.addresses && !screens.productInfo);
        QCOMPARE(screens.title->windowTitle(), QStringLiteral("Voltrix : 1.07"));
        QCOMPARE(screens.title->languageList()->currentText(), QStringLiteral("Deutsch"));
        QCOMPARE(screens.title->languageList()->count(), 7);
        QCOMPARE(screens.title->findChild<QPushButton*>("CmdExit")->text(), QStringLiteral("Beenden"));

        // completeStart builds the remaining windows in the stored language, leaves the title
        // window as the only visible one, and keeps one version in its title bar.
        QVERIFY(program.completeStart());
        QCOMPARE(visibleWindows(), QStringList{"FrmTitle"});
        QCOMPARE(screens.title->windowTitle(), QStringLiteral("Voltrix : 1.07"));
        QCOMPARE(screens.dataInput->findChild<QPushButton*>("CmdCalculate")->text(),
                 QStringLiteral("Einsparung &berechnen"));
        QCOMPARE(screens.dataInput->powerUnitsText(), QStringLiteral("Hp"));
        QCOMPARE(screens.productInfo->findChild<QLabel*>("Lbl_Info1")->text(), QStringLiteral("Ver : 1.07"));
        QVERIFY(fixture.dialogs().warnings.isEmpty());
    }

    // Closing the start screen before the start-up has finished still ends the program, with
    // the settings saved, once the event loop runs.
    void closingTheStartScreenDuringTheStartEndsTheProgram() {
        ProgramFixture fixture;
        Program& program = fixture.program();
        QVERIFY(program.showStartScreen());
        // setEditText changes only the typed text, not the picked index; the saved language is
        // taken from that text.
        fixture.windows().title->languageList()->setEditText(QStringLiteral("Italiano"));
        fixture.windows().title->close();
        QVERIFY(program.completeStart());
        // The end arrives through the event loop, so the spy's wait, which runs the loop for up to
        // two seconds, is what lets it happen.
        QSignalSpy ended(&program.navigator(), &Navigator::programEnded);
        QVERIFY(ended.wait(2000));
        QCOMPARE(storedSettings(fixture).value(0), QStringLiteral("Italiano"));
        QVERIFY(visibleWindows().isEmpty());
    }

    void missingDatabaseIsReportedBeforeAnyWindow() {
        // Without the database file, start-up must fail with exactly one warning naming that file,
        // before any window appears.
        auto fixture = ProgramFixture::withoutDatabase();
        QVERIFY(!fixture->start());
        QCOMPARE(fixture->dialogs().warnings.size(), 1);
        QVERIFY(fixture->dialogs().warnings.first().text.contains("Voltrix Database.mdb"));
        QVERIFY(visibleWindows().isEmpty());
    }

    void wrongPasswordIsReportedWithoutThePassword() {
        ProgramFixture fixture;
        QFile config(fixture.folder() + "/voltrix.conf");
        // A config file with a wrong password is written into the fixture folder before start-up
        // reads it.
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write("[database]\npassword=Wrong-Guess-41\n");
        config.close();
        QVERIFY(!fixture.start());
        QCOMPARE(fixture.dialogs().warnings.size(), 1);
        // Neither the wrong password nor the fixture's real password may appear in the warning
        // text.
        QVERIFY(!fixture.dialogs().warnings.first().text.contains("Wrong-Guess-41"));
        QVERIFY(!fixture.dialogs().warnings.first().text.contains(ProgramFixture::Password));
        QVERIFY(visibleWindows().isEmpty());
    }

    // Exit and the close box of every main window save the three settings once and end.
    void shutdownSavesTheSettings_data() {
        // Each row names either Exit or the objectName of the window whose close box ends the
        // program.
        QTest::addColumn<QString>("how");
        QTest::newRow("Exit") << "Exit";
        QTest::newRow("close the start screen") << "FrmTitle";
        QTest::newRow("close the data entry screen") << "FrmDataInput";
        QTest::newRow("close the results screen") << "FrmResults";
        QTest::newRow("close the contact directory") << "FrmTarvoAddresses";
    }
    void shutdownSavesTheSettings() {
        QFETCH(QString, how);
        ProgramFixture fixture;
        QVERIFY(fixture.start());
        const Windows& screens = fixture.windows();
        // All three settings are moved off their defaults so the write-back can be told apart from
        // an unchanged table.
        screens.title->languageList()->setEditText(QStringLiteral("Deutsch"));
        screens.dataInput->selectPowerUnits(QStringLiteral("Hp"));
        screens.dataInput->selectCurrency(QStringLiteral("£"));
        if (how == "Exit") {
            activate(screens.title.get());
            QTest::mouseClick(screens.title->findChild<QPushButton*>("CmdExit"), Qt::LeftButton);
        } else {
            // The search starts from a null pointer, since value(-1) is out of range, and takes
            // the top-level widget whose objectName equals how.
            QWidget* window = QApplication::topLevelWidgets().value(-1);
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == how)
                    window = w;
            activate(window);
            window->windowHandle()->close(); // as the close box does
        }
        QVERIFY(fixture.ended());
        QCOMPARE(storedSettings(fixture), (QStringList{"Deutsch", "Hp", "£"}));
        QVERIFY(visibleWindows().isEmpty());
        QVERIFY(fixture.dialogs().warnings.isEmpty());
    }

    // Text typed over the selection replaces the language, and ShutdownProgram saves it even
    // though Esperanto is not an entry of the list.
    void typedLanguageIsWhatIsSaved() {
        ProgramFixture fixture;
        QVERIFY(fixture.start());
        QComboBox* list = fixture.windows().title->languageList();
        activate(fixture.windows().title.get());
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), QStringLiteral("Esperanto"));
        fixture.program().navigator().ShutdownProgram();
        QCOMPARE(storedSettings(fixture).value(0), QStringLiteral("Esperanto"));
    }

    // The lock held in the inner scope makes the write-back fail; the second ShutdownProgram call
    // must add no second warning, and the lock is released before the checks.
    void failedWriteBackIsReportedOnceAndTheProgramEnds() {
        ProgramFixture fixture;
        QVERIFY(fixture.start());
        {
            // Another copy of the program is in the middle of a write.
            WriteLock otherCopy(fixture.folder() + "/Voltrix Database.mdb", ProgramFixture::Password);
            fixture.program().navigator().ShutdownProgram();
            fixture.program().navigator().ShutdownProgram(); // entered again: nothing more
        }
        QVERIFY(fixture.ended());
        QCOMPARE(fixture.dialogs().warnings.size(), 1);
        QVERIFY(fixture.dialogs().warnings.first().text.contains("settings could not be saved"));
        QVERIFY(!fixture.dialogs().warnings.first().text.contains(ProgramFixture::Password));
        // The table still holds the defaults English, kW and $, so the failed write changed none
        // of them.
        QCOMPARE(storedSettings(fixture), (QStringList{"English", "kW", "$"}));
    }
};

QTEST_MAIN(StartAndShutdownTest)
#include "StartAndShutdownTest.moc"
