/*
 * Builds the payback table inside a group box: headings, eight value labels, and ten black frames
 * that draw the grid, all placed in twips relative to the frame. The constructor creates the texts
 * before the lines, so the lines, as later siblings, are painted over the label edges. showFigures
 * writes the eight texts into the value labels, and figures reads them back for the report.
 */
#include "ui/FrmResults/PaybackAnalysisFrame.h"

#include "ui/FrmResults/FrmResultsLayout.h"
#include "ui/common/Appearance.h"
#include "ui/common/Twips.h"
#include "ui/common/WidgetKit.h"

#include <QFrame>
#include <QLabel>

#include <algorithm>

namespace {

namespace Layout = FrmResultsLayout;
namespace Payback = FrmResultsLayout::Payback;

// Every label made here is bold Arial, centred and word-wrapped; callers change its colours or
// alignment afterwards.
QLabel* label(QWidget* parent, const char* name, const char* text, const Layout::Box& box, double points) {
    QLabel* label = WidgetKit::label(parent, QLatin1String(name), QLatin1String(text), box,
                                     Appearance::arial(points, true), Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

// Returns the label it was given, so it can wrap a label() call inline.
QLabel* onColour(QLabel* label, const QColor& text, const QColor& background) {
    Appearance::setTextColour(label, text);
    Appearance::setBackground(label, background);
    return label;
}

} // namespace

PaybackAnalysisFrame::PaybackAnalysisFrame(QWidget* parent)
    : QGroupBox(QStringLiteral("Payback Analysis"), parent) {
    setObjectName(QStringLiteral("FraPaybackAnalysis"));
    setFont(Appearance::arial(Layout::FramePoints));
    createHeadings();
    createFigures();
    createGridLines();
}

void PaybackAnalysisFrame::createHeadings() {
    const double points = Layout::HeadingPoints;
    // The four column and payback headings get black text on light grey, the shading of the
    // table's header cells.
    for (QLabel* heading :
         {label(this, "LblDriveCol", "Drive", Payback::LblDriveCol, points),
          label(this, "LblAltMethodCol", "Alternate Control Method", Payback::LblAltMethodCol, points),
          label(this, "LblPaybackDays", "Payback Period (Days)", Payback::LblPaybackDays, points),
          label(this, "LblPaybackYears", "Payback Period (Years)", Payback::LblPaybackYears, points)})
        onColour(heading, Qt::black, Appearance::LightGrey);

    // The row headings keep the default colours but override label()'s centring with left
    // alignment, vertically centred.
    for (QLabel* rowHeading :
         {label(this, "LblDailyCost", "Daily Cost", Payback::LblDailyCost, points),
          label(this, "LblYearlyCost", "Yearly Cost", Payback::LblYearlyCost, points),
          label(this, "LblDailySaving", "Daily Saving", Payback::LblDailySaving, points),
          label(this, "LblYearlySaving", "Yearly Saving", Payback::LblYearlySaving, points)})
        rowHeading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void PaybackAnalysisFrame::createFigures() {
    auto money = [this](const char* name, const Layout::Box& box) {
        // "#####" stays visible until showFigures first replaces it.
        return onColour(label(this, name, "#####", box, Layout::MoneyPoints), Qt::black, Qt::white);
    };
    m_driveDailyCost = money("lblDriveDailycostValue", Payback::lblDriveDailycostValue);
    m_altDailyCost = money("lblAltDailycostValue", Payback::lblAltDailycostValue);
    m_driveYearlyCost = money("lblDriveYearlycostValue", Payback::lblDriveYearlycostValue);
    m_altYearlyCost = money("lblAltYearlycostValue", Payback::lblAltYearlycostValue);
    m_dailySaving = money("LblDailySavingValue", Payback::LblDailySavingValue);
    m_yearlySaving = money("LblYearlySavingValue", Payback::LblYearlySavingValue);

    // Payback values use PaybackPoints, larger than the money labels' MoneyPoints, in red on the
    // headings' grey.
    auto payback = [this](const char* name, const Layout::Box& box) {
        return onColour(label(this, name, "##########", box, Layout::PaybackPoints), Layout::PaybackRed,
                        Appearance::LightGrey);
    };
    m_paybackDays = payback("LblPaybackDaysValue", Payback::LblPaybackDaysValue);
    m_paybackYears = payback("LblPaybackYearsValue", Payback::LblPaybackYearsValue);
}

void PaybackAnalysisFrame::createGridLines() {
    // A pixel's width in twips is the least extent, so a line whose ends share a y or an x still
    // gets a thickness. For example, Line2 runs from 240 to 8400 at y 1080: width 8160, height
    // max(0, PerPixel), that is one pixel.
    const double thickness = Twips::PerPixel;
    int number = 0;
    for (const Payback::Line& line : Payback::Lines) {
        auto* drawn = new QFrame(this);
        // Pre-increment names the frames Line1 to Line10 in the order of Payback::Lines.
        drawn->setObjectName(QStringLiteral("Line%1").arg(++number));
        // One pixel thick; a line drawn last lies over the edges of the cells it borders.
        Twips::place(drawn, line.x1, line.y1, std::max(line.x2 - line.x1, thickness),
                     std::max(line.y2 - line.y1, thickness));
        // The frame has no border of its own; its black background is the line.
        Appearance::setBackground(drawn, Qt::black);
    }
}

void PaybackAnalysisFrame::showFigures(const SavingsTexts& texts) {
    // Each text is set as given, with no formatting or checking here.
    m_driveDailyCost->setText(texts.driveDailyCost);
    m_altDailyCost->setText(texts.altDailyCost);
    m_driveYearlyCost->setText(texts.driveYearlyCost);
    m_altYearlyCost->setText(texts.altYearlyCost);
    m_dailySaving->setText(texts.dailySaving);
    m_yearlySaving->setText(texts.yearlySaving);
    m_paybackDays->setText(texts.paybackDays);
    m_paybackYears->setText(texts.paybackYears);
}

SavingsTexts PaybackAnalysisFrame::figures() const {
    // The texts are read back from the labels, so the report gets exactly what is displayed,
    // including the "#" placeholders if showFigures was never called.
    return {m_driveDailyCost->text(), m_altDailyCost->text(), m_driveYearlyCost->text(),
            m_altYearlyCost->text(),  m_dailySaving->text(),  m_yearlySaving->text(),
            m_paybackDays->text(),    m_paybackYears->text()};
}
