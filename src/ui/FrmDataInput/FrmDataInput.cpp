#include "ui/FrmDataInput/FrmDataInput.h"

#include "core/FlowControlMethod.h"
#include "core/UnitLists.h"
#include "data/AppDatabase.h"
#include "data/PowerCurveReader.h"
#include "ui/FrmDataInput/CmdCalculateClick.h"
#include "ui/FrmDataInput/DutyCycleFrame.h"
#include "ui/FrmDataInput/FrmDataInputLayout.h"
#include "ui/FrmDataInput/IconAboveButton.h"
#include "ui/FrmDataInput/LineShape.h"
#include "ui/FrmDataInput/ProjectFileCommands.h"
#include "ui/FrmDataInput/TypingLimitEdit.h"
#include "ui/FrmTitle/FrmTitle.h"
#include "ui/common/Appearance.h"
#include "ui/common/Captions.h"
#include "ui/common/FocusLeaveGuard.h"
#include "ui/common/PictureBox.h"
#include "ui/common/ScreenContext.h"
#include "ui/common/Twips.h"
#include "ui/common/UserDialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QWindow>

namespace Layout = FrmDataInputLayout;

namespace {

// A box without a typing limit takes as much as a line edit can hold.
constexpr int NoTypingLimit = 32767;

template <typename Widget> Widget* placed(Widget* widget, const Layout::Box& box) {
    Twips::place(widget, box);
    return widget;
}

QLabel* label(QWidget* parent, const char* name, const char* caption, const Layout::Box& box) {
    auto* label_ = placed(new QLabel(QLatin1String(caption), parent), box);
    label_->setObjectName(QLatin1String(name));
    return label_;
}

QComboBox* list(QWidget* parent, const char* name, const Layout::Box& box) {
    auto* list_ = placed(new QComboBox(parent), box);
    list_->setObjectName(QLatin1String(name));
    return list_;
}

QGroupBox* frame(QWidget* parent, const char* name, const char* caption, const Layout::Box& box) {
    auto* frame_ = placed(new QGroupBox(QLatin1String(caption), parent), box);
    frame_->setObjectName(QLatin1String(name));
    return frame_;
}

} // namespace

