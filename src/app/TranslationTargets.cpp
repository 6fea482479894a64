/*
 * Maps each caption row of a translation to the window and widget that show its text. An entry's
 * position in the array is its row minus one, as the trailing numbers show. An empty widget name
 * stands for the window's own title, as in rows 9 and 10. Rows 21 and 29 also carry a second
 * widget name and its window, and in row 29 that window differs from the first.
 */
#include "app/TranslationTargets.h"

namespace TranslationTargets {

using W = Window;

// Inserting or removing an entry shifts every later row onto the wrong widget. If CaptionRows is
// larger than the 42 entries listed, the remaining elements are value-initialised; more entries
// than CaptionRows would not compile. Widget names must match the windows' object names exactly,
// spelling included (for example "LblCurrancyUnits" and "LblcontactTarvo"), since they are
// compared as they stand.
const std::array<Target, CaptionRows> Rows{{
    {W::Title, "LblTitle"},                                       // 1
    {W::Title, "LblSubtitle"},                                    // 2
    {W::Title, "CmdStartCalc"},                                   // 3
    {W::Title, "CmdExit"},                                        // 4
    {W::DataInput, "LblProjectName"},                             // 5
    {W::DataInput, "LblProjectEngineer"},                         // 6
    {W::DataInput, "LblProjectDate"},                             // 7
    {W::DataInput, "FraProjectInfo"},                             // 8
    {W::DataInput, ""},                                           // 9: the window's title
    {W::Title, ""},                                               // 10: the window's title
    {W::DataInput, "FraCostConsumption"},                         // 11
    {W::DataInput, "LblPowerUnits"},                              // 12
    {W::DataInput, "LblCurrancyUnits"},                           // 13
    {W::DataInput, "LblEnergyRate"},                              // 14
    {W::DataInput, "LblLoadPower"},                               // 15
    {W::DataInput, "LblFlowControl"},                             // 16
    {W::DataInput, "LblOperation"},                               // 17
    {W::DataInput, "LblInverterCost"},                            // 18
    {W::DataInput, "LblUtilityRebate"},                           // 19
    {W::DataInput, "FraApplicationDuty"},                         // 20
    {W::DataInput, "LblHours", "LblHours2", W::DataInput},        // 21
    {W::DataInput, "LblFlow"},                                    // 22
    {W::DataInput, "LblTotalHours"},                              // 23
    {W::DataInput, "CmdSave"},                                    // 24
    {W::DataInput, "CmdLoad"},                                    // 25
    {W::DataInput, "CmdCalculate"},                               // 26
    {W::DataInput, "CmdReturn"},                                  // 27
    {W::Results, "FraPowerGraph"},                                // 28
    {W::Title, "LblcontactTarvo", "CmdContactTarvo", W::Results}, // 29
    {W::Results, "CmdPrint"},                                     // 30
    {W::Results, "CmdDataEntry"},                                 // 31
    {W::Results, "CmdReturn"},                                    // 32
    {W::Results, "FraPaybackAnalysis"},                           // 33
    {W::Results, "LblDailyCost"},                                 // 34
    {W::Results, "LblYearlyCost"},                                // 35
    {W::Results, "LblDailySaving"},                               // 36
    {W::Results, "LblYearlySaving"},                              // 37
    {W::Results, "LblDriveCol"},                                  // 38
    {W::Results, "LblAltMethodCol"},                              // 39
    {W::Results, "LblPaybackDays"},                               // 40
    {W::Results, "LblPaybackYears"},                              // 41
    {W::Addresses, "CmdClose"},                                   // 42
}};

} // namespace TranslationTargets
