#include "ui/FrmPrint/FrmPrint.h"

FrmPrint::FrmPrint(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmPrint"));
    setWindowTitle(QStringLiteral("Print"));
}
