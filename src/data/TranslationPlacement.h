#pragma once

#include <array>

// What each translation row means: rows 1 to 42 are captions, each shown by one control of a
// window (rows 21 and 29 by two), named by the window's and the control's object names; an
// empty control name stands for the window's own title. Rows 43 to 49 are the seven method
// names of the flow-control list, row 50 the name of the drive's curve.
namespace TranslationPlacement {

struct Caption {
    int row;
    const char* window;
    const char* control;
};

inline constexpr int CaptionRowCount = 42;
inline constexpr int FirstMethodRow = 43;
inline constexpr int InverterTraceRow = 50;

inline constexpr std::array<Caption, 44> Captions{{
    {1, "FrmTitle", "LblTitle"},
    {2, "FrmTitle", "LblSubtitle"},
    {3, "FrmTitle", "CmdStartCalc"},
    {4, "FrmTitle", "CmdExit"},
    {5, "FrmDataInput", "LblProjectName"},
    {6, "FrmDataInput", "LblProjectEngineer"},
    {7, "FrmDataInput", "LblProjectDate"},
    {8, "FrmDataInput", "FraProjectInfo"},
    {9, "FrmDataInput", ""},
    {10, "FrmTitle", ""},
    {11, "FrmDataInput", "FraCostConsumption"},
    {12, "FrmDataInput", "LblPowerUnits"},
    {13, "FrmDataInput", "LblCurrancyUnits"},
    {14, "FrmDataInput", "LblEnergyRate"},
    {15, "FrmDataInput", "LblLoadPower"},
    {16, "FrmDataInput", "LblFlowControl"},
    {17, "FrmDataInput", "LblOperation"},
    {18, "FrmDataInput", "LblInverterCost"},
    {19, "FrmDataInput", "LblUtilityRebate"},
    {20, "FrmDataInput", "FraApplicationDuty"},
    {21, "FrmDataInput", "LblHours"},
    {21, "FrmDataInput", "LblHours2"},
    {22, "FrmDataInput", "LblFlow"},
    {23, "FrmDataInput", "LblTotalHours"},
    {24, "FrmDataInput", "CmdSave"},
    {25, "FrmDataInput", "CmdLoad"},
    {26, "FrmDataInput", "CmdCalculate"},
    {27, "FrmDataInput", "CmdReturn"},
    {28, "FrmResults", "FraPowerGraph"},
    {29, "FrmTitle", "LblcontactTarvo"},
    {29, "FrmResults", "CmdContactTarvo"},
    {30, "FrmResults", "CmdPrint"},
    {31, "FrmResults", "CmdDataEntry"},
    {32, "FrmResults", "CmdReturn"},
    {33, "FrmResults", "FraPaybackAnalysis"},
    {34, "FrmResults", "LblDailyCost"},
    {35, "FrmResults", "LblYearlyCost"},
    {36, "FrmResults", "LblDailySaving"},
    {37, "FrmResults", "LblYearlySaving"},
    {38, "FrmResults", "LblDriveCol"},
    {39, "FrmResults", "LblAltMethodCol"},
    {40, "FrmResults", "LblPaybackDays"},
    {41, "FrmResults", "LblPaybackYears"},
    {42, "FrmTarvoAddresses", "CmdClose"},
}};

} // namespace TranslationPlacement
