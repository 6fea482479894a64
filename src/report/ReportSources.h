#pragma once

#include "core/ProjectRecord.h"
#include "core/SavingsResult.h"

#include <QString>

#include <array>

// What the report copies, as the three screens show it at the moment of printing (the windows
// fill these from their controls; voltrix-calc from a project and its own calculation). Parts
// that the report repeats unchanged are shared with the report's content.

// The captions of the data entry screen's labels and duty-cycle frame.
struct ReportDataEntryCaptions {
    QString projectNameCaption;     // LblProjectName
    QString projectEngineerCaption; // LblProjectEngineer
    QString projectDateCaption;     // LblProjectDate
    QString energyRateCaption;      // LblEnergyRate
    QString loadPowerCaption;       // LblLoadPower
    QString flowControlCaption;     // LblFlowControl
    QString operationCaption;       // LblOperation
    QString inverterCostCaption;    // LblInverterCost
    QString utilityRebateCaption;   // LblUtilityRebate
    QString dutyCycleCaption;       // FraApplicationDuty
    QString hoursCaption;           // LblHours
    QString flowCaption;            // LblFlow
    QString totalHoursCaption;      // LblTotalHours (on the report with one more trailing blank)

    bool operator==(const ReportDataEntryCaptions&) const = default;
};

// The payback analysis: the frame's caption, its headings and the eight figure texts.
struct ReportPaybackTexts {
    QString paybackCaption;         // FraPaybackAnalysis
    QString dailyCostCaption;       // LblDailyCost
    QString yearlyCostCaption;      // LblYearlyCost
    QString dailySavingCaption;     // LblDailySaving
    QString yearlySavingCaption;    // LblYearlySaving
    QString driveColumnCaption;     // LblDriveCol
    QString altMethodColumnCaption; // LblAltMethodCol
    QString paybackDaysCaption;     // LblPaybackDays
    QString paybackYearsCaption;    // LblPaybackYears
    QString driveDailyCost;         // lblDriveDailycostValue
    QString driveYearlyCost;        // lblDriveYearlycostValue
    QString altDailyCost;           // lblAltDailycostValue
    QString altYearlyCost;          // lblAltYearlycostValue
    QString dailySaving;            // LblDailySavingValue
    QString yearlySaving;           // LblYearlySavingValue
    QString paybackDays;            // LblPaybackDaysValue
    QString paybackYears;           // LblPaybackYearsValue

    // The eight figure texts as the results screen shows them.
    void setFigures(const SavingsTexts& texts) {
        driveDailyCost = texts.driveDailyCost;
        driveYearlyCost = texts.driveYearlyCost;
        altDailyCost = texts.altDailyCost;
        altYearlyCost = texts.altYearlyCost;
        dailySaving = texts.dailySaving;
        yearlySaving = texts.yearlySaving;
        paybackDays = texts.paybackDays;
        paybackYears = texts.paybackYears;
    }

    bool operator==(const ReportPaybackTexts&) const = default;
};

// The start screen.
struct ReportTitleSource {
    QString title; // FrmTitle.LblTitle
};

// The data entry screen: its captions and the texts of its fields.
struct ReportDataEntrySource : ReportDataEntryCaptions {
    QString projectName;                             // TxtProjectName
    QString projectEngineer;                         // TxtProjectEngineer
    QString projectDate;                             // TxtProjectDate
    QString currencySymbol;                          // LblCurrancySymbol0
    QString energyRate;                              // TxtEnergyRate
    QString loadPower;                               // TxtLoadPower
    QString powerSymbol;                             // LblPowerSymbol
    QString flowControl;                             // CboFlowControl, the selected entry's text
    QString operation;                               // TxtOperation
    QString inverterCost;                            // TxtInverterCost
    QString utilityRebate;                           // TxtUtilityRebate
    QString totalHours;                              // TxtTotalHours (a label)
    std::array<QString, HourEntryCount> hourEntries; // TxtHourEntry(i)
};

// The results screen's payback analysis, which the report repeats as it is.
using ReportResultsSource = ReportPaybackTexts;

// The control whose caption each caption of the report repeats, by its object name: on the
// data entry screen ("FrmDataInput") and on the results screen ("FrmResults").
namespace ReportCaptionControls {

template <typename Captions> struct Control {
    QString Captions::*caption;
    const char* name;
};

inline constexpr std::array<Control<ReportDataEntryCaptions>, 13> DataEntry{{
    {&ReportDataEntryCaptions::projectNameCaption, "LblProjectName"},
    {&ReportDataEntryCaptions::projectEngineerCaption, "LblProjectEngineer"},
    {&ReportDataEntryCaptions::projectDateCaption, "LblProjectDate"},
    {&ReportDataEntryCaptions::energyRateCaption, "LblEnergyRate"},
    {&ReportDataEntryCaptions::loadPowerCaption, "LblLoadPower"},
    {&ReportDataEntryCaptions::flowControlCaption, "LblFlowControl"},
    {&ReportDataEntryCaptions::operationCaption, "LblOperation"},
    {&ReportDataEntryCaptions::inverterCostCaption, "LblInverterCost"},
    {&ReportDataEntryCaptions::utilityRebateCaption, "LblUtilityRebate"},
    {&ReportDataEntryCaptions::dutyCycleCaption, "FraApplicationDuty"},
    {&ReportDataEntryCaptions::hoursCaption, "LblHours"},
    {&ReportDataEntryCaptions::flowCaption, "LblFlow"},
    {&ReportDataEntryCaptions::totalHoursCaption, "LblTotalHours"},
}};

inline constexpr std::array<Control<ReportPaybackTexts>, 9> Results{{
    {&ReportPaybackTexts::paybackCaption, "FraPaybackAnalysis"},
    {&ReportPaybackTexts::dailyCostCaption, "LblDailyCost"},
    {&ReportPaybackTexts::yearlyCostCaption, "LblYearlyCost"},
    {&ReportPaybackTexts::dailySavingCaption, "LblDailySaving"},
    {&ReportPaybackTexts::yearlySavingCaption, "LblYearlySaving"},
    {&ReportPaybackTexts::driveColumnCaption, "LblDriveCol"},
    {&ReportPaybackTexts::altMethodColumnCaption, "LblAltMethodCol"},
    {&ReportPaybackTexts::paybackDaysCaption, "LblPaybackDays"},
    {&ReportPaybackTexts::paybackYearsCaption, "LblPaybackYears"},
}};

} // namespace ReportCaptionControls
