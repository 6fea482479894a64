#pragma once

#include "core/MakerWebAddress.h"
#include "core/ProjectRecord.h"
#include "core/ReportBar.h"
#include "report/ReportContent.h"

#include <QString>

#include <array>
#include <span>

// The printed report's design in twips (1/1440 inch): left, top, width, height. Controls inside
// a frame are placed relative to the frame's top-left corner. Every text is bold unless said.
namespace ReportLayout {

struct Box {
    double left;
    double top;
    double width;
    double height;
};

struct Rgb {
    int red;
    int green;
    int blue;
};

inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb RuleGrey{128, 128, 128};
inline constexpr Rgb FrameGrey{128, 128, 128};
inline constexpr Rgb TarvoBlue{0, 85, 163};
inline constexpr Rgb Navy{0, 0, 128};
inline constexpr Rgb PaybackRed{192, 0, 0};
inline constexpr Rgb BarOrange{255, 128, 0};

inline constexpr const char* Arial = "Arial";
inline constexpr const char* ArialUnicode = "Arial Unicode MS";

struct Font {
    const char* family;
    double points;
    bool bold = true;
};

enum class Align { Left, Centre, Right };

// A label shows its text from the top and wraps it at word breaks; a text box (white, boxed)
// shows one line in the middle of its height.
struct TextStyle {
    Font font;
    Align align = Align::Left;
    bool boxed = false;       // a thin single-line border
    bool whiteGround = false; // painted white rather than showing what lies beneath
    Rgb colour = Black;
    bool textBox = false;
};

// A text control: its text comes from the report's content or is fixed.
struct Label {
    const char* name;
    Box box;
    TextStyle style;
    QString ReportContent::*text = nullptr;
    const char* fixedText = nullptr;
};

struct Line {
    const char* name;
    double x1;
    double y1;
    double x2;
    double y2;
};

// A frame draws its border with the caption set into the top edge; no caption, no gap.
struct Frame {
    const char* name;
    Box box;
    Font captionFont;
    QString ReportContent::*caption = nullptr;
};

struct Picture {
    const char* name;
    Box box;
    const char* resource;
};

// The page: the design's client area. Lblwebaddress lies below it (its top is 11040), so the
// printed page reaches down to the web address's lower edge, or the address would be lost.
inline constexpr double PageWidth = 11310;
inline constexpr double PageHeight = 11010;
inline constexpr double PrintedHeight = 11415;

// Lines and borders are one pixel of the screen the design was made on.
inline constexpr double LineWidth = 15;

// ---- Top level of the page.

inline constexpr std::array Pictures{
    Picture{"ImgMascot", {0, 0, 3300, 1605}, ":/art/mascot.svg"},
    Picture{"ImgTarvoLogo", {4320, 0, 2970, 1320}, ":/art/tarvo_logo.svg"},
    Picture{"Imghandsworld", {8400, -180, 2550, 1770}, ":/art/hands_world.svg"},
};

inline constexpr Label LblTitle{
    "LblTitle", {120, 1560, 11055, 375}, {{ArialUnicode, 15.75}}, &ReportContent::title};
inline constexpr Label Lblwebaddress{"Lblwebaddress",
                                     {120, 11040, 10935, 375},
                                     {.font = {Arial, 15.75}, .align = Align::Centre, .colour = TarvoBlue},
                                     nullptr,
                                     MakerWebAddress};

inline constexpr Frame FraDatainput{"FraDatainput", {120, 1920, 11055, 2055}, {Arial, 8.25}};
inline constexpr Frame FraApplicationDuty{
    "FraApplicationDuty", {840, 4080, 9375, 3555}, {Arial, 12}, &ReportContent::dutyCycleCaption};
inline constexpr Frame FraPaybackAnalysis{
    "FraPaybackAnalysis", {120, 7680, 10935, 3255}, {ArialUnicode, 18}, &ReportContent::paybackCaption};

// ---- The project block (FraDatainput): captions unboxed, values boxed.

inline constexpr Font ProjectFont{Arial, 8.25};
inline constexpr TextStyle ProjectCaption{ProjectFont};
inline constexpr TextStyle ProjectValueLeft{.font = ProjectFont, .boxed = true};
inline constexpr TextStyle ProjectValueCentred{.font = ProjectFont, .align = Align::Centre, .boxed = true};
inline constexpr TextStyle ProjectMethodValue{.font = {Arial, 6.75}, .align = Align::Centre, .boxed = true};

inline constexpr std::array ProjectLabels{
    Label{"LblProjectName", {120, 240, 2535, 255}, ProjectCaption, &ReportContent::projectNameCaption},
    Label{"TxtProjectName", {2760, 240, 8175, 255}, ProjectValueLeft, &ReportContent::projectName},
    Label{
        "LblProjectEngineer", {120, 480, 2535, 255}, ProjectCaption, &ReportContent::projectEngineerCaption},
    Label{"TxtProjectEngineer", {2760, 480, 8175, 255}, ProjectValueLeft, &ReportContent::projectEngineer},
    Label{"LblProjectDate", {120, 720, 2535, 255}, ProjectCaption, &ReportContent::projectDateCaption},
    Label{"TxtProjectDate", {2760, 720, 1815, 255}, ProjectValueCentred, &ReportContent::projectDate},
    Label{"LblEnergyRate", {120, 1200, 3135, 255}, ProjectCaption, &ReportContent::energyRateCaption},
    Label{"TxtEnergyRate", {3240, 1200, 1215, 255}, ProjectValueCentred, &ReportContent::energyRate},
    Label{"LblLoadPower", {120, 1440, 3135, 255}, ProjectCaption, &ReportContent::loadPowerCaption},
    Label{"TxtLoadPower", {3240, 1440, 1215, 255}, ProjectValueCentred, &ReportContent::loadPower},
    Label{"LblOperation", {120, 1680, 3135, 255}, ProjectCaption, &ReportContent::operationCaption},
    Label{"TxtOperation", {3240, 1680, 1215, 255}, ProjectValueCentred, &ReportContent::operation},
    Label{"LblFlowControl", {4680, 1200, 3255, 255}, ProjectCaption, &ReportContent::flowControlCaption},
    Label{"TxtFlowControl", {8040, 1200, 2895, 255}, ProjectMethodValue, &ReportContent::flowControl},
    Label{"LblInverterCost", {4680, 1440, 3255, 255}, ProjectCaption, &ReportContent::inverterCostCaption},
    Label{"TxtInverterCost", {8040, 1440, 2895, 255}, ProjectValueCentred, &ReportContent::inverterCost},
    Label{"LblUtilityRebate", {4680, 1680, 3255, 255}, ProjectCaption, &ReportContent::utilityRebateCaption},
    Label{"TxtUtilityRebate", {8040, 1680, 2895, 255}, ProjectValueCentred, &ReportContent::utilityRebate},
};

// Grey rules.
inline constexpr std::array ProjectRules{
    Line{"Line11", 0, 1080, 10920, 1080},
    Line{"Line12", 4560, 1080, 4560, 2040},
};

// ---- The duty-cycle chart (FraApplicationDuty). Column i (flow 10·i %) lies at 1200 + 720·i.

inline constexpr double ColumnLeft = 1200;
inline constexpr double ColumnPitch = 720;
inline constexpr double ColumnWidth = 615;
inline constexpr double BarOffset = 120; // from the column's left edge
inline constexpr double BarWidth = 375;

inline constexpr Font ChartFont{Arial, 8.25};

inline constexpr std::array ChartLabels{
    Label{"LblHours",
          {120, 240, 735, 255},
          {.font = {ArialUnicode, 8.25}, .align = Align::Centre},
          &ReportContent::hoursCaption},
    Label{"LblTotalHours",
          {4800, 360, 3255, 255},
          {.font = {Arial, 12}, .align = Align::Right},
          &ReportContent::totalHoursCaption},
    Label{"TxtTotalHours",
          {8160, 360, 735, 255},
          {.font = {Arial, 9.75}, .align = Align::Centre, .boxed = true, .whiteGround = true},
          &ReportContent::totalHours},
    Label{"LblFlow",
          {120, 3120, 1095, 255},
          {.font = ChartFont, .align = Align::Centre},
          &ReportContent::flowCaption},
};

// The fixed hour marks beside the upright axis (LblGraphHours 1, 3, 5, 7), level with the
// grid lines of 6, 12, 18 and 24 hours.
inline constexpr TextStyle HourMarkStyle{.font = {Arial, 12}, .align = Align::Centre};
inline constexpr std::array HourMarks{
    Label{"LblGraphHours(1)", {240, 2040, 495, 255}, HourMarkStyle, nullptr, "6"},
    Label{"LblGraphHours(3)", {240, 1560, 495, 255}, HourMarkStyle, nullptr, "12"},
    Label{"LblGraphHours(5)", {240, 1080, 495, 255}, HourMarkStyle, nullptr, "18"},
    Label{"LblGraphHours(7)", {240, 600, 495, 255}, HourMarkStyle, nullptr, "24"},
};

inline constexpr std::array<const char*, HourEntryCount> FlowMarkTexts{
    "0%", "10%", "20%", "30%", "40%", "50%", "60%", "70%", "80%", "90%", "100%"};

// LblFlowValue(i): the fixed flow marks under the hour boxes.
constexpr Label flowMark(int i) {
    return {"LblFlowValue",
            {ColumnLeft + ColumnPitch * i, 3120, ColumnWidth, 255},
            {.font = ChartFont, .align = Align::Centre, .boxed = true},
            nullptr,
            FlowMarkTexts[i]};
}

// TxtHourEntry(i): the hours at flow step i.
inline constexpr TextStyle HourEntryStyle{.font = ChartFont, .align = Align::Centre, .textBox = true};
constexpr Box hourEntry(int i) {
    return {ColumnLeft + ColumnPitch * i, 2760, ColumnWidth, 315};
}

// ShpDutyBar(i): its top and height come with the content.
constexpr Box dutyBar(int i, const ReportBar& bar) {
    return {ColumnLeft + ColumnPitch * i + BarOffset, bar.top, BarWidth, bar.height};
}

// The base line, four grid lines (6, 12, 18, 24 hours) and the upright axis, in black.
inline constexpr std::array ChartLines{
    Line{"LinGraphHoz0", 9240, 2640, 240, 2640}, Line{"LinGraphHoz1", 720, 2160, 9240, 2160},
    Line{"LinGraphHoz2", 720, 1680, 9240, 1680}, Line{"LinGraphHoz3", 720, 1200, 9240, 1200},
    Line{"LinGraphHoz4", 720, 720, 9240, 720},   Line{"LinGraphVert0", 840, 2640, 840, 600},
};

// ---- The payback analysis (FraPaybackAnalysis).

inline constexpr TextStyle PaybackHeading{.font = {Arial, 11.25}, .align = Align::Centre};
inline constexpr TextStyle PaybackPeriodHeading{.font = {Arial, 9.75}, .align = Align::Centre};
inline constexpr TextStyle MoneyValue{.font = {Arial, 11.25}, .align = Align::Centre, .colour = Navy};
inline constexpr TextStyle PaybackValue{.font = {Arial, 11.25}, .align = Align::Centre, .colour = PaybackRed};

inline constexpr std::array PaybackLabels{
    Label{"LblDriveCol", {3360, 480, 2175, 615}, PaybackHeading, &ReportContent::driveColumnCaption},
    Label{"LblAltMethodCol", {5760, 480, 2535, 615}, PaybackHeading, &ReportContent::altMethodColumnCaption},
    Label{"LblDailyCost", {360, 1200, 2895, 375}, PaybackHeading, &ReportContent::dailyCostCaption},
    Label{"LblYearlyCost", {360, 1680, 2895, 375}, PaybackHeading, &ReportContent::yearlyCostCaption},
    Label{"LblDailySaving", {360, 2160, 2895, 375}, PaybackHeading, &ReportContent::dailySavingCaption},
    Label{"LblYearlySaving", {360, 2640, 2895, 375}, PaybackHeading, &ReportContent::yearlySavingCaption},
    Label{"lblDriveDailycostValue", {3480, 1140, 2055, 375}, MoneyValue, &ReportContent::driveDailyCost},
    Label{"lblAltDailycostValue", {5760, 1140, 2535, 375}, MoneyValue, &ReportContent::altDailyCost},
    Label{"lblDriveYearlycostValue", {3480, 1620, 2055, 375}, MoneyValue, &ReportContent::driveYearlyCost},
    Label{"lblAltYearlycostValue", {5760, 1620, 2535, 375}, MoneyValue, &ReportContent::altYearlyCost},
    Label{"LblDailySavingValue", {3480, 2100, 4815, 375}, MoneyValue, &ReportContent::dailySaving},
    Label{"LblYearlySavingValue", {3480, 2580, 4815, 375}, MoneyValue, &ReportContent::yearlySaving},
    Label{"LblPaybackDays", {8520, 360, 2295, 855}, PaybackPeriodHeading, &ReportContent::paybackDaysCaption},
    Label{"LblPaybackDaysValue", {8640, 1200, 2055, 495}, PaybackValue, &ReportContent::paybackDays},
    Label{"LblPaybackYears",
          {8520, 1800, 2295, 855},
          PaybackPeriodHeading,
          &ReportContent::paybackYearsCaption},
    Label{"LblPaybackYearsValue", {8640, 2640, 2055, 495}, PaybackValue, &ReportContent::paybackYears},
};

// The black ruling of the table; the line between the columns stops above the saving rows,
// which span both columns.
inline constexpr std::array PaybackLines{
    Line{"Line8", 3360, 480, 8400, 480},  Line{"Line9", 240, 1080, 8400, 1080},
    Line{"Line2", 240, 1560, 8400, 1560}, Line{"Line3", 240, 2040, 8400, 2040},
    Line{"Line5", 240, 2520, 8400, 2520}, Line{"Line4", 240, 3000, 8400, 3000},
    Line{"Line10", 240, 1080, 240, 3000}, Line{"Line6", 3360, 480, 3360, 3000},
    Line{"Line1", 5640, 480, 5640, 2040}, Line{"Line7", 8400, 480, 8400, 3000},
};

// A frame with what it holds, for drawing frame by frame.
struct FrameContents {
    const Frame& frame;
    std::span<const Label> labels;
    std::span<const Line> lines;
    Rgb lineColour;
};

inline constexpr std::array Frames{
    FrameContents{FraDatainput, ProjectLabels, ProjectRules, RuleGrey},
    FrameContents{FraApplicationDuty, ChartLabels, ChartLines, Black},
    FrameContents{FraPaybackAnalysis, PaybackLabels, PaybackLines, Black},
};

} // namespace ReportLayout
