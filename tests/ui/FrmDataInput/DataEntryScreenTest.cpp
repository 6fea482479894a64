/*
 * Tests the data entry screen through DataEntryScreen, addressing controls by object name. init
 * builds and opens a fresh program before each test function, and cleanup destroys it, so no
 * typing, language or window state carries from one function to the next. Functions with a _data
 * partner run once per row of that table, with the same fresh start each time. Focus and key
 * checks rely on open() having made the screen the active window. Many checks compare against
 * ProjectRecord snapshots taken before and after an action.
 */
#include "ui/FrmDataInput/DataEntryScreen.h"
#include "ui/FrmDataInput/FrmDataInput.h"
#include "ui/FrmResults/FrmResults.h"
#include "ui/FrmTitle/FrmTitle.h"
#include "ui/common/Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QStyleOption>
#include <QTest>

// The data entry screen as a whole: the window, its controls in every language, the typing
// limits, the lists and their symbols, the keyboard order, and the way to the start screen
// and back.
class DataEntryScreenTest : public QObject {
    Q_OBJECT

  private:
    // Recreated by init for every test function, and reset in cleanup.
    std::unique_ptr<DataEntryScreen> screen;

    // Stops the process if the named control is missing or is not a QComboBox.
    QComboBox* list(const char* name) const { return screen->control<QComboBox>(QLatin1String(name)); }

    // The keyboard order, from the first control to the last.
    static QStringList keyboardOrder() {
        // Eleven fields and lists come first, then every hour entry by index, then four buttons.
        // The walk in aWholeProjectWithTheKeyboardAlone expects focus at each name in turn.
        QStringList order{"TxtProjectName",   "TxtProjectEngineer", "TxtProjectDate",  "CboPowerUnits",
                          "CboCurrancyUnits", "TxtEnergyRate",      "TxtLoadPower",    "CboFlowControl",
                          "TxtOperation",     "TxtInverterCost",    "TxtUtilityRebate"};
        for (int i = 0; i < HourEntryCount; ++i)
            order << QStringLiteral("TxtHourEntry_%1").arg(i);
        return order << "CmdSave"
                     << "CmdLoad"
                     << "CmdCalculate"
                     << "CmdReturn";
    }

    // Two hours go through enterHours, so focus leaves each with Tab. 15.5 + 8.5 = 24, which is
    // why total hours later read 24. The other fields keep their start values.
    void fillSomeProject() {
        screen->typeInto("TxtProjectName", "Boiler feed pump");
        screen->typeInto("TxtEnergyRate", "0.09");
        screen->typeInto("TxtLoadPower", "110");
        screen->typeInto("TxtInverterCost", "12000");
        screen->enterHours(5, "15.5");
        screen->enterHours(10, "8.5");
    }

    // Bar geometries by hour index, used to check that the bars are the same after an action.
    QList<QRect> bars() const {
        QList<QRect> geometries;
        for (int i = 0; i < HourEntryCount; ++i)
            geometries << screen->control(QStringLiteral("ShpDutyBar_%1").arg(i))->geometry();
        return geometries;
    }

  private slots:
    void init() {
        screen = std::make_unique<DataEntryScreen>();
        // A failed open fails this test function before its body runs.
        QVERIFY(screen->open());
    }
    void cleanup() { screen.reset(); }

