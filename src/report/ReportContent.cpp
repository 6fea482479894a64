/*
 * Builds the printed report's content from three screen sources. Assigning through the base-class
 * slices copies the captions and payback texts whole. Each value is then copied or joined with its
 * unit, and each hour text gets a bar from reportBarFor. A bar that cannot be computed ends
 * compose with no report.
 */
#include "report/ReportContent.h"

namespace {

// Joins with one blank; for example, a currency symbol and "0.12" give the symbol, a blank, then
// "0.12".
QString joined(const QString& first, const QString& second) {
    return first + u' ' + second;
}

} // namespace

std::optional<ReportContent> ReportContent::compose(const ReportTitleSource& title,
                                                    const ReportDataEntrySource& dataEntry,
                                                    const ReportResultsSource& results,
                                                    QString* errorString) {
    ReportContent report;
    report.title = title.title;
    // Assigns only the ReportDataEntryCaptions part. It must come before the caption change below,
    // which it would otherwise overwrite.
    static_cast<ReportDataEntryCaptions&>(report) = dataEntry;
    // The blank keeps the right-aligned caption off the total beside it.
    report.totalHoursCaption += u' ';
    static_cast<ReportPaybackTexts&>(report) = results;

    report.projectName = dataEntry.projectName;
    report.projectEngineer = dataEntry.projectEngineer;
    report.projectDate = dataEntry.projectDate;
    report.energyRate = joined(dataEntry.currencySymbol, dataEntry.energyRate);
    // The power unit follows the load, where currency symbols lead.
    report.loadPower = joined(dataEntry.loadPower, dataEntry.powerSymbol);
    report.flowControl = dataEntry.flowControl;
    report.operation = dataEntry.operation;
    report.inverterCost = joined(dataEntry.currencySymbol, dataEntry.inverterCost);
    report.utilityRebate = joined(dataEntry.currencySymbol, dataEntry.utilityRebate);
    report.totalHours = dataEntry.totalHours;

    for (int i = 0; i < HourEntryCount; ++i) {
        report.hourEntries[i] = dataEntry.hourEntries[i];
        // The bar follows the report's own hour text, whatever it holds.
        const std::optional<ReportBar> bar = reportBarFor(report.hourEntries[i]);
        if (!bar) {
            // errorString may be null; the caller then learns only that no report was given.
            if (errorString)
                *errorString = QStringLiteral("Overflow");
            return std::nullopt;
        }
        report.dutyBars[i] = *bar;
    }
    return report;
}
