/*
 * Drives a running program to its results screen through ResultsProgram, clicks "&Print Report",
 * and answers the printer dialog from choices queued on RecordingDialogs; with no choice queued,
 * the dialog counts as cancelled. Each test then compares the filled ReportContent with the
 * screens' own captions and figures, and a print to PDF is read back through PdfTools and
 * pdfimages. init opens a fresh program and cleanup drops it, so queued answers, warnings and
 * dialog starts never carry over, while one temporary folder holds every PDF of the run.
 */
#include "app/ReportPrinting.h"
#include "../report/PdfTools.h"
#include "../report/ReportSamples.h"
#include "../ui/FrmResults/ResultsProgram.h"
#include "data/AppDatabase.h"
#include "data/TableCursor.h"
#include "data/Translation.h"
#include "files/ProjectFileWriter.h"
#include "ui/FrmDataInput/FrmDataInput.h"
#include "ui/FrmPrint/FrmPrint.h"
#include "ui/FrmResults/FrmResults.h"
#include "ui/FrmTitle/FrmTitle.h"
#include "ui/common/Captions.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The pointer shapes a window took, in order.
class PointerLog : public QObject {
  public:
    // Filters the window's events for as long as the log lives; it only watches and never
    // consumes.
    explicit PointerLog(QWidget* window) : m_window(window) { window->installEventFilter(this); }
    QList<Qt::CursorShape> shapes;

  protected:
    // Reads the shape from the window when the change arrives and drops a repeat of the last one,
    // so Wait then Arrow logs as two entries however many events Qt sends.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt may announce one change more than once.
        if (watched == m_window && event->type() == QEvent::CursorChange &&
            (shapes.isEmpty() || shapes.last() != m_window->cursor().shape()))
            shapes << m_window->cursor().shape();
        return false;
    }

  private:
    QWidget* m_window;
};

// The choice of "Print to File (PDF)" in the printer dialog.
PrintDialogChoice toFile(const QString& path) {
    PrintDialogChoice choice;
    // Only the file name and A4 paper are set; every other field keeps PrintDialogChoice's
    // defaults.
    choice.outputFileName = path;
    choice.paperSize = QPageSize(QPageSize::A4);
    return choice;
}

// The images a PDF holds, by pdfimages: a page printed as a bitmap would be one.
int imageCount(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    // Returns -1 when pdfimages cannot start, runs past 30 seconds or exits with an error, so a
    // test expecting 0 fails instead of passing. With one image the output has three lines, giving
    // 3 - 2 = 1.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return -1;
    // Two heading lines, then one line per image.
    return int(QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts).size()) -
           2;
}

// A caption of the report and the screen's control it repeats, named here independently of the
// program's own table.
struct CaptionSource {
    // A pointer to member, so one table reads the same caption from any ReportContent through
    // report().*source.field.
    QString ReportContent::*field;
    // These are object names: the window is found by Windows::named, and the control is searched
    // among its children.
    const char* window;
    const char* control;
};

// Twenty-two captions. Total hours is checked on its own, since the report's caption carries a
// trailing blank that the screen's lacks.
const CaptionSource CaptionSources[] = {
    {&ReportContent::title, "FrmTitle", "LblTitle"},
    {&ReportContent::projectNameCaption, "FrmDataInput", "LblProjectName"},
    {&ReportContent::projectEngineerCaption, "FrmDataInput", "LblProjectEngineer"},
    {&ReportContent::projectDateCaption, "FrmDataInput", "LblProjectDate"},
    {&ReportContent::energyRateCaption, "FrmDataInput", "LblEnergyRate"},
    {&ReportContent::loadPowerCaption, "FrmDataInput", "LblLoadPower"},
    {&ReportContent::flowControlCaption, "FrmDataInput", "LblFlowControl"},
    {&ReportContent::operationCaption, "FrmDataInput", "LblOperation"},
    {&ReportContent::inverterCostCaption, "FrmDataInput", "LblInverterCost"},
    {&ReportContent::utilityRebateCaption, "FrmDataInput", "LblUtilityRebate"},
    {&ReportContent::dutyCycleCaption, "FrmDataInput", "FraApplicationDuty"},
    {&ReportContent::hoursCaption, "FrmDataInput", "LblHours"},
    {&ReportContent::flowCaption, "FrmDataInput", "LblFlow"},
    {&ReportContent::paybackCaption, "FrmResults", "FraPaybackAnalysis"},
    {&ReportContent::dailyCostCaption, "FrmResults", "LblDailyCost"},
    {&ReportContent::yearlyCostCaption, "FrmResults", "LblYearlyCost"},
    {&ReportContent::dailySavingCaption, "FrmResults", "LblDailySaving"},
    {&ReportContent::yearlySavingCaption, "FrmResults", "LblYearlySaving"},
    {&ReportContent::driveColumnCaption, "FrmResults", "LblDriveCol"},
    {&ReportContent::altMethodColumnCaption, "FrmResults", "LblAltMethodCol"},
    {&ReportContent::paybackDaysCaption, "FrmResults", "LblPaybackDays"},
    {&ReportContent::paybackYearsCaption, "FrmResults", "LblPaybackYears"},
};

} // namespace

