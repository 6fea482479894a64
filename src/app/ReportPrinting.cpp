#include "app/ReportPrinting.h"

#include "app/BusyPointer.h"
#include "app/FillReport.h"
#include "app/PrinterSteps.h"
#include "app/Windows.h"
#include "report/ReportPainter.h"
#include "report/ReportPlacement.h"
#include "ui/common/UserDialogs.h"

#include <QDir>
#include <QPainter>
#include <QPicture>
#include <QPrinter>

namespace {

PrintDialogStart dialogStart(const QPrinter& printer, const QPageSize& paperSize) {
    PrintDialogStart start;
    start.printerName = printer.printerName();
    if (printer.outputFormat() == QPrinter::PdfFormat)
        start.outputFileName = printer.outputFileName();
    start.paperSize = paperSize;
    start.paperSource = printer.paperSource();
    return start;
}

QString refusal(const QPrinter& printer) {
    if (!printer.outputFileName().isEmpty())
        return QStringLiteral("%1 cannot be written.")
            .arg(QDir::toNativeSeparators(printer.outputFileName()));
    return QStringLiteral("the printer \"%1\" did not accept the report.").arg(printer.printerName());
}

} // namespace

ReportPrinting::ReportPrinting(const Windows& windows, UserDialogs& dialogs)
    : m_windows(windows), m_dialogs(dialogs) {}

ReportPrinting::~ReportPrinting() = default;

// Made at the first print, from the system's default printer; it never follows the default
// afterwards.
QPrinter& ReportPrinting::currentPrinter() {
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void ReportPrinting::print() {
    QPrinter& printer = currentPrinter();
    const QPageSize paperSize = printer.pageLayout().pageSize();
    // Filled before the dialog shows, so even a cancelled print leaves the page up to date.
    QString error;
    if (!FillReport(m_windows, &error)) {
        reportFailure(error);
        return;
    }
    const std::optional<PrintDialogChoice> choice =
        m_dialogs.printDialog(m_windows.results.get(), dialogStart(printer, paperSize));
    if (!choice)
        return;

    PrinterSteps::selectPrinter(printer, choice->printerName,
                                [this] { return m_dialogs.installedPrinters(); });
    // A PDF file chosen instead of a printer; an empty name returns to the printer.
    printer.setOutputFileName(choice->outputFileName);
    PrinterSteps::applyPageSettings(printer, *choice);
    const QString failure = printPage(printer);
    if (!failure.isEmpty())
        reportFailure(failure);
}

// The report page recorded and replayed, so that text stays text on the printer: centred across
// the printable width at the top margin, scaled down only when the paper is too small.
QString ReportPrinting::printPage(QPrinter& printer) {
    const QPicture page = m_windows.print->page();
    const BusyPointer busy(m_windows.results.get());
    // A PDF printer without a file cannot start, and would stay unusable for the run after trying.
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty())
        return QStringLiteral("there is no printer to print on; choose a PDF file instead.");
    // The job's name in the print queue, and the title of a PDF file.
    printer.setDocName(m_windows.print->report().title);
    printer.setCreator(QStringLiteral("Voltrix"));
    QPainter painter;
    if (!painter.begin(&printer))
        return refusal(printer);
    ReportPainter::replay(
        painter, page,
        ReportPlacement::transform(QRectF(0, 0, printer.width(), printer.height()), printer.resolution()));
    if (!painter.end())
        return refusal(printer);
    return {};
}

void ReportPrinting::reportFailure(const QString& reason) {
    m_dialogs.warning(m_windows.results.get(), ApplicationTitle, FailurePrefix + reason);
}
