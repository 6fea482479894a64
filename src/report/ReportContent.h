#pragma once

#include "core/ProjectRecord.h"
#include "core/ReportBar.h"
#include "report/ReportSources.h"

#include <QString>

#include <array>
#include <optional>

// Everything the printed report shows beyond its fixed marks, web address and pictures: one
// field per report control, named after it in the comment. The captions of the project block
// and the duty-cycle chart and the whole payback analysis carry the names of the screens'
// controls they repeat.
struct ReportContent : ReportDataEntryCaptions, ReportPaybackTexts {
    QString title; // LblTitle

    // The project block's values.
    QString projectName;     // TxtProjectName
    QString projectEngineer; // TxtProjectEngineer
    QString projectDate;     // TxtProjectDate
    QString energyRate;      // TxtEnergyRate: symbol, blank, rate
    QString loadPower;       // TxtLoadPower: power, blank, unit
    QString flowControl;     // TxtFlowControl: the method as listed
    QString operation;       // TxtOperation
    QString inverterCost;    // TxtInverterCost: symbol, blank, cost
    QString utilityRebate;   // TxtUtilityRebate: symbol, blank, rebate

    // The duty-cycle chart's values.
    QString totalHours;                              // TxtTotalHours
    std::array<QString, HourEntryCount> hourEntries; // TxtHourEntry(i)
    std::array<ReportBar, HourEntryCount> dutyBars;  // ShpDutyBar(i)

    bool operator==(const ReportContent&) const = default;

    // The report as the three screens show it: captions and figures copied as they are, the
    // money fields led by the currency symbol and a blank, the load followed by a blank and
    // its unit, a blank after the total's caption, and a bar for every hour text. No report
    // is given when a bar's height overflows; `errorString` then says why.
    static std::optional<ReportContent> compose(const ReportTitleSource& title,
                                                const ReportDataEntrySource& dataEntry,
                                                const ReportResultsSource& results,
                                                QString* errorString = nullptr);
};
