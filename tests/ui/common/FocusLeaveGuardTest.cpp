#include "ui/common/FocusLeaveGuard.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// A window with a guarded field that refuses the text "bad", a second field, a list and a
// button with an access key.
class GuardedWindow : public QWidget {
  public:
    GuardedWindow() {
        guarded->setObjectName("Guarded");
        other->setObjectName("Other");
        guarded->setGeometry(10, 10, 100, 24);
        other->setGeometry(10, 40, 100, 24);
        list->setGeometry(10, 70, 100, 24);
        list->addItems({"kW", "Hp"});
        button->setGeometry(10, 100, 100, 30);
        resize(200, 150);
        guard.guard(guarded, [this] {
            ++validations;
            if (guarded->text() == "bad")
                return false;
            guarded->setText(guarded->text().trimmed()); // an accepted text may be rewritten
            return true;
        });
    }
    QLineEdit* guarded = new QLineEdit(this);
    QLineEdit* other = new QLineEdit(this);
    QComboBox* list = new QComboBox(this);
    QPushButton* button = new QPushButton("&Calculate", this);
    FocusLeaveGuard guard{this};
    int validations = 0;
};

class FocusLeaveGuardTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<GuardedWindow> window;

    void typeIntoGuarded(const QString& text) {
        window->guarded->setFocus();
        QTRY_VERIFY(window->guarded->hasFocus());
        window->guarded->clear();
        QTest::keyClicks(window->guarded, text);
    }

    // Every way of leaving the field: a click on a button, on another field, on a list, Tab,
    // Shift+Tab, and the button's access key.
    void leave(const QString& how) {
        if (how == "button click")
            QTest::mouseClick(window->button, Qt::LeftButton);
        else if (how == "field click")
            QTest::mouseClick(window->other, Qt::LeftButton);
        else if (how == "list click")
            QTest::mouseClick(window->list, Qt::LeftButton);
        else if (how == "tab")
            QTest::keyClick(window->guarded, Qt::Key_Tab);
        else if (how == "backtab")
            QTest::keyClick(window->guarded, Qt::Key_Backtab, Qt::ShiftModifier);
        else if (how == "access key")
            QTest::keyClick(window->guarded, Qt::Key_C, Qt::AltModifier);
    }

  private slots:
    void init() {
        window = std::make_unique<GuardedWindow>();
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        window.reset();
    }

    void ways_data() {
        QTest::addColumn<QString>("how");
        for (const char* how : {"button click", "field click", "list click", "tab", "backtab", "access key"})
            QTest::newRow(how) << QString::fromLatin1(how);
    }

    void refusedFieldKeepsTheFocusAndTheOtherControlDoesNotAct_data() { ways_data(); }
    void refusedFieldKeepsTheFocusAndTheOtherControlDoesNotAct() {
        QFETCH(QString, how);
        QSignalSpy clicked(window->button, &QPushButton::clicked);
        typeIntoGuarded("bad");
        leave(how);
        QCOMPARE(window->validations, 1);
        QVERIFY(window->guarded->hasFocus());
        QCOMPARE(window->guarded->text(), QStringLiteral("bad"));
        QCOMPARE(clicked.count(), 0);
        QVERIFY(!QApplication::activePopupWidget()); // the list did not open either
    }

    void acceptedFieldLetsTheEventThrough_data() { ways_data(); }
    void acceptedFieldLetsTheEventThrough() {
        QFETCH(QString, how);
        QSignalSpy clicked(window->button, &QPushButton::clicked);
        typeIntoGuarded(" 7 ");
        leave(how);
        QCOMPARE(window->validations, 1);
        QCOMPARE(window->guarded->text(), QStringLiteral("7"));
        if (how == "access key") { // a button pressed by its key clicks a moment later
            QTRY_COMPARE(clicked.count(), 1);
            return;
        }
        QVERIFY(!window->guarded->hasFocus());
        QCOMPARE(clicked.count(), how == "button click" ? 1 : 0);
    }

    void typingAndClickingInsideTheFieldDoNotValidate() {
        typeIntoGuarded("bad");
        QTest::mouseClick(window->guarded, Qt::LeftButton);
        QTest::keyClick(window->guarded, Qt::Key_Left);
        QCOMPARE(window->validations, 0);
    }

    void unguardedFieldsLeaveFreely() {
        window->other->setFocus();
        QTRY_VERIFY(window->other->hasFocus());
        QTest::keyClick(window->other, Qt::Key_Tab);
        QCOMPARE(window->validations, 0);
    }

    void correctedFieldCanBeLeft() {
        QSignalSpy clicked(window->button, &QPushButton::clicked);
        typeIntoGuarded("bad");
        QTest::mouseClick(window->button, Qt::LeftButton);
        QCOMPARE(clicked.count(), 0);
        QTest::keyClick(window->guarded, Qt::Key_Backspace);
        QTest::mouseClick(window->button, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(window->validations, 2);
    }
};

QTEST_MAIN(FocusLeaveGuardTest)
#include "FocusLeaveGuardTest.moc"