    // Fixed at its design size, with a close box but no minimize or maximize button, centred
    // when first shown, and the project name ready for typing.
    void theWindow() {
        FrmDataInput& window = screen->window();
        QCOMPARE(window.size(), Twips::size(12360, 9330));
        // A fixed size shows as equal minimum and maximum sizes.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // The offscreen screen is narrower than the window, and a window that does not fit keeps
        // its left edge on the screen; it is centred where it fits.
        const QRect frame = window.frameGeometry();
        const QRect available = window.screen()->availableGeometry();
        // A tolerance of one pixel allows for an odd difference that cannot split evenly.
        QVERIFY(qAbs(frame.center().y() - available.center().y()) <= 1);
        if (frame.width() <= available.width())
            QVERIFY(qAbs(frame.center().x() - available.center().x()) <= 1);
        // Focus must start in the project name, with no click needed.
        QCOMPARE(screen->focusName(), QStringLiteral("TxtProjectName"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Data Entry Screen"));
    }

    // The controls the translation, the project file and the checks address by name, each in
    // its frame.
    void controlsByNameInTheirFrames_data() {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QStringList>("controls");
        QTest::newRow("project information") << "FraProjectInfo" << QStringList{"LblProjectName",
                                                                                "TxtProjectName",
                                                                                "LblProjectEngineer",
                                                                                "TxtProjectEngineer",
                                                                                "LblProjectDate",
                                                                                "TxtProjectDate",
                                                                                "Image1"};
        QTest::newRow("power costs") << "FraCostConsumption" << QStringList{"Line1",
                                                                            "LblPowerUnits",
                                                                            "CboPowerUnits",
                                                                            "LblCurrancyUnits",
                                                                            "CboCurrancyUnits",
                                                                            "LblEnergyRate",
                                                                            "LblCurrancySymbol0",
                                                                            "TxtEnergyRate",
                                                                            "LblLoadPower",
                                                                            "TxtLoadPower",
                                                                            "LblPowerSymbol",
                                                                            "LblFlowControl",
                                                                            "CboFlowControl",
                                                                            "LblOperation",
                                                                            "TxtOperation",
                                                                            "LblInverterCost",
                                                                            "LblCurrancySymbol1",
                                                                            "TxtInverterCost",
                                                                            "LblUtilityRebate",
                                                                            "LblCurrancySymbol2",
                                                                            "TxtUtilityRebate"};
        QStringList duty{"LblHours",      "LblFlow",       "LblHours2",
                         "LblTotalHours", "TxtTotalHours", "LinGraphVert0"};
        // Each hour index adds three controls: an entry, a bar and a flow label. Eight graph hour
        // labels and nine horizontal lines follow.
        for (int i = 0; i < HourEntryCount; ++i)
            duty << QStringLiteral("TxtHourEntry_%1").arg(i) << QStringLiteral("ShpDutyBar_%1").arg(i)
                 << QStringLiteral("LblFlowValue_%1").arg(i);
        for (int k = 0; k < 8; ++k)
            duty << QStringLiteral("LblGraphHours_%1").arg(k);
        for (int n = 0; n < 9; ++n)
            duty << QStringLiteral("LinGraphHoz%1").arg(n);
        QTest::newRow("duty cycle") << "FraApplicationDuty" << duty;
        // This row checks that the three frames and four buttons sit directly on the window
        // itself.
        QTest::newRow("window")
            << "FrmDataInput"
            << QStringList{"FraProjectInfo", "FraCostConsumption", "FraApplicationDuty", "CmdSave",
                           "CmdLoad",        "CmdCalculate",       "CmdReturn"};
    }
    void controlsByNameInTheirFrames() {
        QFETCH(QString, frame);
        QFETCH(QStringList, controls);
        for (const QString& name : controls) {
            QWidget* control = screen->control(name);
            QCOMPARE(control->parentWidget()->objectName(), frame);
            QVERIFY2(control->isVisible(), qPrintable(name));
            // Nothing pokes out of its frame.
            QVERIFY2(control->parentWidget()->rect().contains(control->geometry()), qPrintable(name));
        }
    }

    // Every caption the translation puts on this window fits its control in every language.
    void captionsFitInEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        for (const char* language :
             {"English", "Deutsch", "Français", "Español", "Italiano", "Português", "Nederlands"})
            QTest::newRow(language) << QString::fromUtf8(language);
    }
    void captionsFitInEveryLanguage() {
        QFETCH(QString, language);
        // The labels are measured after the language has been applied.
        screen->pickLanguage(language);
        for (QLabel* label : screen->window().findChildren<QLabel*>()) {
            // Trimmed text is measured, so surrounding spaces in a caption do not count against
            // its room.
            const int needed = label->fontMetrics().horizontalAdvance(label->text().trimmed());
            QVERIFY2(needed <= label->contentsRect().width(),
                     qPrintable(label->objectName() + ": " + label->text()));
        }
        for (QGroupBox* frame : screen->window().findChildren<QGroupBox*>())
            QVERIFY(frame->fontMetrics().horizontalAdvance(frame->title()) < frame->width() / 2);
        // A button's caption, wrapped if need be, fits under its icon; the selected method fits
        // the closed list.
        for (const char* name : {"CmdSave", "CmdLoad", "CmdCalculate", "CmdReturn"}) {
            QPushButton* button = screen->button(QLatin1String(name));
            QStyleOptionButton option;
            option.initFrom(button);
            // The room is the style's content area of the button, with the button's own state.
            const QRect room =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            // The caption is laid out word-wrapped inside that room. It must fit the width, and
            // the icon height plus the caption height must stay below the room's height.
            const QRect caption = button->fontMetrics().boundingRect(
                room, Qt::AlignHCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, button->text());
            QVERIFY2(caption.width() <= room.width(), qPrintable(button->text()));
            QVERIFY2(button->iconSize().height() + caption.height() < room.height(),
                     qPrintable(button->text()));
        }
        QComboBox* methods = list("CboFlowControl");
        QStyleOptionComboBox option;
        option.initFrom(methods);
        // Only the closed list's edit field counts, and every entry must fit it, not just the one
        // shown.
        const QRect room = methods->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                            QStyle::SC_ComboBoxEditField, methods);
        for (int i = 0; i < methods->count(); ++i)
            QVERIFY2(methods->fontMetrics().horizontalAdvance(methods->itemText(i)) <= room.width(),
                     qPrintable(methods->itemText(i)));
    }