FrmDataInput::FrmDataInput(ScreenContext& context, QWidget* parent) : QWidget(parent), m_context(context) {
    setObjectName(QStringLiteral("FrmDataInput"));
    setWindowTitle(QStringLiteral("Data Entry Screen"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::size(Layout::ClientWidth, Layout::ClientHeight));
    Appearance::setBackground(this, Appearance::WindowGrey);
    m_guard = new FocusLeaveGuard(this);

    createProjectInformation(frame(this, "FraProjectInfo", "Project Information", Layout::FraProjectInfo));
    createCostConsumption(
        frame(this, "FraCostConsumption", "Power Costs / Consumption", Layout::FraCostConsumption));
    m_dutyCycle = placed(new DutyCycleFrame(*m_guard, this), Layout::FraApplicationDuty);
    createButtons();
    setKeyboardOrder();

    if (m_context.database)
        m_powerCurves.emplace(m_context.database->openTable(PowerCurveTableName, true));
}

FrmDataInput::~FrmDataInput() = default;

void FrmDataInput::createProjectInformation(QGroupBox* frame) {
    label(frame, "LblProjectName", "Project Name:", Layout::LblProjectName);
    placed(createTextField(TextField::ProjectName, "TxtProjectName", Layout::NameTypingLimit, frame),
           Layout::TxtProjectName);
    label(frame, "LblProjectEngineer", "Project Engineer:", Layout::LblProjectEngineer);
    placed(createTextField(TextField::ProjectEngineer, "TxtProjectEngineer", Layout::NameTypingLimit, frame),
           Layout::TxtProjectEngineer);
    label(frame, "LblProjectDate", "Project Date:", Layout::LblProjectDate);
    placed(createTextField(TextField::ProjectDate, "TxtProjectDate", NoTypingLimit, frame),
           Layout::TxtProjectDate);
    auto* picture = placed(new PictureBox(QStringLiteral("Image1"), frame), Layout::Image1);
    picture->setPicture(QStringLiteral(":/art/data_entry.svg"));
}

void FrmDataInput::createCostConsumption(QGroupBox* frame) {
    new LineShape(QStringLiteral("Line1"), Layout::Line1X, Layout::Line1Top, Layout::Line1X,
                  Layout::Line1Bottom, Qt::white, frame);

    label(frame, "LblPowerUnits", "Select Power Units", Layout::LblPowerUnits);
    m_powerUnits = list(frame, "CboPowerUnits", Layout::CboPowerUnits);
    m_powerUnits->addItems(UnitLists::PowerUnitEntries);
    m_powerUnits->setCurrentIndex(-1);
    label(frame, "LblCurrancyUnits", "Select Currancy Units", Layout::LblCurrancyUnits);
    m_currency = list(frame, "CboCurrancyUnits", Layout::CboCurrancyUnits);
    m_currency->addItems(UnitLists::CurrencyEntries);
    m_currency->setCurrentIndex(-1);
    label(frame, "LblEnergyRate", "Energy Rate (Cost)", Layout::LblEnergyRate);
    placed(createTextField(TextField::EnergyRate, "TxtEnergyRate", Layout::EnergyRateTypingLimit, frame),
           Layout::TxtEnergyRate);
    label(frame, "LblLoadPower", "Rated Load Power", Layout::LblLoadPower);
    placed(createTextField(TextField::LoadPower, "TxtLoadPower", Layout::LoadPowerTypingLimit, frame),
           Layout::TxtLoadPower);
    m_powerSymbol = label(frame, "LblPowerSymbol", "kW", Layout::LblPowerSymbol);

    label(frame, "LblFlowControl", "Present Flow Control Method", Layout::LblFlowControl);
    m_flowControl = list(frame, "CboFlowControl", Layout::CboFlowControl);
    label(frame, "LblOperation", "Operation (Days per Year)", Layout::LblOperation);
    placed(createTextField(TextField::Operation, "TxtOperation", Layout::OperationTypingLimit, frame),
           Layout::TxtOperation);
    label(frame, "LblInverterCost", "Cost of Tarvo Inverter", Layout::LblInverterCost);
    placed(createTextField(TextField::InverterCost, "TxtInverterCost", Layout::MoneyTypingLimit, frame),
           Layout::TxtInverterCost);
    label(frame, "LblUtilityRebate", "Utility Rebate", Layout::LblUtilityRebate);
    placed(createTextField(TextField::UtilityRebate, "TxtUtilityRebate", Layout::MoneyTypingLimit, frame),
           Layout::TxtUtilityRebate);

    const Layout::Box symbolBoxes[] = {Layout::LblCurrancySymbol0, Layout::LblCurrancySymbol1,
                                       Layout::LblCurrancySymbol2};
    for (int i = 0; i < 3; ++i) {
        m_currencySymbols[i] = placed(new QLabel(QStringLiteral("~"), frame), symbolBoxes[i]);
        m_currencySymbols[i]->setObjectName(QStringLiteral("LblCurrancySymbol%1").arg(i));
    }

    guardNumericField(TextField::EnergyRate, NumericField::EnergyRate, "LblEnergyRate");
    guardNumericField(TextField::LoadPower, NumericField::LoadPower, "LblLoadPower");
    guardNumericField(TextField::Operation, NumericField::Operation, "LblOperation");
    guardNumericField(TextField::InverterCost, NumericField::InverterCost, "LblInverterCost");
    guardNumericField(TextField::UtilityRebate, NumericField::UtilityRebate, "LblUtilityRebate");

    connect(m_powerUnits, &QComboBox::activated, this, &FrmDataInput::CboPowerUnits_Click);
    connect(m_currency, &QComboBox::activated, this, &FrmDataInput::CboCurrancyUnits_Click);
    connect(m_flowControl, &QComboBox::activated, this, &FrmDataInput::CboFlowControl_Click);
}

void FrmDataInput::createButtons() {
    const auto button = [this](const char* name, const char* caption, const char* icon,
                               const Layout::Box& box) {
        return placed(new IconAboveButton(QLatin1String(name), QLatin1String(caption),
                                          QStringLiteral(":/art/") + QLatin1String(icon), this),
                      box);
    };
    connect(button("CmdSave", "&Save Project", "icon_save.svg", Layout::CmdSave), &QPushButton::clicked, this,
            [this] { CmdSave_Click(*this, m_context); });
    connect(button("CmdLoad", "&Load Project", "icon_load.svg", Layout::CmdLoad), &QPushButton::clicked, this,
            [this] { CmdLoad_Click(*this, m_context); });
    connect(button("CmdCalculate", "&Calculate Saving", "icon_calculate.svg", Layout::CmdCalculate),
            &QPushButton::clicked, this, [this] { CmdCalculate_Click(*this, m_context); });
    connect(button("CmdReturn", "S&tart Screen", "icon_start.svg", Layout::CmdReturn), &QPushButton::clicked,
            this, &FrmDataInput::CmdReturn_Click);
}

void FrmDataInput::setKeyboardOrder() {
    QList<QWidget*> order{textField(TextField::ProjectName),
                          textField(TextField::ProjectEngineer),
                          textField(TextField::ProjectDate),
                          m_powerUnits,
                          m_currency,
                          textField(TextField::EnergyRate),
                          textField(TextField::LoadPower),
                          m_flowControl,
                          textField(TextField::Operation),
                          textField(TextField::InverterCost),
                          textField(TextField::UtilityRebate)};
    for (int i = 0; i < HourEntryCount; ++i)
        order << m_dutyCycle->hourEntry(i);
    for (const char* name : {"CmdSave", "CmdLoad", "CmdCalculate", "CmdReturn"})
        order << findChild<QWidget*>(QLatin1String(name));
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

TypingLimitEdit* FrmDataInput::createTextField(TextField field, const char* name, int typingLimit,
                                               QWidget* frame) {
    auto* box = new TypingLimitEdit(QLatin1String(name), typingLimit, frame);
    m_textFields[static_cast<std::size_t>(field)] = box;
    return box;
}

TypingLimitEdit* FrmDataInput::textField(TextField field) const {
    return m_textFields[static_cast<std::size_t>(field)];
}

// The field's rule decides; the message names the field by its label's caption as it reads
// now, in the language in use.
void FrmDataInput::guardNumericField(TextField field, NumericField rule, const char* labelName) {
    TypingLimitEdit* box = textField(field);
    const QString label = QLatin1String(labelName);
    m_guard->guard(box, [this, box, rule, label] {
        const FieldVerdict verdict = validateNumericField(rule, box->text());
        if (!verdict.messageSuffix.isEmpty())
            m_context.dialogs->warning(this, m_context.applicationTitle,
                                       QStringLiteral("! ") + captionOf(label) + verdict.messageSuffix);
        if (verdict.accepted && verdict.rewrittenText && *verdict.rewrittenText != box->text())
            box->setText(*verdict.rewrittenText);
        return verdict.accepted;
    });
}

void FrmDataInput::refillFlowControlList(const QStringList& methodNames) {
    const int selected = m_flowControl->currentIndex();
    m_flowControl->clear();
    m_flowControl->addItem(FlowControlMethod::BlankEntry);
    m_flowControl->addItems(methodNames);
    m_flowControl->setCurrentIndex(selected);
    if (selected >= 0)
        CboFlowControl_Click();
}

bool FrmDataInput::selectPowerUnits(const QString& text) {
    const int index = m_powerUnits->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    m_powerUnits->setCurrentIndex(index);
    CboPowerUnits_Click();
    return true;
}

bool FrmDataInput::selectCurrency(const QString& text) {
    const int index = m_currency->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    m_currency->setCurrentIndex(index);
    CboCurrancyUnits_Click();
    return true;
}

void FrmDataInput::selectFlowControl(int index) {
    m_flowControl->setCurrentIndex(index);
    CboFlowControl_Click();
}

QString FrmDataInput::powerUnitsText() const {
    return m_powerUnits->currentText();
}

QString FrmDataInput::currencyText() const {
    return m_currency->currentText();
}

void FrmDataInput::setProjectDate(const QString& date) {
    setFieldText(TextField::ProjectDate, date);
}

void FrmDataInput::setFieldText(TextField field, const QString& text) {
    textField(field)->setText(text);
}

void FrmDataInput::setUtilityRebateText(const QString& text) {
    setFieldText(TextField::UtilityRebate, text);
}

void FrmDataInput::setHourEntryText(int index, const QString& text) {
    m_dutyCycle->setHourText(index, text);
}

void FrmDataInput::setTotalHoursText(const QString& text) {
    m_dutyCycle->setTotalText(text);
}

void FrmDataInput::redrawDutyCycle() {
    m_dutyCycle->redrawAll();
}

QString FrmDataInput::captionOf(const QString& controlName) const {
    if (controlName.isEmpty())
        return {};
    const QWidget* control = findChild<QWidget*>(controlName);
    return control ? Captions::of(control) : QString();
}

ProjectRecord FrmDataInput::projectRecord() const {
    ProjectRecord record;
    record.projectName = textField(TextField::ProjectName)->text();
    record.projectEngineer = textField(TextField::ProjectEngineer)->text();
    record.projectDate = textField(TextField::ProjectDate)->text();
    record.powerUnits = powerUnitsText();
    record.currencyUnits = currencyText();
    record.energyRate = textField(TextField::EnergyRate)->text();
    record.loadPower = textField(TextField::LoadPower)->text();
    record.flowControl = {m_flowControl->currentIndex(), m_flowControl->currentText()};
    record.operation = textField(TextField::Operation)->text();
    record.inverterCost = textField(TextField::InverterCost)->text();
    record.utilityRebate = textField(TextField::UtilityRebate)->text();
    record.hourEntries = m_dutyCycle->hourTexts();
    record.totalHours = m_dutyCycle->totalText();
    return record;
}

CalculationCaptions FrmDataInput::calculationCaptions() const {
    return {captionOf(QStringLiteral("LblEnergyRate")),   captionOf(QStringLiteral("LblLoadPower")),
            captionOf(QStringLiteral("LblFlowControl")),  captionOf(QStringLiteral("LblOperation")),
            captionOf(QStringLiteral("LblInverterCost")), captionOf(QStringLiteral("LblTotalHours"))};
}

void FrmDataInput::focusControl(const QString& objectName) {
    if (QWidget* control = findChild<QWidget*>(objectName))
        control->setFocus(Qt::OtherFocusReason);
}

void FrmDataInput::CboPowerUnits_Click() {
    m_powerSymbol->setText(m_powerUnits->currentText());
}

void FrmDataInput::CboCurrancyUnits_Click() {
    for (QLabel* symbol : m_currencySymbols)
        symbol->setText(m_currency->currentText());
}

void FrmDataInput::CboFlowControl_Click() {
    if (m_columnChoice.select(m_flowControl->currentIndex(), m_flowControl->currentText()) && m_powerCurves)
        m_powerCurves->moveFirst();
}

void FrmDataInput::CmdReturn_Click() {
    hide();
    m_context.screens.title->show();
}

// The first showing centres the window on its screen and starts in the project name; later
// showings keep the place and the focus the user left.
void FrmDataInput::showEvent(QShowEvent* event) {
    if (!m_shownBefore) {
        m_shownBefore = true;
        centreOnScreen();
        textField(TextField::ProjectName)->setFocus(Qt::OtherFocusReason);
    }
    QWidget::showEvent(event);
}

// The frame is centred, not only the client area. A window learns its frame only once it is
// on the screen, so the frame of a window already shown (the start screen) stands in for it.
void FrmDataInput::centreOnScreen() {
    const QScreen* where = screen();
    if (!where)
        return;
    QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (frame.isNull() && other != this && other->isVisible() && other->windowHandle())
            frame = other->windowHandle()->frameMargins();
    QRect placement = geometry().marginsAdded(frame);
    placement.moveCenter(where->availableGeometry().center());
    // The client area is placed, so the result does not hang on how the platform reads a
    // frame position for a window that has no frame yet.
    setGeometry(QRect(placement.topLeft() + QPoint(frame.left(), frame.top()), size()));
}

void FrmDataInput::closeEvent(QCloseEvent* event) {
    event->accept();
    m_context.shutdownProgram();
}
