/*
 * Tests FocusLeaveGuard, which makes a field check its text before any other control of the window
 * may take the focus or act. GuardedWindow holds the guarded field, whose check counts its calls,
 * refuses "bad" and trims any text it accepts. NotingEdit records the pointer, wheel, drop and
 * context-menu events that reach it, so a test can tell whether a gesture got through. leave()
 * performs one of fifteen named gestures, and the data-driven tests run each one against a refused
 * text and against an accepted one, judging the outcome with nothingActed() and acted(). Further
 * tests cover a corrected field, input that stays inside the field, and fields with no guard.
 */
#include "ui/common/FocusLeaveGuard.h"

#include "common/PointerGestures.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// A field that notes the input it is given.
class NotingEdit : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;
    // Filled by event() and never cleared. nothingActed requires it to be empty, so any recorded
    // event means the gesture reached this field.
    QList<QEvent::Type> received;

  protected:
    // An event stopped before it reaches the widget never gets here, so an empty list shows that
    // the guard held the gesture back.
    bool event(QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::Drop:
        case QEvent::ContextMenu:
            received << event->type();
            break;
        default:
            break;
        }
        return QLineEdit::event(event);
    }
};

// A window with a guarded field that refuses the text "bad", a second field, a list, a button
// with an access key and a window shortcut (F5).
class GuardedWindow : public QWidget {
  public:
    // Geometry is fixed so that gestures land where the checks expect. The text "word" lets a
    // double click be seen as a selection, and the list starts at index 0 so that one wheel step
    // to index 1 shows. The F5 action is added to the window so that it acts as a window-wide
    // shortcut.
    GuardedWindow() {
        guarded->setObjectName("Guarded");
        other->setObjectName("Other");
        guarded->setGeometry(10, 10, 100, 24);
        other->setGeometry(10, 40, 100, 24);
        other->setText("word");
        list->setGeometry(10, 70, 100, 24);
        list->addItems({"kW", "Hp", "PS"});
        button->setGeometry(10, 100, 100, 30);
        action->setShortcut(Qt::Key_F5);
        addAction(action);
        resize(200, 150);
        // The count rises on every call, refusals included. An accepted " 7 " is trimmed to "7",
        // which acceptedFieldLetsTheGestureThrough checks.
        guard.guard(guarded, [this] {
            ++validations;
            if (guarded->text() == "bad")
                return false;
            guarded->setText(guarded->text().trimmed()); // an accepted text may be rewritten
            return true;
        });
    }
    // In-class initialisers run in declaration order before the constructor body, so every control
    // already exists when the body uses it.
    QLineEdit* guarded = new QLineEdit(this);
    NotingEdit* other = new NotingEdit(this);
    QComboBox* list = new QComboBox(this);
    QPushButton* button = new QPushButton("&Calculate", this);
    QAction* action = new QAction(this);
    // Declared after the controls, so it is built after them and destroyed before them. The
    // QWidget base destructor deletes the children only after all members are gone.
    FocusLeaveGuard guard{this};
    int validations = 0;
};

class FocusLeaveGuardTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<GuardedWindow> window;
    std::unique_ptr<QSignalSpy> clicked;
    std::unique_ptr<QSignalSpy> triggered;
    // Created once in initTestCase and shared by every test.
    QPointingDevice* touchScreen = nullptr;

    // setFocus on a shown window may take effect later, hence the retrying wait. Clearing first
    // makes the field hold exactly the given text.
    void typeIntoGuarded(const QString& text) {
        window->guarded->setFocus();
        QTRY_VERIFY(window->guarded->hasFocus());
        window->guarded->clear();
        QTest::keyClicks(window->guarded, text);
    }

    // Every way of giving another control the focus or making it act.
    void leave(const QString& how) {
        QWidget* other = window->other;
        if (how == "button click")
            QTest::mouseClick(window->button, Qt::LeftButton);
        else if (how == "button tap") {
            // The button's geometry is in window coordinates, which matches the touch events that
            // target the window itself.
            const QPoint middle = window->button->geometry().center();
            QTest::touchEvent(window.get(), touchScreen).press(0, middle, window.get());
            QTest::touchEvent(window.get(), touchScreen).release(0, middle, window.get());
        } else if (how == "field click")
            QTest::mouseClick(other, Qt::LeftButton);
        else if (how == "field double click")
            QTest::mouseDClick(other, Qt::LeftButton);
        else if (how == "field middle click")
            QTest::mouseClick(other, Qt::MiddleButton);
        else if (how == "field right click")
            QTest::mouseClick(other, Qt::RightButton);
        else if (how == "list click")
            QTest::mouseClick(window->list, Qt::LeftButton);
        else if (how == "wheel over list")
            PointerGestures::turnWheel(window->list);
        else if (how == "wheel sent to list")
            PointerGestures::sendWheel(window->list);
        else if (how == "drop on field")
            PointerGestures::dropText(other, "dropped");
        else if (how == "context menu sent to field") {
            // The context menu is sent with the Keyboard reason and no mouse press before it, so
            // the guard must stop the event itself, not only a press.
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, other->rect().center(),
                                   other->mapToGlobal(other->rect().center()));
            QCoreApplication::sendEvent(other, &menu);
        } else if (how == "tab")
            QTest::keyClick(window->guarded, Qt::Key_Tab);
        else if (how == "backtab")
            QTest::keyClick(window->guarded, Qt::Key_Backtab, Qt::ShiftModifier);
        else if (how == "access key")
            QTest::keyClick(window->guarded, Qt::Key_C, Qt::AltModifier);
        else if (how == "window shortcut")
            QTest::keyClick(window->guarded, Qt::Key_F5);
        else
            QFAIL(qPrintable("no gesture " + how));
    }

    // What the gesture does to the other control when the field lets it go.
    bool acted(const QString& how) const {
        const QList<QEvent::Type> received = window->other->received;
        if (how.startsWith("button"))
            return clicked->count() == 1;
        if (how == "field click")
            return window->other->hasFocus() && received.contains(QEvent::MouseButtonPress);
        if (how == "field double click")
            return received.contains(QEvent::MouseButtonDblClick) && window->other->selectedText() == "word";
        if (how == "field middle click") // pastes the selection where the platform has one
            return window->other->hasFocus() && received.contains(QEvent::MouseButtonRelease);
        if (how == "field right click" || how == "context menu sent to field")
            return received.contains(QEvent::ContextMenu) && QApplication::activePopupWidget();
        if (how == "list click")
            return window->list->view()->isVisible(); // its entries open, and take the keys
        if (how == "wheel over list")
            return window->list->hasFocus() && window->list->currentIndex() == 1;
        if (how == "wheel sent to list")
            return window->list->currentIndex() == 1;
        if (how == "drop on field")
            return window->other->text().contains("dropped");
        if (how == "tab")
            return window->other->hasFocus();
        if (how == "backtab")
            return window->button->hasFocus();
        if (how == "access key")
            return QTest::qWaitFor([this] { return clicked->count() == 1; }); // clicks a moment later
        if (how == "window shortcut")
            return triggered->count() == 1;
        return false;
    }

    // Nothing of the gesture reached another control.
    bool nothingActed() const {
        // Every condition must hold at once: no click, no shortcut, no event reaching the other
        // field, its text unchanged, the list still on its first entry, and no open popup.
        return clicked->isEmpty() && triggered->isEmpty() && window->other->received.isEmpty() &&
               window->other->text() == "word" && window->list->currentIndex() == 0 &&
               !QApplication::activePopupWidget();
    }

  private slots:
    void initTestCase() { touchScreen = QTest::createTouchDevice(); }

    void init() {
        window = std::make_unique<GuardedWindow>();
        clicked = std::make_unique<QSignalSpy>(window->button, &QPushButton::clicked);
        triggered = std::make_unique<QSignalSpy>(window->action, &QAction::triggered);
        window->show();
        // Keyboard focus, access keys and shortcuts reach only the active window, so each test
        // waits until the window is active.
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() {
        // Closes the menus and list popups left by a gesture so that the next test starts with
        // none; the loop catches a popup that appears once another closes.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        // The spies refer to the window's button and action, so they are dropped before the
        // window.
        clicked.reset();
        triggered.reset();
        window.reset();
    }

    // Shared by both data-driven tests through their _data slots, so each gesture is tried against
    // a refused text and an accepted one.
    void ways_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("tries"); // a double click is two presses, each a try to leave
        for (const char* how :
             {"button click", "button tap", "field click", "field middle click", "field right click",
              "list click", "wheel over list", "wheel sent to list", "drop on field",
              "context menu sent to field", "tab", "backtab", "access key", "window shortcut"})
            QTest::newRow(how) << QString::fromLatin1(how) << 1;
        // A double click is two presses, and each is a separate try, so the refused field is
        // checked twice.
        QTest::newRow("field double click") << "field double click" << 2;
    }

    void refusedFieldKeepsTheFocusAndTheOtherControlDoesNotAct_data() { ways_data(); }
    void refusedFieldKeepsTheFocusAndTheOtherControlDoesNotAct() {
        QFETCH(QString, how);
        QFETCH(int, tries);
        typeIntoGuarded("bad");
        leave(how);
        QTest::qWait(20); // a button pressed by its key would click a moment later
        // Each press is checked on its own, so the count must equal the row's tries: 1 for most
        // gestures and 2 for the double click.
        QCOMPARE(window->validations, tries);
        QVERIFY(window->guarded->hasFocus());
        QCOMPARE(window->guarded->text(), QStringLiteral("bad"));
        QVERIFY(nothingActed());
    }

    void acceptedFieldLetsTheGestureThrough_data() { ways_data(); }
    void acceptedFieldLetsTheGestureThrough() {
        QFETCH(QString, how);
        // The test expects a single check for every gesture, the double click included, and the
        // trimmed text "7".
        typeIntoGuarded(" 7 ");
        leave(how);
        QCOMPARE(window->validations, 1);
        QCOMPARE(window->guarded->text(), QStringLiteral("7"));
        QVERIFY(acted(how));
    }

    // After a refused press the rest of that gesture is dropped; the next press is a new try,
    // which a corrected field lets through.
    void correctedFieldCanBeLeft() {
        // Worked through: the first click is refused (1 check, no click); Backspace leaves "ba"
        // and typing makes "bad7"; the second click is accepted (2 checks, 1 click).
        typeIntoGuarded("bad");
        QTest::mouseClick(window->button, Qt::LeftButton);
        QTest::keyClick(window->guarded, Qt::Key_Backspace);
        QTest::keyClicks(window->guarded, "d7");
        QTest::mouseClick(window->button, Qt::LeftButton);
        QCOMPARE(window->validations, 2);
        QCOMPARE(clicked->count(), 1);
    }

    // Input that no control outside the field takes leaves nothing to check.
    void typingClickingAndDroppingInsideTheFieldAreNotChecked() {
        typeIntoGuarded("bad");
        QTest::mouseClick(window->guarded, Qt::LeftButton);
        QTest::keyClick(window->guarded, Qt::Key_Left);
        PointerGestures::turnWheel(window->guarded);
        PointerGestures::turnWheel(window->other); // a field has no use for the wheel
        // Point (150, 10) lies right of every control, which all span x 10 to 110, so the click
        // lands on the window itself.
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(150, 10)); // the window's ground
        QVERIFY(PointerGestures::dropText(window->guarded, "x"));
        QVERIFY(window->guarded->hasFocus());
        QTest::mouseClick(window->guarded, Qt::RightButton); // the field's own menu
        QVERIFY(QApplication::activePopupWidget());
        QCOMPARE(window->validations, 0);
    }

    // With no guard on these controls, Tab and a wheel turn never call the check.
    void unguardedFieldsLeaveFreely() {
        window->other->setFocus();
        QTRY_VERIFY(window->other->hasFocus());
        QTest::keyClick(window->other, Qt::Key_Tab);
        PointerGestures::turnWheel(window->list);
        QCOMPARE(window->validations, 0);
    }
};

QTEST_MAIN(FocusLeaveGuardTest)
#include "FocusLeaveGuardTest.moc"
