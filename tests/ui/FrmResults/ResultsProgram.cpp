/*
 * Drives one copy of the program through its ProgramFixture as a user would, for the
 * results-screen tests. open() or openWithoutPictures() must succeed first: both start the fixture
 * and reach the data entry screen through the start screen's button, and open() also runs the
 * external picture tool on the fixture's folder in between. The other helpers then find the
 * screens' controls by name through control(), which ends the run on a missing name. With those
 * controls they type values, choose a method with the keyboard, press buttons and read back the
 * shown figures and the warnings the fixture's dialogs recorded.
 */
#include "ResultsProgram.h"

#include "common/FieldTyping.h"
#include "ui/FrmDataInput/FrmDataInput.h"
#include "ui/FrmResults/FrmResults.h"
#include "ui/FrmTitle/FrmTitle.h"
#include "ui/common/PictureBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

// Waits at most 60000 ms for the tool. A timeout, a crash or a nonzero exit code all count as
// failure; the failure text is the tool's standard error followed by QProcess's error string.
QString drawPowerGraphs(const QString& programFolder, int* exitCode) {
    QProcess tool;
    tool.start(QStringLiteral(VOLTRIX_POWERGRAPHS_TOOL), {programFolder});
    const bool finished = tool.waitForFinished(60000);
    // A run that did not finish or did not exit normally reports -1, so only a normal exit with
    // code 0 gives 0 and an empty result.
    const int code = finished && tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    if (exitCode)
        *exitCode = code;
    return code == 0 ? QString() : QString::fromUtf8(tool.readAllStandardError()) + tool.errorString();
}

ResultsProgram::ResultsProgram(const QString& extraSql)
    : m_fixture(std::make_unique<ProgramFixture>(extraSql)) {}

// The tool works on the folder of the started fixture, so it runs only after start() succeeds. Its
// failure text goes out as a Qt warning, and the data entry screen is then not opened.
bool ResultsProgram::open() {
    if (!m_fixture->start())
        return false;
    const QString failure = drawPowerGraphs(m_fixture->folder());
    if (!failure.isEmpty()) {
        qWarning("%s", qPrintable(failure));
        return false;
    }
    return openDataEntry();
}

bool ResultsProgram::openWithoutPictures() {
    return m_fixture->start() && openDataEntry();
}

// The start screen must be the active window before its button is clicked. Afterwards the data
// entry screen must be shown and active, so that the later typing and keys reach it.
bool ResultsProgram::openDataEntry() {
    FrmTitle* title = m_fixture->windows().title.get();
    if (!activate(*title))
        return false;
    click(*title, QStringLiteral("CmdStartCalc"));
    return dataInput().isVisible() && activate(dataInput());
}

FrmDataInput& ResultsProgram::dataInput() const {
    return *m_fixture->windows().dataInput.get();
}

FrmResults& ResultsProgram::results() const {
    return *m_fixture->windows().results.get();
}

PictureBox* ResultsProgram::graphPicture() const {
    return control<PictureBox>(results(), QStringLiteral("ImgPowerGraph"));
}

QString ResultsProgram::resultsText(const QString& labelName) const {
    return control<QLabel>(results(), labelName)->text();
}

// Each name goes through resultsText, so a label missing from the results screen ends the run
// rather than leaving a gap in the list.
QStringList ResultsProgram::shownFigures() const {
    QStringList texts;
    for (const char* name : {"lblDriveDailycostValue", "lblAltDailycostValue", "lblDriveYearlycostValue",
                             "lblAltYearlycostValue", "LblDailySavingValue", "LblYearlySavingValue",
                             "LblPaybackDaysValue", "LblPaybackYearsValue"})
        texts << resultsText(QLatin1String(name));
    return texts;
}

void ResultsProgram::typeInto(const QString& fieldName, const QString& text) {
    typeOver(control<QLineEdit>(dataInput(), fieldName), text);
}

// The method list is reached by clicking the load power field and pressing Tab, so the QVERIFY
// fails when the tab order leads elsewhere. The key count is the index difference: from index 1 to
// index 4 is three Down presses, and from 6 to 4 is two Up presses. A failed check returns only
// from this function, so callers end their test with STOP_IF_FAILED.
void ResultsProgram::chooseMethod(int index) {
    auto* load = control<QLineEdit>(dataInput(), QStringLiteral("TxtLoadPower"));
    QTest::mouseClick(load, Qt::LeftButton);
    QTest::keyClick(load, Qt::Key_Tab);
    auto* methods = control<QComboBox>(dataInput(), QStringLiteral("CboFlowControl"));
    QVERIFY(methods->hasFocus());
    const int steps = index - methods->currentIndex();
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::keyClick(methods, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(methods->currentIndex(), index);
}

// The unit and currency are checked first, so that the typed numbers are kilowatts and dollars.
// The rate uses a decimal comma, and the rebate field is cleared with empty text.
void ResultsProgram::enterKilowattExample(int method) {
    QCOMPARE(dataInput().powerUnitsText(), QStringLiteral("kW"));
    QCOMPARE(dataInput().currencyText(), QStringLiteral("$"));
    typeInto(QStringLiteral("TxtEnergyRate"), QStringLiteral("0,12"));
    typeInto(QStringLiteral("TxtLoadPower"), QStringLiteral("10"));
    chooseMethod(method);
    typeInto(QStringLiteral("TxtOperation"), QStringLiteral("250"));
    typeInto(QStringLiteral("TxtInverterCost"), QStringLiteral("2000"));
    typeInto(QStringLiteral("TxtUtilityRebate"), QString());
    typeInto(QStringLiteral("TxtHourEntry_5"), QStringLiteral("24"));
}

void ResultsProgram::click(const QWidget& window, const QString& buttonName) {
    QTest::mouseClick(control<QPushButton>(window, buttonName), Qt::LeftButton);
}

void ResultsProgram::calculate() {
    click(dataInput(), QStringLiteral("CmdCalculate"));
}

// Showing the window alone does not make it receive the keyboard; the result is false when it is
// not active within QTest's wait.
bool ResultsProgram::activate(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

// The recorded warnings are emptied after they are copied, so each call returns only those raised
// since the previous call.
QStringList ResultsProgram::takeWarnings() {
    QStringList texts;
    for (const RecordingDialogs::Warning& warning : m_fixture->dialogs().warnings)
        texts << warning.text;
    m_fixture->dialogs().warnings.clear();
    return texts;
}

QString ResultsProgram::pictureFolder() const {
    return m_fixture->folder() + QStringLiteral("/art work");
}
