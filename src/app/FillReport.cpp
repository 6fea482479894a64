/*
 * Composes the whole report from the three screens' sources and hands it to the print page only on
 * success; otherwise it returns false, leaving the page unchanged.
 */
#include "app/FillReport.h"

#include "app/Windows.h"
#include "report/ReportContent.h"

bool FillReport(const Windows& windows, QString* errorString) {
    const std::optional<ReportContent> report =
        ReportContent::compose(windows.title->reportSource(), windows.dataInput->reportSource(),
                               windows.results->reportSource(), errorString);
    if (!report)
        return false;
    windows.print->showReport(*report);
    return true;
}
