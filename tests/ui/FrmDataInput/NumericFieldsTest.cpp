/*
 * Drives the data entry screen as a user would, through the DataEntryScreen helper: text is typed
 * into a field, the field is left by Tab, a click, a wheel turn, a drop or a button's access key,
 * and the test then checks the field's text, where the focus went and which warnings were raised.
 * Each test function and each data row gets a newly opened screen from init, and cleanup destroys
 * it, so typed text and warnings never carry over. Warnings are read with takeWarnings, which
 * empties them. The gesture rows are kept in one plain function that two data slots share.
 */
#include "common/PointerGestures.h"
#include "ui/FrmDataInput/DataEntryScreen.h"
#include "ui/FrmDataInput/FrmDataInput.h"
#include "ui/FrmResults/FrmResults.h"
#include "ui/FrmTitle/FrmTitle.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

// Leaving a numeric field: what is accepted, refused and rewritten, the messages in the
// language in use, and that a refused field stops every other control from acting.
class NumericFieldsTest : public QObject {
    Q_OBJECT

  private:
    // Owned here: made and opened in init, destroyed in cleanup, so every row starts from an
    // untouched screen.
    std::unique_ptr<DataEntryScreen> screen;

    // The field after `name` in the keyboard order.
    static QString nextInOrder(const QString& name) {
        // Must match the screen's Tab order for these checked fields, since accepted rows in
        // leavingAField expect the focus on the next name here.
        static const QStringList order{"TxtEnergyRate", "TxtLoadPower",    "CboFlowControl",
                                       "TxtOperation",  "TxtInverterCost", "TxtUtilityRebate",
                                       "TxtHourEntry_0"};
        // QStringList::value returns an empty string past the end, so the last name gives "", and
        // a name not in the list gives indexOf -1 plus 1, so "TxtEnergyRate". Example:
        // "TxtOperation" is index 3, so the result is "TxtInverterCost".
        return order.value(order.indexOf(name) + 1);
    }

    // Everything the screen holds of the project, as texts.
    QStringList projectTexts() const {
        // A snapshot of every project value, the flow list's text and each hour entry included, so
        // comparing two snapshots shows whether a gesture changed anything.
        const ProjectRecord record = screen->window().projectRecord();
        QStringList texts{record.projectName,  record.projectEngineer,  record.projectDate,
                          record.powerUnits,   record.currencyUnits,    record.energyRate,
                          record.loadPower,    record.flowControl.text, record.operation,
                          record.inverterCost, record.utilityRebate,    record.totalHours};
        for (const QString& hours : record.hourEntries)
            texts << hours;
        return texts;
    }

    // What a control shows: a field's text or a list's entry.
    QString shown(const QString& name) const {
        // qobject_cast gives null for anything that is not a combo box, so plain fields fall
        // through to their line edit text.
        if (auto* list = qobject_cast<QComboBox*>(screen->control(name)))
            return list->currentText();
        return screen->edit(name)->text();
    }

    // A gesture aimed at another control of the screen, as a user makes it.
    void aimAt(const QString& how, const QString& target) {
        QWidget* control = screen->control(target);
        if (how == "wheel")
            PointerGestures::turnWheel(control);
        else if (how == "click")
            QTest::mouseClick(control, Qt::LeftButton);
        else if (how == "double click")
            QTest::mouseDClick(control, Qt::LeftButton);
        else if (how == "middle click")
            QTest::mouseClick(control, Qt::MiddleButton);
        else if (how == "right click")
            QTest::mouseClick(control, Qt::RightButton);
        else if (how == "drop")
            PointerGestures::dropText(control, "42");
        else
            QFAIL(qPrintable("no gesture " + how));
    }

