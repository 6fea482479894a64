#include "ui/FrmTarvoAddresses/FrmTarvoAddresses.h"

#include "ui/FrmTarvoAddresses/FrmTarvoAddressesLayout.h"
#include "ui/common/Appearance.h"
#include "ui/common/Twips.h"
#include "ui/common/WidgetKit.h"
#include "ui/common/WindowPlacement.h"

#include <QCloseEvent>
#include <QPushButton>

namespace Layout = FrmTarvoAddressesLayout;

FrmTarvoAddresses::FrmTarvoAddresses(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmTarvoAddresses"));
    setWindowTitle(QStringLiteral("Tarvo"));
    setFixedSize(Twips::size(Layout::ClientWidth, Layout::ClientHeight));
    WindowPlacement::centreOnFirstShowing(this);
    Appearance::setBackground(this, Appearance::LightGrey);
    auto* close = WidgetKit::placed(new QPushButton(QStringLiteral("&Close"), this),
                                    QStringLiteral("CmdClose"), Layout::CmdClose);
    close->setFont(Appearance::arial(8, true));
    connect(close, &QPushButton::clicked, this, &FrmTarvoAddresses::CmdClose_Click);
}

void FrmTarvoAddresses::CmdClose_Click() {
    emit closeWanted();
}

void FrmTarvoAddresses::closeEvent(QCloseEvent* event) {
    event->accept();
    emit exitWanted();
}