    // Typing stops at the limit; a text the program puts in is kept whole, and can be
    // shortened but not lengthened by typing.
    void typingLimits_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("limit");
        QTest::newRow("project name") << "TxtProjectName" << 60;
        QTest::newRow("project engineer") << "TxtProjectEngineer" << 60;
        QTest::newRow("project date, none") << "TxtProjectDate" << -1;
        QTest::newRow("energy rate") << "TxtEnergyRate" << 5;
        QTest::newRow("load power") << "TxtLoadPower" << 4;
        QTest::newRow("operation") << "TxtOperation" << 3;
        QTest::newRow("inverter cost") << "TxtInverterCost" << 5;
        QTest::newRow("utility rebate") << "TxtUtilityRebate" << 5;
        QTest::newRow("hour entry") << "TxtHourEntry_6" << 4;
    }
    void typingLimits() {
        QFETCH(QString, field);
        QFETCH(int, limit);
        const QString digits = QString("1").repeated(100);
        // QString::left with a negative count returns the whole string, so the date row's -1
        // expects all 100 digits kept.
        screen->typeInto(field, digits);
        QCOMPARE(screen->edit(field)->text(), digits.left(limit));
        if (limit < 0)
            return;

        // setText puts in more than the limit, as the program would. With a limit of 5 that is
        // eight 2s: typing "3" at the end leaves eight, and Backspace leaves seven.
        const QString longer = QString("2").repeated(limit + 3);
        screen->edit(field)->setText(longer);
        QTest::keyClick(screen->edit(field), Qt::Key_End);
        QTest::keyClicks(screen->edit(field), "3");
        QCOMPARE(screen->edit(field)->text(), longer);
        QTest::keyClick(screen->edit(field), Qt::Key_Backspace);
        QCOMPARE(screen->edit(field)->text(), longer.chopped(1));
    }

    // A full box takes a replacement for a selected part, as far as the room allows.
    void aSelectionCanBeTypedOverInAFullBox() {
        // "12345" fills the five places of this field. Shift+Left selects the last digit, and
        // typing 9 replaces it, giving "12349".
        screen->typeInto("TxtEnergyRate", "12345");
        QTest::keyClick(screen->edit("TxtEnergyRate"), Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClicks(screen->edit("TxtEnergyRate"), "9");
        QCOMPARE(screen->edit("TxtEnergyRate")->text(), QStringLiteral("12349"));
    }

    // A paste keeps as much as the room allows.
    void aPasteIsCutToTheRoomLeft() {
        // After "1" only four places remain, so the paste keeps "9876" and the cursor ends at 5.
        QApplication::clipboard()->setText("987654321");
        screen->typeInto("TxtEnergyRate", "1");
        QTest::keyClick(screen->edit("TxtEnergyRate"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(screen->edit("TxtEnergyRate")->text(), QStringLiteral("19876"));
        QCOMPARE(screen->edit("TxtEnergyRate")->cursorPosition(), 5);
    }

    void theListsOfferOnlyTheirEntries() {
        for (const char* name : {"CboPowerUnits", "CboCurrancyUnits", "CboFlowControl"})
            QVERIFY2(!list(name)->isEditable(), name);
        const auto entries = [](const QComboBox* box) {
            QStringList texts;
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
            return texts;
        };
        // Order matters: the key tests below move through these entries by position.
        QCOMPARE(entries(list("CboPowerUnits")), (QStringList{"kW", "Hp"}));
        QCOMPARE(entries(list("CboCurrancyUnits")), (QStringList{"~", "£", "$", "€", "¥", "¤"}));
        QCOMPARE(entries(list("CboFlowControl")),
                 (QStringList{"     ", "Fan - Hydraulic Coupling", "Fan - Blade Pitch", "Fan - Inlet Vane",
                              "Fan - Outlet Damper", "Pump - Cyclic Valve", "Pump - Throttling",
                              "Pump - Recirculation Valve"}));
        // The flow control list starts with no entry chosen, not on its blank first entry.
        QCOMPARE(list("CboFlowControl")->currentIndex(), -1); // nothing chosen yet
        // The stored settings are selected at start, and their symbols shown.
        QCOMPARE(list("CboPowerUnits")->currentText(), QStringLiteral("kW"));
        QCOMPARE(list("CboCurrancyUnits")->currentText(), QStringLiteral("$"));
        QCOMPARE(screen->captionOf("LblCurrancySymbol1"), QStringLiteral("$"));
    }

    // Picking a unit changes its symbols and no amount.
    void unitsChangeOnlyTheSymbols_data() {
        QTest::addColumn<QString>("listName");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QStringList>("symbols");
        // From the stored kW, Down reaches Hp. From the stored $, Down reaches € and Up reaches £,
        // the entries next to $ in the currency list.
        QTest::newRow("Hp") << "CboPowerUnits" << int(Qt::Key_Down) << "Hp" << QStringList{"LblPowerSymbol"};
        QTest::newRow("€") << "CboCurrancyUnits" << int(Qt::Key_Down) << "€"
                           << QStringList{"LblCurrancySymbol0", "LblCurrancySymbol1", "LblCurrancySymbol2"};
        QTest::newRow("£") << "CboCurrancyUnits" << int(Qt::Key_Up) << "£"
                           << QStringList{"LblCurrancySymbol0", "LblCurrancySymbol1", "LblCurrancySymbol2"};
    }
    void unitsChangeOnlyTheSymbols() {
        QFETCH(QString, listName);
        QFETCH(int, key);
        QFETCH(QString, picked);
        QFETCH(QStringList, symbols);
        fillSomeProject();
        const ProjectRecord before = screen->window().projectRecord();
        // Focus is put on the list itself before the arrow key is sent to it.
        screen->control(listName)->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(screen->control(listName), Qt::Key(key));
        for (const QString& symbol : symbols)
            QCOMPARE(screen->captionOf(symbol), picked);
        // Only the amounts are compared; the unit and currency fields of the record are expected
        // to change.
        const ProjectRecord after = screen->window().projectRecord();
        QCOMPARE(after.energyRate, before.energyRate);
        QCOMPARE(after.loadPower, before.loadPower);
        QCOMPARE(after.inverterCost, before.inverterCost);
        QCOMPARE(after.hourEntries, before.hourEntries);
    }

    // Selected by the program (the settings, a project file) the symbols follow as well.
    void symbolsFollowTheProgramsSelection() {
        QVERIFY(screen->window().selectCurrency("¥"));
        QVERIFY(screen->window().selectPowerUnits("Hp"));
        QCOMPARE(screen->captionOf("LblCurrancySymbol0"), QStringLiteral("¥"));
        QCOMPARE(screen->captionOf("LblCurrancySymbol2"), QStringLiteral("¥"));
        QCOMPARE(screen->captionOf("LblPowerSymbol"), QStringLiteral("Hp"));
        // "USD" is not an entry, so the call returns false and the earlier ¥ stays on the symbols.
        QVERIFY(!screen->window().selectCurrency("USD"));
        QCOMPARE(screen->captionOf("LblCurrancySymbol1"), QStringLiteral("¥"));
    }

    void returningFromTheStartScreenKeepsTheProject() {
        fillSomeProject();
        const ProjectRecord before = screen->window().projectRecord();
        const QList<QRect> barsBefore = bars();
        FrmTitle* title = screen->program().windows().title.get();

        // QTRY_VERIFY polls until the start screen is visible or its timeout runs out.
        QTest::keyClick(screen->focus(), Qt::Key_T, Qt::AltModifier); // "S&tart Screen"
        QTRY_VERIFY(title->isVisible());
        QVERIFY(!screen->window().isVisible());
        // Coming back through the same start button must show the window without rebuilding its
        // project.
        QTest::mouseClick(title->findChild<QPushButton*>("CmdStartCalc"), Qt::LeftButton);
        QVERIFY(screen->window().isVisible());
        QVERIFY(!title->isVisible());

        const ProjectRecord after = screen->window().projectRecord();
        QCOMPARE(after.projectName, before.projectName);
        QCOMPARE(after.energyRate, before.energyRate);
        QCOMPARE(after.loadPower, before.loadPower);
        QCOMPARE(after.hourEntries, before.hourEntries);
        // Total hours come from 15.5 + 8.5 typed in fillSomeProject, and must survive the round
        // trip. The total box's background colour is checked to be exactly that value afterwards.
        QCOMPARE(after.totalHours, QStringLiteral("24"));
        QCOMPARE(bars(), barsBefore);
        QCOMPARE(screen->control("TxtTotalHours")->palette().color(QPalette::Window), QColor(128, 255, 128));
    }

    // From the first field to the last button with Tab, a whole project typed on the way, and
    // the saving asked for with its access key.
    void aWholeProjectWithTheKeyboardAlone() {
        const QStringList order = keyboardOrder();
        const QMap<QString, QString> typed{{"TxtProjectName", "Cooling tower fan"},
                                           {"TxtProjectEngineer", "R. Ortiz"},
                                           {"TxtProjectDate", "1 May"},
                                           {"TxtEnergyRate", "0.15"},
                                           {"TxtLoadPower", "37"},
                                           {"TxtOperation", "300"},
                                           {"TxtInverterCost", "4200"},
                                           {"TxtUtilityRebate", "250"},
                                           {"TxtHourEntry_4", "6"},
                                           {"TxtHourEntry_6", "10"},
                                           {"TxtHourEntry_8", "8"}};
        // Down presses per list: one moves each unit list from its stored entry to the next, and
        // three move the method list from nothing to index 2.
        const QMap<QString, int> downPresses{
            {"CboPowerUnits", 1}, {"CboCurrancyUnits", 1}, {"CboFlowControl", 3}};
        for (const QString& name : order) {
            QCOMPARE(screen->focusName(), name);
            if (typed.contains(name)) {
                // Ctrl+A selects whatever the field shows, so the typed text replaces it.
                QTest::keyClick(screen->focus(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(screen->focus(), typed[name]);
            }
            for (int press = 0; press < downPresses.value(name); ++press)
                QTest::keyClick(screen->focus(), Qt::Key_Down);
            // No Tab after the last button, so focus stays there for the access keys that follow.
            if (name != order.last())
                screen->pressTab();
        }
        const QString path = screen->program().folder() + "/by keyboard.VLX";
        // The path is queued in the recording dialogs before Alt+S asks to save, so the save is
        // answered with it.
        screen->dialogs().saveAnswers << path;
        QTest::keyClick(screen->focus(), Qt::Key_S, Qt::AltModifier);
        // The file may appear only after events are processed, so its existence is polled.
        QTRY_VERIFY(QFile::exists(path));

        const ProjectRecord record = screen->window().projectRecord();
        QCOMPARE(record.projectName, QStringLiteral("Cooling tower fan"));
        QCOMPARE(record.powerUnits, QStringLiteral("Hp"));
        QCOMPARE(record.currencyUnits, QStringLiteral("€"));
        QCOMPARE(record.flowControl.index, 2); // from nothing: the blank entry, then two methods
        QCOMPARE(record.utilityRebate, QStringLiteral("250"));
        QCOMPARE(record.totalHours, QStringLiteral("24"));
        // A whole valid project saves without raising any warning.
        QVERIFY(screen->takeWarnings().isEmpty());

        QTest::keyClick(screen->focus(), Qt::Key_C, Qt::AltModifier); // "&Calculate Saving"
        // Calculating hides the data entry window and shows the results window.
        QTRY_VERIFY(screen->program().windows().results->isVisible());
        QVERIFY(!screen->window().isVisible());
    }

    void theCloseBoxEndsTheProgram() {
        // close() returns true when the window accepted closing, after which the program must
        // report that it has ended.
        QVERIFY(screen->window().close());
        QVERIFY(screen->program().ended());
    }
};

// QTEST_MAIN creates the application object that the widgets need.
QTEST_MAIN(DataEntryScreenTest)
#include "DataEntryScreenTest.moc"
