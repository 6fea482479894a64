#include "ui/FrmResults/FrmResults.h"

#include "core/FlowControlMethod.h"
#include "ui/FrmDataInput/FrmDataInput.h"
#include "ui/FrmResults/FrmResultsLayout.h"
#include "ui/FrmResults/PaybackAnalysisFrame.h"
#include "ui/FrmResults/PowerGraphFrame.h"
#include "ui/FrmResults/WrappingButton.h"
#include "ui/FrmTarvoAddresses/FrmTarvoAddresses.h"
#include "ui/FrmTitle/FrmTitle.h"
#include "ui/common/Appearance.h"
#include "ui/common/ScreenContext.h"
#include "ui/common/Twips.h"

#include <QCloseEvent>

namespace {

namespace Layout = FrmResultsLayout;

using Twips::place;

} // namespace

FrmResults::FrmResults(ScreenContext& context, QWidget* parent) : QWidget(parent), m_context(context) {
    setObjectName(QStringLiteral("FrmResults"));
    setWindowTitle(QStringLiteral("Analysis Results"));
    setFixedSize(Twips::size(Layout::ClientWidth, Layout::ClientHeight));
    Appearance::setBackground(this, Appearance::WindowGrey);

    m_graph = new PowerGraphFrame(this);
    place(m_graph, Layout::FraPowerGraph);
    createButtons();
    m_payback = new PaybackAnalysisFrame(this);
    place(m_payback, Layout::FraPaybackAnalysis);
}

void FrmResults::createButtons() {
    auto button = [this](const char* name, const char* text, const Layout::Box& box) {
        auto* created = new WrappingButton(QLatin1String(name), QLatin1String(text), this);
        place(created, box);
        created->setFont(Appearance::arial(Layout::ButtonPoints, true));
        return created;
    };
    connect(button("CmdContactTarvo", "&Contact Tarvo", Layout::CmdContactTarvo), &QPushButton::clicked, this,
            &FrmResults::CmdContactTarvo_Click);
    // Printing the report comes with the report window.
    button("CmdPrint", "&Print Report", Layout::CmdPrint);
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

QString FrmResults::powerGraphPath(const QString& programFolder, int methodIndex) {
    return programFolder + QStringLiteral("/art work/Power Graph %1.jpg").arg(methodIndex);
}

void FrmResults::setGraphFor(int methodIndex, const QString& methodText, const QString& inverterTraceText,
                             const QString& programFolder) {
    if (FlowControlMethod::isMethod(methodIndex))
        m_graph->showPicture(powerGraphPath(programFolder, methodIndex));
    m_graph->setGraphTitle(inverterTraceText + QStringLiteral(" vrs ") + methodText);
    m_graph->setLegend(inverterTraceText, methodText);
}

void FrmResults::Form_Load() {
    m_context.screens.title->show();
    m_context.screens.dataInput->hide();
    hide();
    m_context.screens.addresses->hide();
}

void FrmResults::CmdDataEntry_Click() {
    hide();
    m_context.screens.dataInput->show();
}

void FrmResults::CmdReturn_Click() {
    hide();
    m_context.screens.title->show();
}

void FrmResults::CmdContactTarvo_Click() {
    m_context.ContactReturnScreen = 1;
    hide();
    m_context.screens.addresses->show();
}

void FrmResults::closeEvent(QCloseEvent* event) {
    event->accept();
    m_context.shutdownProgram();
}
