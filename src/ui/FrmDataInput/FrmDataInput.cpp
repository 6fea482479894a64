#include "ui/FrmDataInput/FrmDataInput.h"

#include "core/FlowControlMethod.h"
#include "core/UnitLists.h"
#include "data/AppDatabase.h"
#include "data/PowerCurveReader.h"
#include "ui/FrmTitle/FrmTitle.h"
#include "ui/common/Captions.h"
#include "ui/common/ScreenContext.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

template <typename Widget> Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

FrmDataInput::FrmDataInput(ScreenContext& context, QWidget* parent) : QWidget(parent), m_context(context) {
    setObjectName(QStringLiteral("FrmDataInput"));
    setWindowTitle(QStringLiteral("Data Entry Screen"));
    createControls();
    if (m_context.database)
        m_powerCurves.emplace(m_context.database->OpenTable(PowerCurveTableName, true));
}

FrmDataInput::~FrmDataInput() = default;

void FrmDataInput::createControls() {
    named(new QGroupBox(QStringLiteral("Project Information"), this), "FraProjectInfo");
    named(new QGroupBox(QStringLiteral("Power Costs / Consumption"), this), "FraCostConsumption");
    named(new QGroupBox(QStringLiteral("Application Duty Cycle"), this), "FraApplicationDuty");
    const std::pair<const char*, const char*> labels[] = {
        {"LblProjectName", "Project Name:"},
        {"LblProjectEngineer", "Project Engineer:"},
        {"LblProjectDate", "Project Date:"},
        {"LblPowerUnits", "Select Power Units"},
        {"LblCurrancyUnits", "Select Currancy Units"},
        {"LblEnergyRate", "Energy Rate (Cost)"},
        {"LblLoadPower", "Rated Load Power"},
        {"LblFlowControl", "Present Flow Control Method"},
        {"LblOperation", "Operation (Days per Year)"},
        {"LblInverterCost", "Cost of Tarvo Inverter"},
        {"LblUtilityRebate", "Utility Rebate"},
        {"LblHours", "Hours"},
        {"LblFlow", "Flow"},
        {"LblHours2", "Hours"},
        {"LblTotalHours", "Total Hours: "},
    };
    for (const auto& [name, text] : labels)
        named(new QLabel(QLatin1String(text), this), name);
    const std::pair<const char*, const char*> buttons[] = {
        {"CmdSave", "&Save Project"},
        {"CmdLoad", "&Load Project"},
        {"CmdCalculate", "&Calculate Saving"},
        {"CmdReturn", "S&tart Screen"},
    };
    for (const auto& [name, text] : buttons)
        named(new QPushButton(QLatin1String(text), this), name);

    for (const char* name : {"TxtProjectName", "TxtProjectEngineer", "TxtEnergyRate", "TxtLoadPower",
                             "TxtOperation", "TxtInverterCost", "TxtUtilityRebate"})
        named(new QLineEdit(this), name);
    for (int i = 0; i < HourEntryCount; ++i)
        (new QLineEdit(QStringLiteral("0"), this))->setObjectName(QStringLiteral("TxtHourEntry_%1").arg(i));
    named(new QLabel(this), "TxtTotalHours");
    m_projectDate = named(new QLineEdit(this), "TxtProjectDate");
    m_powerUnits = named(new QComboBox(this), "CboPowerUnits");
    m_powerUnits->addItems(UnitLists::PowerUnitEntries);
    m_powerUnits->setCurrentIndex(-1);
    m_currency = named(new QComboBox(this), "CboCurrancyUnits");
    m_currency->addItems(UnitLists::CurrencyEntries);
    m_currency->setCurrentIndex(-1);
    m_flowControl = named(new QComboBox(this), "CboFlowControl");
    m_powerSymbol = named(new QLabel(QStringLiteral("kW"), this), "LblPowerSymbol");
    for (int i = 0; i < 3; ++i) {
        m_currencySymbols[i] = new QLabel(QStringLiteral("~"), this);
        m_currencySymbols[i]->setObjectName(QStringLiteral("LblCurrancySymbol%1").arg(i));
    }

    connect(m_powerUnits, &QComboBox::activated, this, &FrmDataInput::CboPowerUnits_Click);
    connect(m_currency, &QComboBox::activated, this, &FrmDataInput::CboCurrancyUnits_Click);
    connect(m_flowControl, &QComboBox::activated, this, &FrmDataInput::CboFlowControl_Click);
    connect(findChild<QPushButton*>(QStringLiteral("CmdReturn")), &QPushButton::clicked, this, [this] {
        hide();
        m_context.screens.title->show();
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

QString FrmDataInput::powerUnitsText() const {
    return m_powerUnits->currentText();
}

QString FrmDataInput::currencyText() const {
    return m_currency->currentText();
}

void FrmDataInput::setProjectDate(const QString& date) {
    m_projectDate->setText(date);
}

QLineEdit* FrmDataInput::textBox(const char* name) const {
    return findChild<QLineEdit*>(QLatin1String(name));
}

QString FrmDataInput::captionOf(const char* name) const {
    return Captions::of(findChild<QWidget*>(QLatin1String(name)));
}

ProjectRecord FrmDataInput::projectRecord() const {
    ProjectRecord record;
    record.ProjectName = textBox("TxtProjectName")->text();
    record.ProjectEngineer = textBox("TxtProjectEngineer")->text();
    record.ProjectDate = m_projectDate->text();
    record.PowerUnits = powerUnitsText();
    record.CurrancyUnits = currencyText();
    record.EnergyRate = textBox("TxtEnergyRate")->text();
    record.LoadPower = textBox("TxtLoadPower")->text();
    record.FlowControl = {m_flowControl->currentIndex(), m_flowControl->currentText()};
    record.Operation = textBox("TxtOperation")->text();
    record.InverterCost = textBox("TxtInverterCost")->text();
    record.UtilityRebate = textBox("TxtUtilityRebate")->text();
    for (int i = 0; i < HourEntryCount; ++i)
        record.HourEntry[i] = findChild<QLineEdit*>(QStringLiteral("TxtHourEntry_%1").arg(i))->text();
    record.TotalHours = captionOf("TxtTotalHours");
    return record;
}

CalculationCaptions FrmDataInput::calculationCaptions() const {
    return {captionOf("LblEnergyRate"), captionOf("LblLoadPower"),    captionOf("LblFlowControl"),
            captionOf("LblOperation"),  captionOf("LblInverterCost"), captionOf("LblTotalHours")};
}

void FrmDataInput::focusControl(const QString& objectName) {
    if (QWidget* control = findChild<QWidget*>(objectName))
        control->setFocus(Qt::OtherFocusReason);
}

void FrmDataInput::setUtilityRebateText(const QString& text) {
    textBox("TxtUtilityRebate")->setText(text);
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
        m_powerCurves->MoveFirst();
}

void FrmDataInput::closeEvent(QCloseEvent* event) {
    event->accept();
    m_context.shutdownProgram();
}
