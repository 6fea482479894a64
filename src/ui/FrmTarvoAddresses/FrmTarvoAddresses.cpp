#include "ui/FrmTarvoAddresses/FrmTarvoAddresses.h"

#include "ui/FrmResults/FrmResults.h"
#include "ui/FrmTitle/FrmTitle.h"
#include "ui/common/Appearance.h"
#include "ui/common/ScreenContext.h"
#include "ui/common/Twips.h"

#include <QCloseEvent>
#include <QPushButton>

FrmTarvoAddresses::FrmTarvoAddresses(ScreenContext& context, QWidget* parent)
    : QWidget(parent), m_context(context) {
    setObjectName(QStringLiteral("FrmTarvoAddresses"));
    setWindowTitle(QStringLiteral("Tarvo"));
    setFixedSize(Twips::size(10095, 6600));
    Appearance::setBackground(this, Appearance::LightGrey);
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("CmdClose"));
    close->setFont(Appearance::arial(8, true));
    Twips::place(close, 600, 5760, 1935, 495);
    connect(close, &QPushButton::clicked, this, &FrmTarvoAddresses::CmdClose_Click);
}

void FrmTarvoAddresses::CmdClose_Click() {
    if (m_context.ContactReturnScreen == 0)
        m_context.screens.title->show();
    else if (m_context.ContactReturnScreen == 1)
        m_context.screens.results->show();
    hide();
}

void FrmTarvoAddresses::closeEvent(QCloseEvent* event) {
    event->accept();
    m_context.shutdownProgram();
}
