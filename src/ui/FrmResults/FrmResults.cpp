/*
 * Builds the fixed-size results window from a power-graph frame, a payback-analysis frame and four
 * buttons, all placed by twips boxes from the layout. Figures pass straight through to the payback
 * frame and back out of it. reportSource gathers the captions of named controls plus those figures
 * for the printed report. Each button, the load hook and the close event only emit a signal,
 * leaving navigation and shutdown to whatever receives it.
 */
#include "ui/FrmResults/FrmResults.h"

#include "core/FlowControlMethod.h"
#include "ui/FrmResults/FrmResultsLayout.h"
#include "ui/FrmResults/PaybackAnalysisFrame.h"
#include "ui/FrmResults/PowerGraphFrame.h"
#include "ui/FrmResults/WrappingButton.h"
#include "ui/common/Appearance.h"
#include "ui/common/Captions.h"
#include "ui/common/Twips.h"
#include "ui/common/WindowPlacement.h"

#include <QCloseEvent>

namespace {

namespace Layout = FrmResultsLayout;

using Twips::place;

} // namespace

FrmResults::FrmResults(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmResults"));
    setWindowTitle(QStringLiteral("Analysis Results"));
    setFixedSize(Twips::size(Layout::ClientWidth, Layout::ClientHeight));
    WindowPlacement::centreOnFirstShowing(this);
    Appearance::setBackground(this, Appearance::WindowGrey);

    m_graph = new PowerGraphFrame(this);
    place(m_graph, Layout::FraPowerGraph);
    createButtons();
    m_payback = new PaybackAnalysisFrame(this);
    place(m_payback, Layout::FraPaybackAnalysis);
}

void FrmResults::createButtons() {
    // Each button gets its object name, its box and bold Arial at the layout's button size before
    // it is connected.
    auto button = [this](const char* name, const char* text, const Layout::Box& box) {
        auto* created = new WrappingButton(QLatin1String(name), QLatin1String(text), this);
        place(created, box);
        created->setFont(Appearance::arial(Layout::ButtonPoints, true));
        return created;
    };
    connect(button("CmdContactTarvo", "&Contact Tarvo", Layout::CmdContactTarvo), &QPushButton::clicked, this,
            &FrmResults::CmdContactTarvo_Click);
    connect(button("CmdPrint", "&Print Report", Layout::CmdPrint), &QPushButton::clicked, this,
            &FrmResults::CmdPrint_Click);
    connect(button("CmdDataEntry", "&Data Entry Screen", Layout::CmdDataEntry), &QPushButton::clicked, this,
            &FrmResults::CmdDataEntry_Click);
    connect(button("CmdReturn", "&Start Screen", Layout::CmdReturn), &QPushButton::clicked, this,
            &FrmResults::CmdReturn_Click);
}

void FrmResults::showFigures(const SavingsTexts& texts) {
    m_payback->showFigures(texts);
}

SavingsTexts FrmResults::figures() const {
    return m_payback->figures();
}

ReportResultsSource FrmResults::reportSource() const {
    ReportResultsSource source;
    // Each entry pairs an object name with a member pointer into the source. findChild searches
    // all descendants, so a control inside either frame is found; a name with no match passes a
    // null pointer to Captions::of.
    for (const auto& control : ReportCaptionControls::Results)
        source.*control.caption = Captions::of(findChild<QWidget*>(QLatin1String(control.name)));
    source.setFigures(figures());
    return source;
}

QString FrmResults::powerGraphPath(const QString& programFolder, int methodIndex) {
    // For example, folder "/opt/app" and index 2 give "/opt/app/art work/Power Graph 2.jpg".
    return programFolder + QStringLiteral("/art work/Power Graph %1.jpg").arg(methodIndex);
}

void FrmResults::setGraphFor(int methodIndex, const QString& methodText, const QString& inverterTraceText,
                             const QString& programFolder) {
    // Only the picture depends on the index naming a method; the title and legend are set in every
    // case.
    if (FlowControlMethod::isMethod(methodIndex))
        m_graph->showPicture(powerGraphPath(programFolder, methodIndex));
    // For example, "Inverter" and "Throttle" give the title "Inverter vrs Throttle".
    m_graph->setGraphTitle(inverterTraceText + QStringLiteral(" vrs ") + methodText);
    m_graph->setLegend(inverterTraceText, methodText);
}

void FrmResults::Form_Load() {
    // Emitting rather than showing a window leaves the choice of the visible window to the
    // receiver.
    emit startScreenWanted();
}

void FrmResults::CmdDataEntry_Click() {
    emit dataEntryWanted();
}

void FrmResults::CmdReturn_Click() {
    emit startScreenWanted();
}

void FrmResults::CmdContactTarvo_Click() {
    emit contactDirectoryWanted();
}

void FrmResults::CmdPrint_Click() {
    emit printWanted();
}

void FrmResults::closeEvent(QCloseEvent* event) {
    // The event is accepted before the signal, so the window closes whatever the receiver does.
    event->accept();
    emit exitWanted();
}