    // Plain static and outside the slots, so QtTest never runs it as a test. The two gesture tests
    // call it from their own _data slots to share the same rows.
    static void gestures_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("target");
        // Counts the warnings expected: each press leaves the refused field once, so a double
        // click raises the message twice.
        QTest::addColumn<int>("tries"); // a double click is two presses
        // The wheel rows cover lists that could change their entry under the pointer without
        // taking the focus first.
        QTest::newRow("wheel over the method list") << "wheel"
                                                    << "CboFlowControl" << 1;
        QTest::newRow("wheel over the currency list") << "wheel"
                                                      << "CboCurrancyUnits" << 1;
        QTest::newRow("wheel over the power list") << "wheel"
                                                   << "CboPowerUnits" << 1;
        QTest::newRow("click on a list") << "click"
                                         << "CboPowerUnits" << 1;
        QTest::newRow("double click on a field") << "double click"
                                                 << "TxtProjectName" << 2;
        QTest::newRow("middle click on a field") << "middle click"
                                                 << "TxtProjectEngineer" << 1;
        QTest::newRow("right click on a field") << "right click"
                                                << "TxtOperation" << 1;
        QTest::newRow("drop on a field") << "drop"
                                         << "TxtProjectEngineer" << 1;
    }

  private slots:
    // QVERIFY returns from init on failure, so a screen that does not open ends that row before
    // the test body runs.
    void init() {
        screen = std::make_unique<DataEntryScreen>();
        QVERIFY(screen->open());
    }
    void cleanup() { screen.reset(); }

    void leavingAField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("textAfter");
        QTest::addColumn<QString>("message");

        // Short names only for the rows below; each row names the field, the text typed, whether
        // Tab may leave, the text after and the single message or none.
        const QString rate = "TxtEnergyRate", power = "TxtLoadPower", days = "TxtOperation",
                      cost = "TxtInverterCost", rebate = "TxtUtilityRebate";
        // 10 is the highest rate accepted, 10.01 goes over it. "10,5" passes as 10 because the
        // comma ends the number, yet the rate keeps the text as typed.
        QTest::newRow("rate 10") << rate << "10" << true << "10"
                                 << "";
        QTest::newRow("rate 10.01") << rate << "10.01" << false << "10.01"
                                    << "! Energy Rate (Cost) > 10";
        QTest::newRow("rate 10,5 reads as 10") << rate << "10,5" << true << "10,5"
                                               << "";
        QTest::newRow("rate 99a, over and wrong") << rate << "99a" << false << "99a"
                                                  << "! Energy Rate (Cost) > 10";
        // Malformed texts (two points, a point after a comma, a minus sign, a blank inside) are
        // refused silently: no message, the focus stays, the text is kept.
        QTest::newRow("rate 1.2.3") << rate << "1.2.3" << false << "1.2.3"
                                    << "";
        QTest::newRow("rate 1,2.3") << rate << "1,2.3" << false << "1,2.3"
                                    << "";
        QTest::newRow("rate -1") << rate << "-1" << false << "-1"
                                 << "";
        QTest::newRow("rate blank inside") << rate << "1 2" << false << "1 2"
                                           << "";
        // An empty field is accepted and stays empty rather than becoming "0".
        QTest::newRow("rate empty") << rate << "" << true << ""
                                    << "";
        QTest::newRow("rate 0.125 kept as typed") << rate << "0.125" << true << "0.125"
                                                  << "";
        // Unlike the rate, an accepted power is rewritten as the number read: "250." gives "250",
        // "7,5" gives "7", "012" gives "12", ".5" gives "0.5". Exponent form "2e2" is refused.
        QTest::newRow("power 250") << power << "250" << true << "250"
                                   << "";
        QTest::newRow("power 250.") << power << "250." << true << "250"
                                    << "";
        QTest::newRow("power 251") << power << "251" << false << "251"
                                   << "! Rated Load Power > 250";
        QTest::newRow("power 7,5") << power << "7,5" << true << "7"
                                   << "";
        QTest::newRow("power 012") << power << "012" << true << "12"
                                   << "";
        QTest::newRow("power .5") << power << ".5" << true << "0.5"
                                  << "";
        QTest::newRow("power 2e2") << power << "2e2" << false << "2e2"
                                   << "";
        QTest::newRow("power empty") << power << "" << true << ""
                                     << "";
        // Days take whole numbers up to 365; 366 and any fraction are refused without a message.
        QTest::newRow("days 365") << days << "365" << true << "365"
                                  << "";
        QTest::newRow("days 366") << days << "366" << false << "366"
                                  << "";
        QTest::newRow("days 3.5") << days << "3.5" << false << "3.5"
                                  << "";
        QTest::newRow("days 3,5") << days << "3,5" << false << "3,5"
                                  << "";
        // Cost is rewritten to at most two decimals with trailing zeros dropped: 0.125 shows 0.12,
        // 0.375 shows 0.38, 12.50 shows 12.5. No upper limit applies.
        QTest::newRow("cost 0.125") << cost << "0.125" << true << "0.12"
                                    << "";
        QTest::newRow("cost 0.375") << cost << "0.375" << true << "0.38"
                                    << "";
        QTest::newRow("cost 12.50") << cost << "12.50" << true << "12.5"
                                    << "";
        QTest::newRow("cost 99999 has no limit") << cost << "99999" << true << "99999"
                                                 << "";
        QTest::newRow("cost 1.2.3") << cost << "1.2.3" << false << "1.2.3"
                                    << "";
        // Rebate is rewritten the same way, so 0.005 shows "0".
        QTest::newRow("rebate 12.") << rebate << "12." << true << "12"
                                    << "";
        QTest::newRow("rebate 0.005") << rebate << "0.005" << true << "0"
                                      << "";
        QTest::newRow("rebate x") << rebate << "x" << false << "x"
                                  << "";
    }
    void leavingAField() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, textAfter);
        QFETCH(QString, message);

        screen->typeInto(field, typed);
        screen->pressTab();

        QCOMPARE(screen->edit(field)->text(), textAfter);
        // Accepted rows expect the focus on the next field in the keyboard order; refused rows
        // expect it to stay.
        QCOMPARE(screen->focusName(), accepted ? nextInOrder(field) : field);
        QCOMPARE(screen->takeWarnings(), message.isEmpty() ? QStringList() : QStringList{message});
    }

    // A click on another field leaves as Tab does; a refused text stays and so does the focus.
    void clickingAnotherFieldLeavesToo() {
        // "7,5" must already read "7" once the click lands, which shows the power field was
        // checked and rewritten before the focus moved.
        screen->typeInto("TxtLoadPower", "7,5");
        QTest::mouseClick(screen->edit("TxtProjectName"), Qt::LeftButton);
        QCOMPARE(screen->edit("TxtLoadPower")->text(), QStringLiteral("7"));
        QCOMPARE(screen->focusName(), QStringLiteral("TxtProjectName"));

        // "3.5" in days is refused without a message, so the click is swallowed and the focus
        // stays on the field.
        screen->typeInto("TxtOperation", "3.5");
        QTest::mouseClick(screen->edit("TxtProjectName"), Qt::LeftButton);
        QCOMPARE(screen->focusName(), QStringLiteral("TxtOperation"));
        QCOMPARE(screen->edit("TxtOperation")->text(), QStringLiteral("3.5"));
        QVERIFY(screen->takeWarnings().isEmpty());
    }

    void theMessageReturnsOnEveryTry() {
        screen->typeInto("TxtEnergyRate", "10.01");
        // The warnings list is read directly here instead of through takeWarnings, so it keeps
        // growing: one, two, three after three Tabs.
        for (int attempt = 1; attempt <= 3; ++attempt) {
            screen->pressTab();
            QCOMPARE(screen->dialogs().warnings.size(), attempt);
        }
        QCOMPARE(screen->dialogs().warnings.last().title, ApplicationTitle);
        QCOMPARE(screen->focusName(), QStringLiteral("TxtEnergyRate"));

        // Backspace turns "10.01" into "10.0", which is within the limit, so no fourth message
        // comes and Tab reaches the power field.
        QTest::keyClick(screen->focus(), Qt::Key_Backspace); // 10.0
        screen->pressTab();
        QCOMPARE(screen->dialogs().warnings.size(), 3);
        QCOMPARE(screen->focusName(), QStringLiteral("TxtLoadPower"));
    }

    void messagesUseTheTranslatedCaption_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("Deutsch rate") << "Deutsch"
                                      << "TxtEnergyRate"
                                      << "10.01"
                                      << "! Strompreis > 10";
        QTest::newRow("Deutsch power") << "Deutsch"
                                       << "TxtLoadPower"
                                       << "300"
                                       << "! Nennleistung der Last > 250";
        QTest::newRow("Français rate") << "Français"
                                       << "TxtEnergyRate"
                                       << "11"
                                       << "! Tarif de l'énergie > 10";
        QTest::newRow("back to English") << "English"
                                         << "TxtLoadPower"
                                         << "251"
                                         << "! Rated Load Power > 250";
    }
    void messagesUseTheTranslatedCaption() {
        QFETCH(QString, language);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        // German is picked first so every row switches from another language; the English row thus
        // checks that captions come back after German.
        screen->pickLanguage("Deutsch");
        screen->pickLanguage(language);
        screen->typeInto(field, typed);
        screen->pressTab();
        QCOMPARE(screen->takeWarnings(), QStringList{message});
    }

    // Pressing a button, by a click or by its access key, while the energy rate refuses its
    // text shows the field's message and nothing else: no dialog, no calculation, no leaving.
    void buttonsDoNotActWhileAFieldRefuses_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QKeyCombination>("accessKey");
        // The access key pressed with Alt must be blocked just as the click is.
        QTest::newRow("save") << "CmdSave" << (Qt::AltModifier | Qt::Key_S);
        QTest::newRow("load") << "CmdLoad" << (Qt::AltModifier | Qt::Key_L);
        QTest::newRow("calculate") << "CmdCalculate" << (Qt::AltModifier | Qt::Key_C);
        QTest::newRow("start screen") << "CmdReturn" << (Qt::AltModifier | Qt::Key_T);
    }
    void buttonsDoNotActWhileAFieldRefuses() {
        QFETCH(QString, button);
        QFETCH(QKeyCombination, accessKey);
        // Answers are queued so that a save or load dialog, if one did open, would be answered and
        // not stall the test; the empty filter list then shows none opened.
        screen->dialogs().saveAnswers << screen->program().folder() + "/unwanted.VLX";
        screen->dialogs().openAnswers << screen->program().folder() + "/unwanted.VLX";
        screen->typeInto("TxtEnergyRate", "10.01");

        // One click and one access key, so two copies of the message are expected.
        QTest::mouseClick(screen->button(button), Qt::LeftButton);
        QTest::keyClick(screen->focus(), accessKey.key(), accessKey.keyboardModifiers());
        // Without this wait the access key's delayed click could land after the checks.
        QTest::qWait(50); // a button pressed by its key clicks a moment later

        const QStringList expected(2, QStringLiteral("! Energy Rate (Cost) > 10"));
        QCOMPARE(screen->takeWarnings(), expected);
        QCOMPARE(screen->focusName(), QStringLiteral("TxtEnergyRate"));
        QVERIFY(screen->dialogs().fileDialogFilters.isEmpty());
        QVERIFY(screen->window().isVisible());
        // The results and title windows staying hidden shows neither Calculate nor Return switched
        // windows.
        QVERIFY(!screen->program().windows().results->isVisible());
        QVERIFY(!screen->program().windows().title->isVisible());
        QVERIFY(screen->edit("TxtUtilityRebate")->text().isEmpty()); // the calculation never ran
    }

    // Whatever the gesture aimed at another control, an over-limit rate shows its message,
    // keeps the focus, and nothing of the project changes: the list keeps its entry, the field
    // its text, and no menu opens.
    void everyGestureChecksTheField_data() { gestures_data(); }
    void everyGestureChecksTheField() {
        QFETCH(QString, how);
        QFETCH(QString, target);
        QFETCH(int, tries);
        // 50 is over the rate limit of 10, so every gesture must first be stopped by the field's
        // check.
        screen->typeInto("TxtEnergyRate", "50");
        const QStringList before = projectTexts();
        aimAt(how, target);
        // tries warnings: one for most gestures, two for the double click's two presses.
        QCOMPARE(screen->takeWarnings(), QStringList(tries, QStringLiteral("! Energy Rate (Cost) > 10")));
        QCOMPARE(screen->focusName(), QStringLiteral("TxtEnergyRate"));
        QCOMPARE(projectTexts(), before);
        // No list popup and no context menu may open from the blocked gesture.
        QVERIFY(!QApplication::activePopupWidget());
    }

    // An accepted field is rewritten on its way out whatever the gesture, and the gesture then
    // reaches its control.
    void everyGestureRewritesTheField_data() { gestures_data(); }
    void everyGestureRewritesTheField() {
        QFETCH(QString, how);
        QFETCH(QString, target);
        // Two accepted fields that both get rewritten: power drops the part after the comma, cost
        // rounds to two decimals.
        for (const auto& [field, typed, rewritten] :
             {std::tuple{"TxtLoadPower", "7,5", "7"}, std::tuple{"TxtInverterCost", "0.125", "0.12"}}) {
            // The target's text is read after typing, so a change in it can be credited only to
            // the gesture.
            screen->typeInto(field, typed);
            const QString targetBefore = shown(target);
            aimAt(how, target);
            QCOMPARE(screen->edit(field)->text(), QString::fromLatin1(rewritten));
            // The gesture counts as delivered if the target took the focus, changed what it shows,
            // or opened its popup list.
            const bool reached = screen->focusName() == target || shown(target) != targetBefore ||
                                 QApplication::activePopupWidget(); // the list's entries opened
            QVERIFY2(reached, qPrintable(field));
            // The open popup is closed so the next field's typing and gesture start without it.
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        }
        QVERIFY(screen->takeWarnings().isEmpty());
    }

    // A checked field takes dropped text only while the user edits it, so that the text is
    // checked when the field is left; a drop could otherwise put 99 hours into an entry behind
    // the back of the total.
    void checkedFieldsTakeDropsOnlyWhileEdited() {
        // Focus goes to a free text field first, so none of the checked fields is being edited
        // when the drops arrive.
        QTest::mouseClick(screen->edit("TxtProjectName"), Qt::LeftButton);
        for (const char* name : {"TxtEnergyRate", "TxtLoadPower", "TxtOperation", "TxtInverterCost",
                                 "TxtUtilityRebate", "TxtHourEntry_3"})
            QVERIFY2(!PointerGestures::dropText(screen->edit(name), "99"), name);
        QCOMPARE(screen->edit("TxtHourEntry_3")->text(), QStringLiteral("0"));
        QVERIFY(screen->edit("TxtEnergyRate")->text().isEmpty());
        QCOMPARE(screen->focusName(), QStringLiteral("TxtProjectName"));

        // Clicking into the hour entry starts editing, so the drop is taken and must then pass the
        // check on Tab.
        QTest::mouseClick(screen->edit("TxtHourEntry_3"), Qt::LeftButton);
        QVERIFY(PointerGestures::dropText(screen->edit("TxtHourEntry_3"), "99"));
        screen->pressTab();
        // 99 alone is over 24 hours, so the entry keeps the focus and returns to the "0" it showed
        // when entered.
        QCOMPARE(screen->focusName(), QStringLiteral("TxtHourEntry_3")); // 99 hours are refused
        QCOMPARE(screen->edit("TxtHourEntry_3")->text(), QStringLiteral("0"));
        QVERIFY(PointerGestures::dropText(screen->edit("TxtProjectName"), "Fan 7")); // free text takes it
    }

    // Unchecked fields and the lists leave freely, whatever they hold.
    void freeTextFieldsAreNotChecked() {
        // Quotes, a slash and letters pass in the project name, and free wording passes in the
        // date; Tab goes on each time, name to engineer and date to the power list.
        screen->typeInto("TxtProjectName", "Fan \"7\" / 99a");
        screen->pressTab();
        QCOMPARE(screen->focusName(), QStringLiteral("TxtProjectEngineer"));
        screen->typeInto("TxtProjectDate", "next Tuesday");
        screen->pressTab();
        QCOMPARE(screen->focusName(), QStringLiteral("CboPowerUnits"));
        QVERIFY(screen->takeWarnings().isEmpty());
    }
};

QTEST_MAIN(NumericFieldsTest)
#include "NumericFieldsTest.moc"
