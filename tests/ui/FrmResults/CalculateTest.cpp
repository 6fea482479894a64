/*
 * Runs "&Calculate Saving" on the data entry screen through a ResultsProgram fixture and checks
 * what the results screen shows afterwards. It covers the figures, the graph picture, its title
 * and legend, and the warnings. Each test starts from a new program under the US locale. It enters
 * data with real keys, calculates, and then moves between the windows through their buttons. The
 * tests check that a failed check leaves the previous figures in place, that the graph follows the
 * chosen method, and that the texts follow the language and the regional settings.
 */
#include "ResultsProgram.h"
#include "ui/FrmDataInput/FrmDataInput.h"
#include "ui/FrmResults/FrmResults.h"
#include "ui/FrmTarvoAddresses/FrmTarvoAddresses.h"
#include "ui/FrmTitle/FrmTitle.h"
#include "ui/common/Appearance.h"
#include "ui/common/PictureBox.h"
#include "ui/common/UserDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace {

// The eight figures shown before any calculation has succeeded. The last two are wider than the
// other six.
const QStringList Placeholders{"#####", "#####", "#####",      "#####",
                               "#####", "#####", "##########", "##########"};

QString focusName() {
    // Empty when no widget of the application has focus.
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

} // namespace

// "&Calculate Saving" on the data entry screen, seen on the results screen.
class CalculateTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ResultsProgram> program;

    QString rebateText() const {
        return program->control<QLineEdit>(program->dataInput(), QStringLiteral("TxtUtilityRebate"))->text();
    }
    QString methodText() const {
        return program->control<QComboBox>(program->dataInput(), QStringLiteral("CboFlowControl"))
            ->currentText();
    }
    void backToDataEntry() {
        program->click(program->results(), QStringLiteral("CmdDataEntry"));
        QVERIFY(!program->results().isVisible());
        // The data entry window must become active again before keys can be sent to it.
        QVERIFY(program->activate(program->dataInput()));
    }
    // The picture, title and legend of the method at list index `method`.
    void verifyGraphOf(int method) {
        // The picture file is chosen by the method's list index, so method 4 reads "Power Graph
        // 4.jpg" from the picture folder.
        QCOMPARE(program->graphPicture()->picturePath(),
                 program->pictureFolder() + QStringLiteral("/Power Graph %1.jpg").arg(method));
        QVERIFY(program->graphPicture()->hasPicture());
        const QString method_ = methodText();
        // The title joins the inverter trace text to the current method name with " vrs ", so it
        // is built from the translation in use rather than from fixed English.
        QCOMPARE(program->resultsText(QStringLiteral("LblGraphTitle")),
                 program->fixture().program().session().translation().inverterTraceText() +
                     QStringLiteral(" vrs ") + method_);
        QCOMPARE(program->resultsText(QStringLiteral("LblInvTrace")),
                 program->fixture().program().session().translation().inverterTraceText());
        QCOMPARE(program->resultsText(QStringLiteral("LblAltTrace")), method_);
    }

  private slots:
    void init() {
        // Reset before every test, so the German locale of a data row cannot carry over into the
        // next test.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        program = std::make_unique<ResultsProgram>();
        QVERIFY(program->open());
    }
    void cleanup() { program.reset(); }

    // Entered with real keys; the money and payback texts follow the regional settings.
    void kilowattExampleShowsItsFigures_data() {
        QTest::addColumn<QLocale>("regional");
        QTest::addColumn<QStringList>("figures");
        QTest::newRow("United States") << QLocale(QLocale::English, QLocale::UnitedStates)
                                       << QStringList{"$ 5.76",  "$ 21.60",    "$ 1,440.00", "$ 5,400.00",
                                                      "$ 15.84", "$ 3,960.00", "126",        "0.51"};
        QTest::newRow("Germany") << QLocale(QLocale::German, QLocale::Germany)
                                 << QStringList{"$ 5,76",  "$ 21,60",    "$ 1.440,00", "$ 5.400,00",
                                                "$ 15,84", "$ 3.960,00", "126",        "0,51"};
    }
    void kilowattExampleShowsItsFigures() {
        QFETCH(QLocale, regional);
        QFETCH(QStringList, figures);
        QLocale::setDefault(regional);
        program->enterKilowattExample();
        // Entry failures are reported inside the helper, so the test stops here rather than
        // calculating on a half-filled screen.
        STOP_IF_FAILED();
        program->calculate();

        QCOMPARE(program->takeWarnings().join(u'|'), QString());
        QVERIFY(program->results().isVisible());
        QVERIFY(!program->dataInput().isVisible());
        QCOMPARE(program->shownFigures(), figures);
        const SavingsTexts forReport = program->results().figures();
        // The texts kept for the report are the shown ones: the drive's daily cost, the yearly
        // saving and the payback.
        QCOMPARE(forReport.driveDailyCost, figures[0]);
        QCOMPARE(forReport.yearlySaving, figures[5]);
        QCOMPARE(forReport.paybackYears, figures[7]);
        // The example leaves the rebate field in a state that the calculation shows as "0".
        QCOMPARE(rebateText(), QStringLiteral("0"));
        QCOMPARE(methodText(), QStringLiteral("Fan - Outlet Damper"));
        verifyGraphOf(4);
        QCOMPARE(program->resultsText(QStringLiteral("LblGraphTitle")),
                 QStringLiteral("Tarvo Inverter vrs Fan - Outlet Damper"));
    }

    void freshProjectReportsOnlyTheEnergyRate() {
        program->calculate();
        // The warnings are read from the fixture's dialogs to check the title as well as the text.
        const QList<RecordingDialogs::Warning> warnings = program->fixture().dialogs().warnings;
        QCOMPARE(warnings.size(), 1);
        // With nothing entered, only the energy rate check is reported. It runs first and stops
        // the calculation.
        QCOMPARE(warnings[0].text, QStringLiteral("! Energy Rate (Cost) = 0"));
        QCOMPARE(warnings[0].title, ApplicationTitle);
        // The failed check puts focus on the field it names.
        QCOMPARE(focusName(), QStringLiteral("TxtEnergyRate"));
        QCOMPARE(rebateText(), QStringLiteral("0"));
        QVERIFY(!program->results().isVisible());
        QVERIFY(program->dataInput().isVisible());
        // No calculation has succeeded yet, so the results still show the placeholders.
        QCOMPARE(program->shownFigures(), Placeholders);
    }

    // The checks stop the calculation, but the graph still follows the method chosen.
    void failedCheckAfterSuccessKeepsTheFigures() {
        program->enterKilowattExample();
        STOP_IF_FAILED();
        program->calculate();
        const QStringList earlier = program->shownFigures();
        QCOMPARE(earlier[0], QStringLiteral("$ 5.76"));
        backToDataEntry();
        STOP_IF_FAILED();

        program->chooseMethod(6);
        STOP_IF_FAILED();
        // Setting hour 5 to zero leaves the example's hours short of 24, so the total check fails.
        program->typeInto(QStringLiteral("TxtHourEntry_5"), QStringLiteral("0"));
        program->calculate();

        QCOMPARE(program->takeWarnings().join(u'|'), QString("! Total Hours:  <> 24"));
        // A failed total check puts focus on the first hour entry.
        QCOMPARE(focusName(), QStringLiteral("TxtHourEntry_0"));
        QVERIFY(!program->results().isVisible());
        QVERIFY(program->dataInput().isVisible());
        // The figures from the earlier successful calculation remain on the results screen.
        QCOMPARE(program->shownFigures(), earlier);
        verifyGraphOf(6);
    }

    void anotherMethodChangesPictureTitleAndLegend() {
        program->enterKilowattExample(4);
        STOP_IF_FAILED();
        program->calculate();
        verifyGraphOf(4);
        STOP_IF_FAILED();
        backToDataEntry();
        STOP_IF_FAILED();

        program->chooseMethod(6);
        STOP_IF_FAILED();
        program->calculate();
        QCOMPARE(program->takeWarnings().join(u'|'), QString());
        QVERIFY(program->results().isVisible());
        QCOMPARE(methodText(), QStringLiteral("Pump - Throttling"));
        verifyGraphOf(6);
        // The pump drive's curve now: 22 % and 82 % at flow 50 %.
        QCOMPARE(program->resultsText(QStringLiteral("lblDriveDailycostValue")), QStringLiteral("$ 6.34"));
        QCOMPARE(program->resultsText(QStringLiteral("lblAltDailycostValue")), QStringLiteral("$ 23.62"));
    }

    void contactDirectoryReturnsHere() {
        program->enterKilowattExample();
        STOP_IF_FAILED();
        program->calculate();
        const QStringList shown = program->shownFigures();
        QVERIFY(program->activate(program->results()));

        program->click(program->results(), QStringLiteral("CmdContactTarvo"));
        FrmTarvoAddresses& addresses = *program->fixture().windows().addresses.get();
        QVERIFY(addresses.isVisible());
        QVERIFY(!program->results().isVisible());
        // The address window must become active before its button can be clicked.
        QVERIFY(program->activate(addresses));
        program->click(addresses, QStringLiteral("CmdClose"));

        QVERIFY(!addresses.isVisible());
        QVERIFY(program->results().isVisible());
        // Closing the addresses goes back to the results and leaves the title window hidden.
        QVERIFY(!program->fixture().windows().title->isVisible());
        QCOMPARE(program->shownFigures(), shown);
        verifyGraphOf(4);
    }

    // The title and legend take the language's names with the next calculation.
    void graphSpeaksTheChosenLanguage() {
        program->click(program->dataInput(), QStringLiteral("CmdReturn"));
        FrmTitle& title = *program->fixture().windows().title.get();
        QVERIFY(program->activate(title));
        QComboBox* languages = title.languageList();
        languages->setFocus();
        QTRY_VERIFY(languages->hasFocus());
        // English comes first in the list and Deutsch second, so one Down key from English selects
        // Deutsch.
        QTest::keyClick(languages, Qt::Key_Down); // English, then Deutsch
        QCOMPARE(languages->currentText(), QStringLiteral("Deutsch"));
        program->click(title, QStringLiteral("CmdStartCalc"));
        QVERIFY(program->activate(program->dataInput()));

        program->calculate();
        // The empty project is calculated once to show that the warning also uses the chosen
        // language.
        QCOMPARE(program->takeWarnings().join(u'|'), QString("! Strompreis = 0"));
        program->enterKilowattExample();
        STOP_IF_FAILED();
        program->calculate();
        QCOMPARE(program->takeWarnings().join(u'|'), QString());
        QCOMPARE(program->resultsText(QStringLiteral("LblGraphTitle")),
                 QStringLiteral("Tarvo-Umrichter vrs Lüfter - Drosselklappe"));
        QCOMPARE(program->resultsText(QStringLiteral("LblAltTrace")),
                 QStringLiteral("Lüfter - Drosselklappe"));
        QCOMPARE(program->resultsText(QStringLiteral("LblInvTrace")), QStringLiteral("Tarvo-Umrichter"));
    }

    // A picture that cannot be shown leaves the graph empty, never the previous method's.
    void unreadablePictureShowsTheResultsWithoutOne_data() {
        QTest::addColumn<QByteArray>("pictureContents"); // empty: no file at all
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not a picture") << QByteArray("this is no JPEG");
    }
    void unreadablePictureShowsTheResultsWithoutOne() {
        QFETCH(QByteArray, pictureContents);
        const QString picture = program->pictureFolder() + QStringLiteral("/Power Graph 4.jpg");
        // Picture 4 is removed in both rows. The "not a picture" row then writes text under the
        // same name.
        QVERIFY(QFile::remove(picture));
        if (!pictureContents.isEmpty()) {
            QFile damaged(picture);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write(pictureContents);
        }
        // Method 6 still has its picture, so the first calculation shows a graph that the next one
        // must clear.
        program->enterKilowattExample(6);
        STOP_IF_FAILED();
        program->calculate();
        QVERIFY(program->graphPicture()->hasPicture());
        backToDataEntry();
        STOP_IF_FAILED();

        program->chooseMethod(4);
        STOP_IF_FAILED();
        program->calculate();
        QCOMPARE(program->takeWarnings().join(u'|'), QString());
        QVERIFY(program->results().isVisible());
        // The figures are still calculated and shown without the picture.
        QCOMPARE(program->resultsText(QStringLiteral("lblDriveDailycostValue")), QStringLiteral("$ 5.76"));
        QVERIFY(!program->graphPicture()->hasPicture());
        // The path is cleared as well, so the graph keeps nothing of method 6.
        QVERIFY(program->graphPicture()->picturePath().isEmpty());
        QCOMPARE(program->resultsText(QStringLiteral("LblAltTrace")), QStringLiteral("Fan - Outlet Damper"));
    }
};

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The application appearance is set up before any test creates a window, which is why this
    // main is written out instead of using QTEST_MAIN.
    Appearance::applyToApplication();
    CalculateTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "CalculateTest.moc"
