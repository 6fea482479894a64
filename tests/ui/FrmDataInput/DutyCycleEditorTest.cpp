#include "ui/FrmDataInput/DataEntryScreen.h"
#include "ui/FrmDataInput/FrmDataInput.h"
#include "ui/common/Twips.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTest>

// The duty-cycle editor with real keys: entering and leaving the hour entries, the total and
// its colour, and the bars.
class DutyCycleEditorTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<DataEntryScreen> screen;

    QLineEdit* entry(int index) const { return screen->edit(QStringLiteral("TxtHourEntry_%1").arg(index)); }
    QLabel* total() const { return screen->control<QLabel>("TxtTotalHours"); }
    QWidget* bar(int index) const { return screen->control(QStringLiteral("ShpDutyBar_%1").arg(index)); }
    QColor totalColour() const { return total()->palette().color(QPalette::Window); }

    // Where bar `index` stands for a top and height in twips of the frame.
    static QRect barAt(int index, double top, double height) {
        return Twips::rect(1320 + 840 * index, top, 495, height);
    }

    // Types the texts into the entries from the left, each left with Tab.
    void enterAll(const QStringList& texts) {
        for (int i = 0; i < texts.size(); ++i)
            screen->enterHours(i, texts[i]);
    }

  private slots:
    void init() {
        screen = std::make_unique<DataEntryScreen>();
        QVERIFY(screen->open());
    }
    void cleanup() { screen.reset(); }

    // Nothing is computed before the first entry is left: the bars stand 5 twips above where a
    // zero bar is drawn later.
    void aFreshScreen() {
        for (int i = 0; i < HourEntryCount; ++i) {
            QCOMPARE(entry(i)->text(), QStringLiteral("0"));
            QCOMPARE(bar(i)->geometry(), barAt(i, 4540, 30));
            QCOMPARE(screen->captionOf(QStringLiteral("LblFlowValue_%1").arg(i)),
                     QString::number(10 * i) + "%");
        }
        QCOMPARE(total()->text(), QString());
        QCOMPARE(totalColour(), QColor(Qt::white));
    }

    void enteringAZeroEntryEmptiesIt_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("afterEntering");
        QTest::newRow("0") << "0"
                           << "";
        QTest::newRow("0.0") << "0.0"
                             << "";
        QTest::newRow("0,5 reads as 0") << "0,5"
                                        << "";
        QTest::newRow("3") << "3"
                           << "3";
        QTest::newRow("0.5") << "0.5"
                             << "0.5";
    }
    void enteringAZeroEntryEmptiesIt() {
        QFETCH(QString, shown);
        QFETCH(QString, afterEntering);
        entry(4)->setText(shown);                    // as a loaded project puts it
        QTest::mouseClick(entry(4), Qt::LeftButton); // entered by a click
        QCOMPARE(entry(4)->text(), afterEntering);
        screen->pressTab();
        entry(5)->setText(shown);
        QTest::keyClick(entry(5), Qt::Key_Backtab, Qt::ShiftModifier); // back to 4 by the keyboard
        screen->pressTab();                                            // and on to 5
        QCOMPARE(screen->focusName(), QStringLiteral("TxtHourEntry_5"));
        QCOMPARE(entry(5)->text(), afterEntering);
    }

    // Leaving an emptied entry puts "0" back, and the total is now computed.
    void leavingAnEmptyEntryShowsZero() {
        QTest::mouseClick(entry(0), Qt::LeftButton);
        screen->pressTab();
        QCOMPARE(entry(0)->text(), QStringLiteral("0"));
        QCOMPARE(total()->text(), QStringLiteral("0"));
        QCOMPARE(bar(0)->geometry(), barAt(0, 4545, 30));
        QCOMPARE(screen->focusName(), QStringLiteral("TxtHourEntry_1"));
    }

    void theTotal_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("total");
        QTest::addColumn<bool>("green");
        QTest::newRow("eleven entries that add up to 24 only as texts")
            << QStringList{"0.7", "0.6", "3.3", "4.4", "2.2", "0.6", "0", "3.3", "0.3", "2.9", "5.7"} << "24"
            << true;
        QTest::newRow("15.5 at 50% and 8.5 at 100%")
            << QStringList{"0", "0", "0", "0", "0", "15.5", "0", "0", "0", "0", "8.5"} << "24" << true;
        QTest::newRow("short of a day") << QStringList{"8", "8", "7.5"} << "23.5" << false;
        QTest::newRow("a comma ends the number") << QStringList{"8,9", "16"} << "24" << true;
    }
    void theTotal() {
        QFETCH(QStringList, entries);
        QFETCH(QString, total);
        QFETCH(bool, green);
        enterAll(entries);
        QCOMPARE(this->total()->text(), total);
        QCOMPARE(totalColour(), green ? QColor(128, 255, 128) : QColor(Qt::white));
    }

    void changingAFullDayTurnsTheTotalWhite() {
        screen->enterHours(5, "15.5");
        screen->enterHours(10, "8.5");
        QCOMPARE(totalColour(), QColor(128, 255, 128));
        screen->enterHours(5, "15");
        QCOMPARE(total()->text(), QStringLiteral("23.5"));
        QCOMPARE(totalColour(), QColor(Qt::white));
    }

    // A click on a button leaves the entry as Tab does: the entry is checked first.
    void aButtonClickLeavesTheEntry() {
        screen->typeInto("TxtHourEntry_5", "24");
        screen->dialogs().saveAnswers << screen->program().folder() + "/day.VLX";
        QTest::mouseClick(screen->button("CmdSave"), Qt::LeftButton);
        QCOMPARE(total()->text(), QStringLiteral("24"));
        QVERIFY(QFile::exists(screen->program().folder() + "/day.VLX"));
    }

    // Coming back to the window from another application is not entering the entry again: the
    // text to return to stays the one the entry showed when the user entered it.
    void comingBackFromAnotherApplicationKeepsTheTextToReturnTo() {
        screen->enterHours(2, "3");
        screen->typeInto("TxtHourEntry_2", "25");
        QApplication::setActiveWindow(nullptr); // as Qt hears of another application's window
        QVERIFY(!QApplication::focusWidget());
        QApplication::setActiveWindow(&screen->window());
        QVERIFY(QTest::qWaitForWindowActive(&screen->window()));
        QCOMPARE(screen->focusName(), QStringLiteral("TxtHourEntry_2"));
        screen->pressTab();
        QCOMPARE(entry(2)->text(), QStringLiteral("3"));
        QCOMPARE(total()->text(), QStringLiteral("3"));
    }

    // Coming back after another window of the program was in use enters the entry again: the
    // text to return to is the one it shows then.
    void comingBackFromAnotherWindowEntersTheEntryAgain() {
        screen->enterHours(2, "3");
        screen->typeInto("TxtHourEntry_2", "20");
        QWidget elsewhere;
        elsewhere.show();
        QApplication::setActiveWindow(&elsewhere);
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        QApplication::setActiveWindow(&screen->window());
        QVERIFY(QTest::qWaitForWindowActive(&screen->window()));
        QCOMPARE(screen->focusName(), QStringLiteral("TxtHourEntry_2"));
        QTest::keyClick(entry(2), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(entry(2), "25");
        screen->pressTab();
        QCOMPARE(entry(2)->text(), QStringLiteral("20"));
        QCOMPARE(total()->text(), QStringLiteral("20"));
        QCOMPARE(screen->focusName(), QStringLiteral("TxtHourEntry_2"));
    }

    // A total above 24 is never kept: the entry returns to what it showed when it was entered
    // (a zero entry was emptied then, so it shows "0" again) and keeps the focus.
    void aTotalAbove24IsRefused_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("entryAfter");
        QTest::addColumn<QString>("total");
        QTest::newRow("25 over 3") << QStringList{"0", "0", "3"} << 2 << "25"
                                   << "3"
                                   << "3";
        QTest::newRow("25 over 0") << QStringList{} << 2 << "25"
                                   << "0"
                                   << "0";
        QTest::newRow("5 with 20 elsewhere") << QStringList{"0", "20"} << 0 << "5"
                                             << "0"
                                             << "20";
        QTest::newRow("4.5 over 4 with 20 elsewhere") << QStringList{"4", "20"} << 0 << "4.5"
                                                      << "4"
                                                      << "24";
    }
    void aTotalAbove24IsRefused() {
        QFETCH(QStringList, before);
        QFETCH(int, index);
        QFETCH(QString, typed);
        QFETCH(QString, entryAfter);
        QFETCH(QString, total);
        enterAll(before);
        screen->enterHours(index, typed);
        QCOMPARE(entry(index)->text(), entryAfter);
        QCOMPARE(this->total()->text(), total);
        QCOMPARE(screen->focusName(), entry(index)->objectName());
        QCOMPARE(bar(index)->geometry(),
                 barAt(index, 4575 - std::max(30.0, entryAfter.toDouble() * 3855 / 24),
                       std::max(30.0, entryAfter.toDouble() * 3855 / 24)));
        QVERIFY(screen->takeWarnings().isEmpty());
    }

    // A wrong character shows the total as "0", keeps the text and the focus, and leaves the
    // bar and the colour as they were.
    void aWrongCharacterIsRefused() {
        screen->enterHours(0, "24");
        QCOMPARE(totalColour(), QColor(128, 255, 128));
        screen->enterHours(3, "1a");
        QCOMPARE(screen->focusName(), QStringLiteral("TxtHourEntry_3"));
        QCOMPARE(entry(3)->text(), QStringLiteral("1a"));
        QCOMPARE(total()->text(), QStringLiteral("0"));
        QCOMPARE(totalColour(), QColor(128, 255, 128));
        QCOMPARE(bar(3)->geometry(), barAt(3, 4540, 30));
        QVERIFY(screen->takeWarnings().isEmpty());

        QTest::keyClick(entry(3), Qt::Key_Backspace); // "1"
        screen->pressTab();                           // but 25 hours in all
        QCOMPARE(entry(3)->text(), QStringLiteral("0"));
        QCOMPARE(total()->text(), QStringLiteral("24"));
    }

    void barHeights_data() {
        QTest::addColumn<QString>("hours");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("height");
        QTest::newRow("0 hours") << "0" << 4545.0 << 30.0;
        QTest::newRow("0.1 hours, below the least height") << "0.1" << 4545.0 << 30.0;
        QTest::newRow("0.2 hours") << "0.2" << 4575 - 32.125 << 32.125;
        QTest::newRow("12 hours") << "12" << 2647.5 << 1927.5;
        QTest::newRow("24 hours") << "24" << 720.0 << 3855.0;
    }
    void barHeights() {
        QFETCH(QString, hours);
        QFETCH(double, top);
        QFETCH(double, height);
        int previous = 0;
        for (int i : {0, 7, 10}) {
            entry(previous)->setText("0"); // room for 24 hours
            previous = i;
            screen->enterHours(i, hours);
            QCOMPARE(bar(i)->geometry(), barAt(i, top, height));
        }
    }

    // Every bar, whatever its height, ends on the same pixel row, centred over its flow label
    // and its entry.
    void barsStandOnOneLineUnderTheirLabels() {
        enterAll({"0.7", "0.6", "3.3", "4.4", "2.2", "0.6", "0", "3.3", "0.3", "2.9", "5.7"});
        const int foot = bar(0)->geometry().bottom();
        for (int i = 0; i < HourEntryCount; ++i) {
            QCOMPARE(bar(i)->geometry().bottom(), foot);
            const QRect label = screen->control(QStringLiteral("LblFlowValue_%1").arg(i))->geometry();
            QCOMPARE(bar(i)->geometry().center().x(), label.center().x());
            QCOMPARE(entry(i)->geometry().center().x(), label.center().x());
        }
    }

    void entriesTakeFourCharacters() {
        screen->typeInto("TxtHourEntry_2", "12.345");
        QCOMPARE(entry(2)->text(), QStringLiteral("12.3"));
    }
};

QTEST_MAIN(DutyCycleEditorTest)
#include "DutyCycleEditorTest.moc"
