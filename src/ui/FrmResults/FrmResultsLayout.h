#pragma once

#include "ui/common/Twips.h"

#include <QColor>

// The results screen's design in twips: left, top, width, height. Controls inside a frame are
// placed relative to that frame. Heights the design leaves open are chosen to hold the longest
// caption of the offered languages at the fonts below.
namespace FrmResultsLayout {

using Box = Twips::Box;

inline constexpr double ClientWidth = 11625;
inline constexpr double ClientHeight = 8685;

inline const QColor PaybackRed(255, 0, 0);

// Point sizes, all Arial.
inline constexpr double FramePoints = 8;
inline constexpr double ButtonPoints = 9;
inline constexpr double GraphTitlePoints = 10;
inline constexpr double LegendPoints = 8;
inline constexpr double SmallestLegendPoints = 6.5; // for a name too wide at the usual size
inline constexpr double HeadingPoints = 9;
inline constexpr double MoneyPoints = 11;
inline constexpr double PaybackPoints = 14;

// The window.
inline constexpr Box FraPowerGraph{120, 120, 9495, 5055};
inline constexpr Box CmdContactTarvo{9840, 120, 1455, 1095};
inline constexpr Box CmdPrint{9840, 1320, 1455, 1095};
inline constexpr Box CmdDataEntry{9720, 2640, 1815, 1335};
inline constexpr Box CmdReturn{9720, 4080, 1815, 1095};
inline constexpr Box FraPaybackAnalysis{120, 5280, 11415, 3255};

// The power graph: a white panel with the picture, its title over the picture's blank top,
// the legend at the right and the mascot below it.
inline constexpr Box Shape1{120, 360, 9255, 4575};
inline constexpr Box LblGraphTitle{240, 480, 8775, 255};
inline constexpr Box ImgPowerGraph{240, 600, 7095, 4335};
inline constexpr Box ShpInvTrace{7200, 960, 375, 375};
inline constexpr Box LblInvTrace{7605, 960, 1695, 975};
inline constexpr Box ShpAltTrace{7200, 2040, 375, 375};
inline constexpr Box LblAltTrace{7605, 2040, 1695, 1215};
inline constexpr Box Image2{7560, 3360, 1665, 1575};

// The payback analysis: a table of four rows under two column headings, and the two payback
// periods at the right.
namespace Payback {

inline constexpr Box LblDriveCol{3360, 480, 2385, 600};
inline constexpr Box LblAltMethodCol{5760, 480, 2640, 600};

inline constexpr Box LblDailyCost{360, 1200, 2880, 300};
inline constexpr Box LblYearlyCost{360, 1680, 2880, 300};
inline constexpr Box LblDailySaving{360, 2160, 2880, 300};
inline constexpr Box LblYearlySaving{360, 2640, 2880, 300};

inline constexpr Box lblDriveDailycostValue{3480, 1140, 2145, 360};
inline constexpr Box lblAltDailycostValue{5760, 1140, 2520, 360};
inline constexpr Box lblDriveYearlycostValue{3480, 1620, 2145, 360};
inline constexpr Box lblAltYearlycostValue{5760, 1620, 2520, 360};
inline constexpr Box LblDailySavingValue{3480, 2100, 4815, 360};
inline constexpr Box LblYearlySavingValue{3480, 2580, 4815, 360};

inline constexpr Box LblPaybackDays{8640, 360, 2655, 600};
inline constexpr Box LblPaybackDaysValue{8640, 1080, 2655, 600};
inline constexpr Box LblPaybackYears{8640, 1800, 2655, 600};
inline constexpr Box LblPaybackYearsValue{8640, 2520, 2655, 600};

// The grid: the column headings' box on top, then one row per figure; the column line
// between drive and method runs through the two cost rows only, the savings span both.
struct Line {
    double x1, y1, x2, y2;
};
inline constexpr double TableLeft = 240;
inline constexpr double FiguresLeft = 3345;
inline constexpr double ColumnSplit = 5745;
inline constexpr double TableRight = 8400;
inline constexpr double HeadingsTop = 465;
inline constexpr double RowsTop = 1080;
inline constexpr double RowPitch = 480;
inline constexpr double rowLine(int n) {
    return RowsTop + RowPitch * n;
}
inline constexpr Line Lines[10] = {
    {FiguresLeft, HeadingsTop, TableRight, HeadingsTop}, // Line1
    {TableLeft, rowLine(0), TableRight, rowLine(0)},     // Line2
    {TableLeft, rowLine(1), TableRight, rowLine(1)},     // Line3
    {TableLeft, rowLine(2), TableRight, rowLine(2)},     // Line4
    {TableLeft, rowLine(3), TableRight, rowLine(3)},     // Line5
    {TableLeft, rowLine(4), TableRight, rowLine(4)},     // Line6
    {TableLeft, rowLine(0), TableLeft, rowLine(4)},      // Line7
    {FiguresLeft, HeadingsTop, FiguresLeft, rowLine(4)}, // Line8
    {ColumnSplit, HeadingsTop, ColumnSplit, rowLine(2)}, // Line9
    {TableRight, HeadingsTop, TableRight, rowLine(4)},   // Line10
};

} // namespace Payback

} // namespace FrmResultsLayout
