#pragma once

#include "ui/common/Twips.h"

#include <QColor>

// The data entry screen's design in twips: left, top, width, height. Controls inside a frame
// are placed relative to that frame.
namespace FrmDataInputLayout {

using Box = Twips::Box;

inline constexpr double ClientWidth = 12360;
inline constexpr double ClientHeight = 9330;

// Heights the design leaves to the controls' defaults.
inline constexpr double TextBoxHeight = 315;
inline constexpr double LabelHeight = 255;

// Typing limits, in characters; the project date has none.
inline constexpr int NameTypingLimit = 60;
inline constexpr int EnergyRateTypingLimit = 5;
inline constexpr int LoadPowerTypingLimit = 4;
inline constexpr int OperationTypingLimit = 3;
inline constexpr int MoneyTypingLimit = 5; // inverter cost and rebate
inline constexpr int HourEntryTypingLimit = 4;

// Labels stand a little lower than their boxes, so that the texts share a baseline.
inline constexpr double LabelDrop = 45;

// The window.
inline constexpr Box FraProjectInfo{120, 120, 12135, 1575};
inline constexpr Box FraCostConsumption{120, 1800, 12135, 1815};
inline constexpr Box FraApplicationDuty{120, 3720, 10455, 5475};
inline constexpr Box CmdSave{10680, 3840, 1575, 1095};
inline constexpr Box CmdLoad{10680, 5040, 1575, 1095};
inline constexpr Box CmdCalculate{10680, 6480, 1575, 1095};
inline constexpr Box CmdReturn{10680, 8040, 1575, 975};

// Project information. The labels reach to their boxes; the widest caption of the offered
// languages ("Ingeniero del proyecto:") takes about half of that.
inline constexpr Box LblProjectName{120, 360 + LabelDrop, 2640, LabelHeight};
inline constexpr Box TxtProjectName{2880, 360, 7575, TextBoxHeight};
inline constexpr Box LblProjectEngineer{120, 720 + LabelDrop, 2640, LabelHeight};
inline constexpr Box TxtProjectEngineer{2880, 720, 7575, TextBoxHeight};
inline constexpr Box LblProjectDate{120, 1080 + LabelDrop, 2640, LabelHeight};
inline constexpr Box TxtProjectDate{2880, 1080, 1815, TextBoxHeight};
// The picture keeps its drawing's proportions (121 x 97) inside the frame's border.
inline constexpr Box Image1{10320, 120, 1650, 1323};

// Power costs and consumption: the left column ends at the white line, the right begins there.
inline constexpr double Line1X = 5040;
inline constexpr double Line1Top = 240;
inline constexpr double Line1Bottom = 1740;

inline constexpr Box LblPowerUnits{120, 360 + LabelDrop, 2880, LabelHeight};
inline constexpr Box CboPowerUnits{3120, 360, 855, TextBoxHeight};
inline constexpr Box LblCurrancyUnits{120, 720 + LabelDrop, 2880, LabelHeight};
inline constexpr Box CboCurrancyUnits{3120, 720, 855, TextBoxHeight};
inline constexpr Box LblEnergyRate{120, 1080 + LabelDrop, 2880, LabelHeight};
inline constexpr Box LblCurrancySymbol0{3120, 1110, 375, LabelHeight};
inline constexpr Box TxtEnergyRate{3600, 1080, 1335, TextBoxHeight};
inline constexpr Box LblLoadPower{120, 1440 + LabelDrop, 2880, LabelHeight};
inline constexpr Box TxtLoadPower{3120, 1440, 1095, TextBoxHeight};
inline constexpr Box LblPowerSymbol{4320, 1455, 615, LabelHeight};

inline constexpr Box LblFlowControl{5160, 310 + LabelDrop, 3240, LabelHeight};
inline constexpr Box CboFlowControl{8520, 310, 3495, TextBoxHeight};
inline constexpr Box LblOperation{5160, 700 + LabelDrop, 3960, LabelHeight};
inline constexpr Box TxtOperation{9240, 700, 2775, TextBoxHeight};
inline constexpr Box LblInverterCost{5160, 1080 + LabelDrop, 3480, LabelHeight};
inline constexpr Box LblCurrancySymbol1{8760, 1095, 375, LabelHeight};
inline constexpr Box TxtInverterCost{9240, 1080, 2775, TextBoxHeight};
inline constexpr Box LblUtilityRebate{5160, 1440 + LabelDrop, 3480, LabelHeight};
inline constexpr Box LblCurrancySymbol2{8760, 1455, 375, LabelHeight};
inline constexpr Box TxtUtilityRebate{9240, 1440, 2775, TextBoxHeight};

// Application duty cycle: one column per flow step, 840 apart; bars, flow labels and entries
// share the column's centre.
namespace Duty {

inline constexpr double ColumnPitch = 840;
inline constexpr double ColumnLeft = 1200; // flow label and entry of step 0
inline constexpr double ColumnWidth = 735;
inline constexpr double BarLeft = 1320; // bar of step 0
inline constexpr double BarWidth = 495;

inline constexpr Box flowValue(int step) {
    return {ColumnLeft + ColumnPitch * step, 4680, ColumnWidth, 255};
}
inline constexpr Box hourEntry(int step) {
    return {ColumnLeft + ColumnPitch * step, 5040, ColumnWidth, 315};
}
inline constexpr double barLeft(int step) {
    return BarLeft + ColumnPitch * step;
}

// The hours scale: "3" at 3960, up to "24" at 600, one label every 480.
inline constexpr int ScaleLabelCount = 8;
inline constexpr Box graphHours(int mark) {
    return {240, 3960 - 480.0 * mark, 495, 255};
}

// Grid line n (1..8) lies at 4560 - 480 n; line 0 is the flow axis, which starts further left.
inline constexpr int GridLineCount = 9;
inline constexpr double gridLineY(int line) {
    return 4560 - 480.0 * line;
}
inline constexpr double GridLeft = 720;
inline constexpr double AxisLeft = 240;
inline constexpr double GridRight = 10320;
inline constexpr double HoursAxisX = 840;
inline constexpr double HoursAxisTop = 600;
inline constexpr double HoursAxisBottom = 4680;

inline constexpr Box LblHours{120, 360, 975, 255};
inline constexpr Box LblFlow{120, 4680, 1095, 255};
inline constexpr Box LblHours2{120, 5040, 1095, 255};
inline constexpr Box LblTotalHours{3480, 360, 6015, 255};
inline constexpr Box TxtTotalHours{9600, 360, 735, 255};

inline const QColor FlowValueGrey(192, 192, 192);
inline const QColor FullDayGreen(128, 255, 128);

} // namespace Duty

} // namespace FrmDataInputLayout
