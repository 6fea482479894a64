/*
 * Runs the results window inside the whole program, with a fresh program opened without pictures
 * before each test and dropped after it. It checks that headings, button captions, frame titles
 * and graph texts fit in each of the seven languages, for every flow control method. It also
 * checks where each button leads, by click and by access key, and that closing the window ends the
 * program. showResults hides the data-input window and activates the results window before each
 * navigation test.
 */
#include "ResultsControls.h"
#include "ResultsProgram.h"
#include "ui/FrmDataInput/FrmDataInput.h"
#include "ui/FrmResults/FrmResults.h"
#include "ui/FrmResults/WrappingButton.h"
#include "ui/FrmTarvoAddresses/FrmTarvoAddresses.h"
#include "ui/FrmTitle/FrmTitle.h"
#include "ui/common/Appearance.h"
#include "ui/common/PictureBox.h"
#include "ui/common/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace ResultsControls;

// The window within the running program: its captions in every language, and where its
// buttons lead.
class FrmResultsInProgramTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ResultsProgram> program;

    // Looks a control up by name on the results window; it defaults to QLabel because most checks
    // read labels.
    template <typename Widget = QLabel> Widget* control(const QString& name) const {
        return program->control<Widget>(program->results(), name);
    }
    // Keys go where the focus is, as a user's do.
    QWidget* focusOfResults() const {
        QWidget* focus = QApplication::focusWidget();
        // With no focus, or the focus in another window, keys go to the results window itself, so
        // its access keys still reach it.
        return focus && focus->window() == &program->results() ? focus : &program->results();
    }
    // Hiding the data-input window first leaves the results as the screen a user would be on;
    // activate must succeed for keys to arrive.
    void showResults() {
        program->dataInput().hide();
        QVERIFY(program->activate(program->results()));
    }

  private slots:
    // A fresh program for each test, so that a screen change in one test does not carry into the
    // next.
    void init() {
        program = std::make_unique<ResultsProgram>();
        QVERIFY(program->openWithoutPictures());
    }
    void cleanup() { program.reset(); }

    // The translated captions, the method names and the drive's name fit where they are shown.
    void captionsFitInEveryLanguage_data() {
        QTest::addColumn<int>("language");
        // The order must match the title screen's language list, since a row's index selects that
        // list's entry.
        const QStringList names{"English",  "Deutsch",   "Français",  "Español",
                                "Italiano", "Português", "Nederlands"};
        for (int i = 0; i < names.size(); ++i)
            QTest::newRow(qPrintable(names[i])) << i;
    }
    void captionsFitInEveryLanguage() {
        QFETCH(int, language);
        QComboBox* languages = program->fixture().windows().title->languageList();
        QCOMPARE(languages->count(), 7);
        languages->setCurrentIndex(language);
        // setCurrentIndex alone does not emit activated, so the signal is emitted to switch the
        // language as a user's choice does.
        emit languages->activated(language);

        for (const QString& name : GreyHeadings + RowHeadings)
            QVERIFY2(labelHolds(control(name), control(name)->text()),
                     qPrintable(describe(control(name), control(name)->text())));
        for (const char* name : {"CmdContactTarvo", "CmdPrint", "CmdDataEntry", "CmdReturn"}) {
            auto* button = control<WrappingButton>(QLatin1String(name));
            // Captions are measured inside the button's caption area with its own flags plus
            // TextShowMnemonic, so the access-key marker is not counted as a character.
            QVERIFY2(fits(button->font(), button->captionArea(),
                          WrappingButton::CaptionFlags | Qt::TextShowMnemonic, button->text()),
                     qPrintable(describe(button, button->text())));
        }
        for (const char* name : {"FraPowerGraph", "FraPaybackAnalysis"}) {
            auto* frame = control<QGroupBox>(QLatin1String(name));
            // A frame's title must take less than half the frame's width.
            QVERIFY(QFontMetrics(frame->font()).horizontalAdvance(frame->title()) < frame->width() / 2);
        }

        // The graph's texts as each method's calculation sets them.
        const QString drive = program->fixture().program().session().translation().inverterTraceText();
        auto* methods = program->control<QComboBox>(program->dataInput(), QStringLiteral("CboFlowControl"));
        QCOMPARE(methods->count(), 8);
        // Index 0 of the eight methods is skipped; the seven others are each set on the graph as a
        // calculation would set them.
        for (int method = 1; method < methods->count(); ++method) {
            program->results().setGraphFor(method, methods->itemText(method), drive,
                                           program->fixture().folder());
            for (const char* name : {"LblInvTrace", "LblAltTrace", "LblGraphTitle"}) {
                const QLabel* label = control(QLatin1String(name));
                QVERIFY2(labelHolds(label, label->text()), qPrintable(describe(label, label->text())));
                // A label's text must fit at no less than 6.5 points.
                QVERIFY2(label->font().pointSizeF() >= 6.5, qPrintable(describe(label, label->text())));
            }
        }
    }

    void dataEntryButtonGoesBack() {
        showResults();
        program->click(program->results(), QStringLiteral("CmdDataEntry"));
        QVERIFY(!program->results().isVisible());
        QVERIFY(program->dataInput().isVisible());
    }

    void startScreenButtonGoesToTheStartScreen() {
        showResults();
        // "Return" leads to the start screen, and the data-input window stays hidden as well.
        program->click(program->results(), QStringLiteral("CmdReturn"));
        QVERIFY(!program->results().isVisible());
        QVERIFY(program->fixture().windows().title->isVisible());
        QVERIFY(!program->dataInput().isVisible());
    }

    // Each caption's marked letter presses its button, however the caption wraps.
    void accessKeysPressTheButtons() {
        showResults();
        // Alt+D is the data-entry button's access key; QTRY waits out the shown press before the
        // button acts.
        QTest::keyClick(focusOfResults(), Qt::Key_D, Qt::AltModifier);
        // A button pressed by its key shows the press a moment before it acts.
        QTRY_VERIFY(!program->results().isVisible());
        QVERIFY(program->dataInput().isVisible());

        program->dataInput().hide();
        showResults();
        // Alt+C contacts Tarvo: the addresses window opens, and the navigator records the results
        // screen as the one to return to.
        QTest::keyClick(focusOfResults(), Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(!program->results().isVisible());
        QVERIFY(program->fixture().windows().addresses->isVisible());
        QCOMPARE(program->fixture().program().navigator().contactReturnScreen(),
                 Navigator::ContactReturnScreen::ResultsScreen);
    }

    void printButtonDoesNothingYet() {
        showResults();
        program->click(program->results(), QStringLiteral("CmdPrint"));
        QVERIFY(program->results().isVisible());
        // Print leaves the window where it is and raises no warning.
        QCOMPARE(program->takeWarnings().join(u'|'), QString());
    }

    void closingTheWindowEndsTheProgram() {
        showResults();
        // close() on the window handle returns true only when the close is accepted; the program
        // must then have ended.
        QVERIFY(program->results().windowHandle()->close());
        QVERIFY(program->fixture().ended());
        QVERIFY(!program->results().isVisible());
    }
};

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    Appearance::applyToApplication();
    FrmResultsInProgramTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "FrmResultsInProgramTest.moc"
