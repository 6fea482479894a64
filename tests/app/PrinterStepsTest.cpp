/*
 * Tests PrinterSteps with a printer class that logs every setter call as a named step, so a test
 * sees which settings were written and in what order. selectPrinter runs from table rows giving
 * the current printer, the dialog's name and the installed list, and the test checks how often the
 * list was asked for, the steps, and the printer left current. applyPageSettings is checked for
 * its step order, for leaving an unchanged paper source alone, and once on a real QPrinter.
 */
#include "app/PrinterSteps.h"
#include "common/RecordingDialogs.h"

#include <QTest>

namespace {

// A printer that notes what is done to it, in order.
class NotingPrinter {
  public:
    QString name;
    QPrinter::PaperSource source = QPrinter::Auto;
    // Setters append a fixed label here and getters add nothing, so the list holds only writes, in
    // call order.
    QStringList steps;

    QString printerName() const { return name; }
    // The call is logged even when the name does not change, so setting "Laser" over "Laser" still
    // shows as a step.
    void setPrinterName(const QString& printer) {
        steps << QStringLiteral("printer ") + printer;
        name = printer;
    }
    QPrinter::PaperSource paperSource() const { return source; }
    void setPaperSource(QPrinter::PaperSource paperSource) {
        steps << QStringLiteral("paper source");
        source = paperSource;
    }
    void setCopyCount(int) { steps << QStringLiteral("copies"); }
    void setPageOrientation(QPageLayout::Orientation) { steps << QStringLiteral("orientation"); }
    void setColorMode(QPrinter::ColorMode) { steps << QStringLiteral("colour mode"); }
    void setDuplex(QPrinter::DuplexMode) { steps << QStringLiteral("duplex"); }
    void setPageSize(const QPageSize&) { steps << QStringLiteral("paper size"); }
    void setResolution(int) { steps << QStringLiteral("resolution"); }
};

} // namespace

// The printer dialog's choice reaching the program's printer: which printer becomes current,
// and the page settings in their order.
class PrinterStepsTest : public QObject {
    Q_OBJECT

  private slots:
    void selectPrinter_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("dialogName");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<int>("listings");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("currentAfter");
        // The rows expect no listing only where the current name equals the dialog's name in
        // capitals: "LASER" against "Laser" skips the walk, while "Laser" against "Laser" walks
        // and sets the printer again.
        QTest::newRow("the exact name in capitals: no walk")
            << "LASER"
            << "Laser" << QStringList{"Inkjet", "LASER"} << 0 << QStringList() << "LASER";
        QTest::newRow("the same name in other letters: found again")
            << "Laser"
            << "Laser" << QStringList{"Inkjet", "Laser"} << 1 << QStringList{"printer Laser"} << "Laser";
        QTest::newRow("another printer")
            << "Laser"
            << "inkjet" << QStringList{"Inkjet", "Laser"} << 1 << QStringList{"printer Inkjet"} << "Inkjet";
        // Every case-insensitive match is set in list order, so both spellings are logged and
        // "LASER", the last one, stays current.
        QTest::newRow("two matches: the last stays current")
            << "Inkjet"
            << "laser" << QStringList{"Laser", "Inkjet", "LASER"} << 1
            << QStringList{"printer Laser", "printer LASER"} << "LASER";
        QTest::newRow("no match: the current printer stays")
            << "Inkjet"
            << "Plotter" << QStringList{"Inkjet", "Laser"} << 1 << QStringList() << "Inkjet";
        // Even an empty installed list is asked for once, and nothing is set.
        QTest::newRow("no printers installed") << ""
                                               << "Laser" << QStringList() << 1 << QStringList() << "";
    }
    void selectPrinter() {
        QFETCH(QString, current);
        QFETCH(QString, dialogName);
        QFETCH(QStringList, installed);
        QFETCH(int, listings);
        QFETCH(QStringList, steps);
        QFETCH(QString, currentAfter);
        RecordingDialogs dialogs;
        dialogs.printers = installed;
        NotingPrinter printer;
        printer.name = current;
        // The lambda goes through dialogs, so printerListings counts how often selectPrinter asked
        // for the installed printers.
        PrinterSteps::selectPrinter(printer, dialogName, [&dialogs] { return dialogs.installedPrinters(); });
        QCOMPARE(dialogs.printerListings, listings);
        QCOMPARE(printer.steps, steps);
        QCOMPARE(printer.name, currentAfter);
    }

    void applyPageSettings_data() {
        QTest::addColumn<int>("printerSource");
        QTest::addColumn<int>("chosenSource");
        QTest::addColumn<QStringList>("steps");
        // The steps around the paper source are fixed; the paper source step sits between them
        // only when the chosen source differs from the printer's.
        const QStringList before{"copies", "orientation", "colour mode", "duplex"};
        const QStringList after{"paper size", "resolution"};
        QTest::newRow("the same paper source: left alone")
            << int(QPrinter::Manual) << int(QPrinter::Manual) << before + after;
        QTest::newRow("another paper source: applied")
            << int(QPrinter::Auto) << int(QPrinter::Manual) << before + QStringList{"paper source"} + after;
    }
    void applyPageSettings() {
        QFETCH(int, printerSource);
        QFETCH(int, chosenSource);
        QFETCH(QStringList, steps);
        NotingPrinter printer;
        printer.source = QPrinter::PaperSource(printerSource);
        PrintDialogChoice choice;
        choice.paperSource = QPrinter::PaperSource(chosenSource);
        PrinterSteps::applyPageSettings(printer, choice);
        QCOMPARE(printer.steps, steps);
        // Either way the printer ends with the chosen source.
        QCOMPARE(int(printer.source), chosenSource);
    }

    // On the program's printer the settings land as chosen.
    void applyPageSettingsToAPrinter() {
        // The same call on a real QPrinter checks that each setting reads back through Qt's own
        // getters.
        QPrinter printer(QPrinter::HighResolution);
        PrintDialogChoice choice;
        choice.copies = 3;
        choice.orientation = QPageLayout::Landscape;
        choice.colourMode = QPrinter::GrayScale;
        choice.paperSource = QPrinter::Envelope;
        choice.paperSize = QPageSize(QPageSize::Letter);
        choice.resolution = 300;
        PrinterSteps::applyPageSettings(printer, choice);
        QCOMPARE(printer.copyCount(), 3);
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
        QCOMPARE(printer.colorMode(), QPrinter::GrayScale);
        QCOMPARE(printer.paperSource(), QPrinter::Envelope);
        // isEquivalentTo compares the page sizes by their dimensions, not by every property of the
        // QPageSize.
        QVERIFY(printer.pageLayout().pageSize().isEquivalentTo(choice.paperSize));
        QCOMPARE(printer.resolution(), 300);
    }
};

QTEST_MAIN(PrinterStepsTest)
#include "PrinterStepsTest.moc"
