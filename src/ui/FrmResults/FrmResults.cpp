#include "ui/FrmResults/FrmResults.h"

#include "ui/FrmDataInput/FrmDataInput.h"
#include "ui/FrmTarvoAddresses/FrmTarvoAddresses.h"
#include "ui/FrmTitle/FrmTitle.h"
#include "ui/common/ScreenContext.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

FrmResults::FrmResults(ScreenContext& context, QWidget* parent) : QWidget(parent), m_context(context) {
    setObjectName(QStringLiteral("FrmResults"));
    setWindowTitle(QStringLiteral("Analysis Results"));
    createControls();
}

void FrmResults::createControls() {
    auto frame = [this](const char* name, const char* title) {
        auto* box = new QGroupBox(QLatin1String(title), this);
        box->setObjectName(QLatin1String(name));
    };
    frame("FraPowerGraph", "Power Graph");
    frame("FraPaybackAnalysis", "Payback Analysis");
    const std::pair<const char*, const char*> labels[] = {
        {"LblDailyCost", "Daily Cost"},
        {"LblYearlyCost", "Yearly Cost"},
        {"LblDailySaving", "Daily Saving"},
        {"LblYearlySaving", "Yearly Saving"},
        {"LblDriveCol", "Drive"},
        {"LblAltMethodCol", "Alternate Control Method"},
        {"LblPaybackDays", "Payback Period (Days)"},
        {"LblPaybackYears", "Payback Period (Years)"},
    };
    for (const auto& [name, text] : labels)
        (new QLabel(QLatin1String(text), this))->setObjectName(QLatin1String(name));
    auto button = [this](const char* name, const char* text, void (FrmResults::*handler)()) {
        auto* b = new QPushButton(QLatin1String(text), this);
        b->setObjectName(QLatin1String(name));
        if (handler)
            connect(b, &QPushButton::clicked, this, handler);
    };
    button("CmdContactTarvo", "&Contact Tarvo", &FrmResults::CmdContactTarvo_Click);
    button("CmdPrint", "&Print Report", nullptr);
    button("CmdDataEntry", "&Data Entry Screen", &FrmResults::CmdDataEntry_Click);
    button("CmdReturn", "&Start Screen", &FrmResults::CmdReturn_Click);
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