// "&Print Report" clicked on the results screen of a running program: what the report takes
// from the screens, the printer dialog behind the seam, and how printing ends.
class ReportPrintingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ResultsProgram> program;
    // One folder serves the whole run; QTemporaryDir removes it, with the PDFs in it, when the
    // test object goes.
    QTemporaryDir folder;

    // These accessors read through program on each call, so they are valid only between init and
    // cleanup.
    RecordingDialogs& dialogs() { return program->fixture().dialogs(); }
    const Windows& windows() { return program->fixture().windows(); }
    const ReportContent& report() { return windows().print->report(); }
    ReportPrinting& printing() { return program->fixture().program().reportPrinting(); }

    QString captionOf(const char* window, const char* control) {
        QWidget* shown = windows().named(QLatin1String(window));
        // When the control is not found, the window's own caption is compared instead.
        QWidget* found = shown->findChild<QWidget*>(QLatin1String(control));
        return Captions::of(found ? found : shown);
    }

    // The kilowatt example (the outlet damper, rate "0,12", load 10, 24 hours at 50 %) with its
    // calculation shown.
    void calculateExample() {
        program->enterKilowattExample();
        STOP_IF_FAILED();
        program->calculate();
        QVERIFY(windows().results->isVisible());
    }

    void clickPrint() { program->click(*windows().results, QStringLiteral("CmdPrint")); }

    void printTo(const QString& pdf) {
        // The answer is queued before the click, because the dialog the click opens takes its
        // answer from that queue.
        dialogs().printAnswers << toFile(pdf);
        clickPrint();
    }

    // Picks a language on the start screen with the keyboard, as a user does.
    void pickLanguage(const QString& language) {
        FrmTitle* title = windows().title.get();
        QVERIFY(program->activate(*title));
        QComboBox* list = title->languageList();
        const int index = list->findText(language);
        QVERIFY(index >= 0);
        list->setFocus();
        // Keys are sent only after the list has taken focus.
        QTRY_VERIFY(list->hasFocus());
        // Arrow keys move from the current entry: going from 1 to 4, steps is 3 and Down is
        // pressed three times; a negative count presses Up as often.
        const int steps = index - list->currentIndex();
        for (int i = 0; i < std::abs(steps); ++i)
            QTest::keyClick(list, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(list->currentIndex(), index);
    }

    Translation translation(const QString& language) {
        // Expected texts come straight from the database's Translation_Table, not from the
        // screens, so a wrongly copied caption cannot match itself.
        const std::unique_ptr<AppDatabase> database = program->fixture().openDatabase();
        TableCursor table = database->openTable(QStringLiteral("Translation_Table"), true);
        return Translation::read(table, language);
    }

  private slots:
    void initTestCase() {
        // A fixed English (United States) default locale keeps number formatting alike on every
        // machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(folder.isValid());
    }
    void init() {
        program = std::make_unique<ResultsProgram>();
        QVERIFY(program->openWithoutPictures());
    }
    // Dropping the program after each test keeps one test's windows and recorded dialogs out of
    // the next.
    void cleanup() { program.reset(); }

    // Money fields are symbol, blank, value; the load is value, blank, unit; every caption and
    // figure is the screens' own.
    void composesTheScreensAsTheyStand_data() {
        QTest::addColumn<bool>("horsepower");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("load");
        QTest::addColumn<QString>("rateOnReport");
        QTest::addColumn<QString>("loadOnReport");
        QTest::newRow("$ 0.12") << false << "0.12"
                                << "10"
                                << "$ 0.12"
                                << "10 kW";
        // The rate prints as typed, comma included: "0,12" shows as "$ 0,12" even in the English
        // (United States) locale.
        QTest::newRow("100 Hp") << true << "0,12"
                                << "100"
                                << "$ 0,12"
                                << "100 Hp";
    }
    void composesTheScreensAsTheyStand() {
        QFETCH(bool, horsepower);
        QFETCH(QString, rate);
        QFETCH(QString, load);
        QFETCH(QString, rateOnReport);
        QFETCH(QString, loadOnReport);
        program->enterKilowattExample();
        STOP_IF_FAILED();
        program->typeInto(QStringLiteral("TxtProjectName"), QStringLiteral("Cooling Tower Fan 3"));
        if (horsepower) {
            auto* units = program->control<QComboBox>(program->dataInput(), QStringLiteral("CboPowerUnits"));
            units->setFocus();
            // One Down from the default units selects Hp, as the next check confirms.
            QTest::keyClick(units, Qt::Key_Down);
            QCOMPARE(units->currentText(), QStringLiteral("Hp"));
        }
        program->typeInto(QStringLiteral("TxtEnergyRate"), rate);
        program->typeInto(QStringLiteral("TxtLoadPower"), load);
        program->calculate();
        // Joining the warnings makes a failure show their texts.
        QCOMPARE(program->takeWarnings().join(u'|'), QString());
        QVERIFY(windows().results->isVisible());
        clickPrint();

        QCOMPARE(dialogs().printDialogStarts.size(), 1); // cancelled, but the page is filled
        QCOMPARE(report().energyRate, rateOnReport);
        QCOMPARE(report().loadPower, loadOnReport);
        QCOMPARE(report().projectName, QStringLiteral("Cooling Tower Fan 3"));
        QCOMPARE(report().flowControl, QStringLiteral("Fan - Outlet Damper"));
        QCOMPARE(report().operation, QStringLiteral("250"));
        QCOMPARE(report().inverterCost, QStringLiteral("$ 2000"));
        QCOMPARE(report().utilityRebate, QStringLiteral("$ 0")); // the calculation wrote "0"
        QCOMPARE(report().totalHours, QStringLiteral("24"));
        // The expected caption is the screen's caption plus one blank, which the report adds to
        // this caption only.
        QCOMPARE(report().totalHoursCaption, captionOf("FrmDataInput", "LblTotalHours") + u' ');
        for (const CaptionSource& source : CaptionSources)
            QCOMPARE(report().*source.field, captionOf(source.window, source.control));
        const QStringList figures = program->shownFigures();
        // The eight figures, in the results screen's order, are drive and alternative daily cost,
        // drive and alternative yearly cost, daily and yearly saving, and payback days and years.
        QCOMPARE(QStringList({report().driveDailyCost, report().altDailyCost, report().driveYearlyCost,
                              report().altYearlyCost, report().dailySaving, report().yearlySaving,
                              report().paybackDays, report().paybackYears}),
                 figures);
        // Only entry 5 holds the example's 24 hours and gets bar {720, 1935}; every other entry is
        // "0" with bar {2625, 30}.
        for (int i = 0; i < HourEntryCount; ++i) {
            QCOMPARE(report().hourEntries[i], QString(i == 5 ? "24" : "0"));
            const ReportBar bar = i == 5 ? ReportBar{720.0f, 1935.0f} : ReportBar{2625.0f, 30.0f};
            QCOMPARE(report().dutyBars[i], bar);
        }
    }

    // Error texts of the results screen print as they are shown.
    void copiesErrAndNotApplicable() {
        program->enterKilowattExample();
        STOP_IF_FAILED();
        // A rate of 10, a load of 250, 365 days and a rebate of 9999 make the results show both
        // ERR and N/A, which the QVERIFY2 confirms before printing.
        program->typeInto(QStringLiteral("TxtEnergyRate"), QStringLiteral("10"));
        program->typeInto(QStringLiteral("TxtLoadPower"), QStringLiteral("250"));
        program->typeInto(QStringLiteral("TxtOperation"), QStringLiteral("365"));
        program->typeInto(QStringLiteral("TxtUtilityRebate"), QStringLiteral("9999"));
        program->calculate();
        QVERIFY(windows().results->isVisible());
        const QStringList shown = program->shownFigures();
        QVERIFY2(shown.contains("ERR") && shown.contains("N/A"), qPrintable(shown.join(" | ")));

        const QString pdf = folder.filePath(QStringLiteral("errors.pdf"));
        printTo(pdf);
        QCOMPARE(QStringList({report().driveDailyCost, report().altDailyCost, report().driveYearlyCost,
                              report().altYearlyCost, report().dailySaving, report().yearlySaving,
                              report().paybackDays, report().paybackYears}),
                 shown);
        const QString text = PdfTools::text(pdf);
        // The PDF's text must hold as many ERR and as many N/A as the screen shows.
        QCOMPARE(text.count(QStringLiteral("ERR")), shown.count(QStringLiteral("ERR")));
        QCOMPARE(text.count(QStringLiteral("N/A")), shown.count(QStringLiteral("N/A")));
    }

    // The screens lead back to the results only through a calculation, which needs a method;
    // the window is shown here as it stands after the method was taken away.
    void printsTheBlankMethodAsItsBlanks() {
        calculateExample();
        STOP_IF_FAILED();
        // Back on the data screen, method 0 is chosen and the data screen hidden, so the results
        // screen is reached without a new calculation.
        program->click(*windows().results, QStringLiteral("CmdDataEntry"));
        QVERIFY(program->activate(program->dataInput()));
        program->chooseMethod(0);
        STOP_IF_FAILED();
        windows().dataInput->hide();
        QVERIFY(program->activate(*windows().results));
        clickPrint();
        // Five blanks are what the report holds for the blank method.
        QCOMPARE(report().flowControl, QStringLiteral("     "));
    }

    void printingTwiceGivesTheSameReport() {
        calculateExample();
        STOP_IF_FAILED();
        const QString first = folder.filePath(QStringLiteral("first.pdf"));
        const QString second = folder.filePath(QStringLiteral("second.pdf"));
        printTo(first);
        // The report is copied now, since the second print refills the same report.
        const ReportContent firstReport = report();
        printTo(second);
        QVERIFY(dialogs().warnings.isEmpty());
        QCOMPARE(report(), firstReport);
        QCOMPARE(PdfTools::text(second), PdfTools::text(first));
        // Besides the text, the images PdfTools renders from the two files must match.
        QCOMPARE(PdfTools::image(second, 50), PdfTools::image(first, 50));
    }

    // Every copied caption follows the language; the hour marks, flow marks and web address do
    // not, and neither do the figures.
    void aLanguageChangeBetweenPrintsChangesTheCaptions() {
        calculateExample();
        STOP_IF_FAILED();
        const QString english = folder.filePath(QStringLiteral("english.pdf"));
        printTo(english);
        const ReportContent before = report();

        // Return leads to the title screen; after the language change the calculation runs again,
        // so the results screen is refilled in German.
        program->click(*windows().results, QStringLiteral("CmdReturn"));
        pickLanguage(QStringLiteral("Deutsch"));
        STOP_IF_FAILED();
        program->click(*windows().title, QStringLiteral("CmdStartCalc"));
        QVERIFY(program->activate(program->dataInput()));
        program->calculate();
        QVERIFY(windows().results->isVisible());
        const QString german = folder.filePath(QStringLiteral("german.pdf"));
        printTo(german);
        const ReportContent after = report();

        const Translation englishTexts = translation(QStringLiteral("English"));
        const Translation germanTexts = translation(QStringLiteral("Deutsch"));
        for (const CaptionSource& source : CaptionSources) {
            const QString window = QLatin1String(source.window);
            const QString control = QLatin1String(source.control);
            // Each caption must equal the database's text for its window and control in the
            // language of its print.
            QCOMPARE(before.*source.field, englishTexts.caption(window, control));
            QCOMPARE(after.*source.field, germanTexts.caption(window, control));
        }
        // The method name follows the language too: it is the German list's entry 3 after the
        // change, and it differs from the English one before.
        QCOMPARE(after.flowControl, germanTexts.methodNames()[3]);
        QVERIFY(before.flowControl != after.flowControl);
        // Figures, hour entries and bars stay as they were.
        QCOMPARE(after.driveDailyCost, before.driveDailyCost);
        QCOMPARE(after.paybackYears, before.paybackYears);
        QCOMPARE(after.hourEntries, before.hourEntries);
        QCOMPARE(after.dutyBars, before.dutyBars);

        const QString englishText = PdfTools::text(english);
        const QString germanText = PdfTools::text(german);
        // The fixed texts appear unchanged in both PDFs.
        for (const QString& fixed : ReportSamples::fixedTexts()) {
            QVERIFY2(englishText.contains(fixed), qPrintable(fixed));
            QVERIFY2(germanText.contains(fixed), qPrintable(fixed));
        }
        // The German payback caption is looked for in the PDF itself, and the English one must be
        // gone from it.
        QVERIFY(germanText.contains(after.paybackCaption));
        QVERIFY(!germanText.contains(before.paybackCaption));
    }

    // The page leaves as one page of text: every caption and figure found, fonts embedded, no
    // picture of the page, small.
    void printsToAPdfFileThroughTheSeam_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "English";
        QTest::newRow("Deutsch") << "Deutsch";
    }
    void printsToAPdfFileThroughTheSeam() {
        QFETCH(QString, language);
        if (language != QStringLiteral("English")) {
            // For a language other than English, the data screen opened by init is hidden, the
            // language is picked on the title screen, and the calculation starts again from there.
            windows().dataInput->hide();
            pickLanguage(language);
            STOP_IF_FAILED();
            program->click(*windows().title, QStringLiteral("CmdStartCalc"));
            QVERIFY(program->activate(program->dataInput()));
        }
        calculateExample();
        STOP_IF_FAILED();
        const QString pdf = folder.filePath(language + QStringLiteral(".pdf"));
        // Removing any earlier file lets QFileInfo::exists prove that this print wrote it.
        QFile::remove(pdf);
        printTo(pdf);

        QVERIFY(dialogs().warnings.isEmpty());
        QCOMPARE(dialogs().printDialogStarts.size(), 1);
        // The first print starts from the system's default printer.
        QCOMPARE(dialogs().printDialogStarts[0].printerName, QPrinterInfo::defaultPrinterName());
        QVERIFY(QFileInfo::exists(pdf));
        QCOMPARE(PdfTools::info(pdf).value(QStringLiteral("Pages")), QStringLiteral("1"));
        QCOMPARE(PdfTools::info(pdf).value(QStringLiteral("Title")), report().title);
        // The file must be under 1024 * 1024 bytes, that is 1 MiB, and hold no images.
        QVERIFY(QFileInfo(pdf).size() < 1024 * 1024);
        QCOMPARE(imageCount(pdf), 0);
        const QList<PdfTools::FontEntry> fonts = PdfTools::fonts(pdf);
        QVERIFY(!fonts.isEmpty());
        for (const PdfTools::FontEntry& font : fonts)
            QVERIFY2(font.embedded, qPrintable(font.name));
        const QString text = PdfTools::text(pdf);
        QCOMPARE(report().paybackCaption,
                 translation(language).caption(u"FrmResults", u"FraPaybackAnalysis"));
        // Each expected text is compared after simplified(), which trims it and turns every run of
        // whitespace into one space.
        for (const QString& shown : ReportSamples::printedTexts(report()) + ReportSamples::fixedTexts())
            QVERIFY2(text.contains(shown.simplified()), qPrintable(shown + QStringLiteral(" is missing")));
    }

    void cancelPrintsNothingAndSaysNothing() {
        calculateExample();
        STOP_IF_FAILED();
        // The log starts after the calculation, so any cursor change it sees comes from the print.
        PointerLog pointer(windows().results.get());
        clickPrint();
        QCOMPARE(dialogs().printDialogStarts.size(), 1);
        QVERIFY(dialogs().warnings.isEmpty());
        QVERIFY(pointer.shapes.isEmpty()); // nothing was printed
        QVERIFY(windows().results->isVisible());
        // Filled before the dialog showed.
        QCOMPARE(report().driveDailyCost, program->shownFigures().first());
    }

    // One warning titled with the application's title, the pointer back to normal, and the
    // program's printer still usable.
    void aFailingPrintWarnsOnceAndRestoresThePointer() {
        calculateExample();
        STOP_IF_FAILED();
        PointerLog pointer(windows().results.get());
        // A file inside a folder that does not exist cannot be written, which makes the print
        // fail.
        const QString unwritable = folder.filePath(QStringLiteral("no such folder/report.pdf"));
        printTo(unwritable);

        QCOMPARE(dialogs().warnings.size(), 1);
        QCOMPARE(dialogs().warnings[0].title, ApplicationTitle);
        QCOMPARE(dialogs().warnings[0].text, QStringLiteral("The report could not be printed: ") +
                                                 unwritable + QStringLiteral(" cannot be written."));
        // Exactly Wait then Arrow: the waiting pointer is set for the print and put back once the
        // print fails.
        QCOMPARE(pointer.shapes, QList<Qt::CursorShape>({Qt::WaitCursor, Qt::ArrowCursor}));
        QCOMPARE(windows().results->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(!QFileInfo::exists(unwritable));

        // A print to a writable file on the same program adds no warning and gives one page, so
        // the failure left the printer usable.
        const QString writable = folder.filePath(QStringLiteral("after failure.pdf"));
        printTo(writable);
        QCOMPARE(dialogs().warnings.size(), 1);
        QCOMPARE(PdfTools::info(writable).value(QStringLiteral("Pages")), QStringLiteral("1"));
    }

    // Without a printer and without a file there is nowhere to print: said once, and the next
    // print to a file works.
    void withoutAPrinterOnlyAFileCanBeChosen() {
        // Runs only where no printer is installed.
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            QSKIP("a printer is installed here");
        calculateExample();
        STOP_IF_FAILED();
        // An empty choice names neither a printer nor a file, so there is nowhere to print.
        dialogs().printAnswers << PrintDialogChoice();
        clickPrint();
        QCOMPARE(
            program->takeWarnings(),
            QStringList{QStringLiteral("The report could not be printed: there is no printer to print on; "
                                       "choose a PDF file instead.")});
        const QString pdf = folder.filePath(QStringLiteral("instead.pdf"));
        printTo(pdf);
        QCOMPARE(program->takeWarnings(), QStringList());
        QVERIFY(QFileInfo::exists(pdf));
    }

    // A loaded hour text can be too large for a bar; the print ends with the warning before the
    // dialog, and the page keeps the last report.
    void anOverflowingBarEndsThePrintWithAWarning() {
        calculateExample();
        STOP_IF_FAILED();
        clickPrint();
        const ReportContent earlier = report();

        ProjectRecord record = program->dataInput().projectRecord();
        // Entry 5 becomes "1" followed by 37 zeros, that is 10^38; loading and calculating it give
        // no warning, and only the print stops on it.
        record.hourEntries[5] = QStringLiteral("1") + QString(37, u'0');
        const QString project = folder.filePath(QStringLiteral("overflow.VLX"));
        ProjectFileWriter().save(project, record);
        program->click(*windows().results, QStringLiteral("CmdDataEntry"));
        QVERIFY(program->activate(program->dataInput()));
        // The file dialog's answer is queued before "CmdLoad" is clicked, so the load opens the
        // file just saved.
        dialogs().openAnswers << project;
        program->click(program->dataInput(), QStringLiteral("CmdLoad"));
        program->calculate();
        QVERIFY(windows().results->isVisible());
        QCOMPARE(program->takeWarnings(), QStringList());

        clickPrint();
        QCOMPARE(program->takeWarnings(),
                 QStringList{QStringLiteral("The report could not be printed: Overflow")});
        QCOMPARE(dialogs().printDialogStarts.size(), 1); // only the first print's
        // The page still holds the report of the first print.
        QCOMPARE(report(), earlier);
    }

    // The program's one printer keeps the choice, and the next dialog starts from it.
    void theNextPrintStartsFromTheLastChoice() {
        calculateExample();
        STOP_IF_FAILED();
        PrintDialogChoice choice = toFile(folder.filePath(QStringLiteral("letter.pdf")));
        choice.paperSize = QPageSize(QPageSize::Letter);
        choice.orientation = QPageLayout::Landscape;
        choice.copies = 2;
        choice.paperSource = QPrinter::Manual;
        choice.colourMode = QPrinter::GrayScale;
        choice.resolution = 600;
        dialogs().printAnswers << choice;
        clickPrint();
        QVERIFY(dialogs().warnings.isEmpty());
        // The program keeps its printer after the print, so the chosen settings can be read back
        // from it.
        const QPrinter* printer = printing().printer();
        QVERIFY(printer);
        QCOMPARE(printer->copyCount(), 2);
        QCOMPARE(printer->pageLayout().orientation(), QPageLayout::Landscape);
        QCOMPARE(printer->colorMode(), QPrinter::GrayScale);
        QCOMPARE(printer->resolution(), 600);
        QVERIFY(printer->pageLayout().pageSize().isEquivalentTo(QPageSize(QPageSize::Letter)));
        // The page fits the landscape paper's height, so it was scaled down, still one page.
        QCOMPARE(PdfTools::info(choice.outputFileName).value(QStringLiteral("Pages")), QStringLiteral("1"));

        clickPrint();
        QCOMPARE(dialogs().printDialogStarts.size(), 2);
        const PrintDialogStart& second = dialogs().printDialogStarts[1];
        // The second dialog starts from the first choice's file name, paper size and paper source.
        QCOMPARE(second.outputFileName, choice.outputFileName);
        QVERIFY(second.paperSize.isEquivalentTo(QPageSize(QPageSize::Letter)));
        QCOMPARE(second.paperSource, QPrinter::Manual);
    }

    // The installed printers are asked for only when the dialog's name is not the current
    // printer's device name exactly.
    void theInstalledPrintersAreWalkedOnlyWhenTheNamesDiffer() {
        calculateExample();
        STOP_IF_FAILED();
        // Only "Office" is listed as installed.
        dialogs().printers = {QStringLiteral("Office")};
        clickPrint(); // cancelled: the dialog shows the current printer's device name
        // value(0) gives an empty start instead of reading out of range when no dialog was
        // recorded.
        const QString current = dialogs().printDialogStarts.value(0).printerName;
        // The walk is skipped only when the current name equals the dialog's name in capitals, so
        // a current name with small letters can never skip it.
        if (current != current.toUpper())
            QSKIP("the system's default printer has a name in small letters; it never matches exactly");
        PrintDialogChoice same = toFile(folder.filePath(QStringLiteral("same.pdf")));
        // The dialog returns the current name itself, already in capitals, so no listing is
        // expected.
        same.printerName = current;
        dialogs().printAnswers << same;
        clickPrint();
        QCOMPARE(dialogs().printerListings, 0);

        PrintDialogChoice other = toFile(folder.filePath(QStringLiteral("other.pdf")));
        // "office" differs from the current name, so the installed list is asked for once; it
        // matches "Office" without regard to case, and no warning follows.
        other.printerName = QStringLiteral("office");
        dialogs().printAnswers << other;
        clickPrint();
        QCOMPARE(dialogs().printerListings, 1);
        QVERIFY(dialogs().warnings.isEmpty());
    }
};

QTEST_MAIN(ReportPrintingTest)
#include "ReportPrintingTest.moc"
