#include "ui/FrmTitle/FrmTitle.h"

#include "ui/common/ScreenContext.h"

FrmTitle::FrmTitle(ScreenContext& context, QWidget* parent) : QWidget(parent), m_context(context) {
    setObjectName(QStringLiteral("FrmTitle"));
}
