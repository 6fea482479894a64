/*
 * Builds the data entry window from its twips layout, keeps the project's state only in its
 * controls, and turns button presses into file and calculation work. Text fields are kept in an
 * array by TextField, so the record, report and load code reach every field through textField(). A
 * user's choice in a list and a programmatic selection both run the same _Click handlers, which
 * update the unit symbols, emit the unit signals or set the column choice. Save and calculate both
 * read the screen through projectRecord(). Load fills the controls in file order, and the duty
 * frame is redrawn only after the whole record was shown.
 */
#include "ui/FrmDataInput/FrmDataInput.h"

#include "core/CalculationChecks.h"
#include "core/FlowControlMethod.h"
#include "core/ProjectCalculation.h"
#include "core/UnitLists.h"
#include "data/DatabaseError.h"
#include "files/ProjectFileError.h"
#include "files/ProjectFileReader.h"
#include "files/ProjectFileWriter.h"
#include "files/ProjectLoadRules.h"
#include "ui/FrmDataInput/DutyCycleFrame.h"
#include "ui/FrmDataInput/FrmDataInputLayout.h"
#include "ui/FrmDataInput/IconAboveButton.h"
#include "ui/FrmDataInput/TypingLimitEdit.h"
#include "ui/common/Appearance.h"
#include "ui/common/Captions.h"
#include "ui/common/FocusLeaveGuard.h"
#include "ui/common/LineShape.h"
#include "ui/common/Twips.h"
#include "ui/common/UserDialogs.h"
#include "ui/common/WidgetKit.h"
#include "ui/common/WindowPlacement.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace Layout = FrmDataInputLayout;
using WidgetKit::placed;

namespace {

// A box without a typing limit takes as much as a line edit can hold.
constexpr int NoTypingLimit = 32767;

// These wrappers take plain literals so the creation code can name each control; the names become
// object names that captionOf, setKeyboardOrder and calculate later find with findChild.
QLabel* label(QWidget* parent, const char* name, const char* caption, const Layout::Box& box) {
    return WidgetKit::label(parent, QLatin1String(name), QLatin1String(caption), box);
}

QComboBox* list(QWidget* parent, const char* name, const Layout::Box& box) {
    return WidgetKit::dropDownList(parent, QLatin1String(name), box);
}

QGroupBox* frame(QWidget* parent, const char* name, const char* caption, const Layout::Box& box) {
    return WidgetKit::frame(parent, QLatin1String(name), QLatin1String(caption), box);
}

// The choices of the project file dialogs, the first preselected. Both letter cases, so that
// files named on a case-sensitive file system are offered too.
QStringList projectFileFilters() {
    return {QStringLiteral("Voltrix (*.VLX *.vlx)"), QStringLiteral("Text File (*.Txt *.txt *.TXT)")};
}

} // namespace

FrmDataInput::FrmDataInput(UserDialogs& dialogs, PowerCurveSource* powerCurves, QWidget* parent)
    : QWidget(parent), m_dialogs(dialogs), m_powerCurves(powerCurves) {
    setObjectName(QStringLiteral("FrmDataInput"));
    setWindowTitle(QStringLiteral("Data Entry Screen"));
    // CustomizeWindowHint with only the title and close hints gives a window without minimise or
    // maximise buttons, and setFixedSize keeps it at the design's client size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::size(Layout::ClientWidth, Layout::ClientHeight));
    WindowPlacement::centreOnFirstShowing(this);
    Appearance::setBackground(this, Appearance::WindowGrey);
    // The guard must exist before createCostConsumption and the DutyCycleFrame run, because both
    // hand it fields to watch as the focus leaves them.
    m_guard = new FocusLeaveGuard(this);

    createProjectInformation(frame(this, "FraProjectInfo", "Project Information", Layout::FraProjectInfo));
    createCostConsumption(
        frame(this, "FraCostConsumption", "Power Costs / Consumption", Layout::FraCostConsumption));
    m_dutyCycle = placed(new DutyCycleFrame(*m_guard, this), Layout::FraApplicationDuty);
    createButtons();
    // Runs last, because the keyboard order needs every field, hour entry and button created
    // first.
    setKeyboardOrder();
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
    WidgetKit::picture(frame, QStringLiteral("Image1"), QStringLiteral("data_entry.svg"), Layout::Image1);
}

void FrmDataInput::createCostConsumption(QGroupBox* frame) {
    // A white vertical line at Line1X, from Line1Top to Line1Bottom, between the frame's left and
    // right columns.
    new LineShape(QStringLiteral("Line1"), Layout::Line1X, Layout::Line1Top, Layout::Line1X,
                  Layout::Line1Bottom, Qt::white, frame);

    label(frame, "LblPowerUnits", "Select Power Units", Layout::LblPowerUnits);
    m_powerUnits = list(frame, "CboPowerUnits", Layout::CboPowerUnits);
    m_powerUnits->addItems(UnitLists::PowerUnitEntries);
    // Index -1 leaves no unit chosen until the user or a load picks one; until then the currency
    // symbols show "~" and the power symbol shows "kW".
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

    // Three currency symbols stand beside the energy rate, the inverter cost and the rebate;
    // CboCurrancyUnits_Click sets all three to the same text.
    const Layout::Box symbolBoxes[] = {Layout::LblCurrancySymbol0, Layout::LblCurrancySymbol1,
                                       Layout::LblCurrancySymbol2};
    for (int i = 0; i < 3; ++i)
        m_currencySymbols[i] = WidgetKit::label(frame, QStringLiteral("LblCurrancySymbol%1").arg(i),
                                                QStringLiteral("~"), symbolBoxes[i]);

    // Each numeric field is guarded with its own rule and the object name of its label, so a
    // refusal message reads the label's caption at the time of the check.
    guardNumericField(TextField::EnergyRate, NumericField::EnergyRate, "LblEnergyRate");
    guardNumericField(TextField::LoadPower, NumericField::LoadPower, "LblLoadPower");
    guardNumericField(TextField::Operation, NumericField::Operation, "LblOperation");
    guardNumericField(TextField::InverterCost, NumericField::InverterCost, "LblInverterCost");
    guardNumericField(TextField::UtilityRebate, NumericField::UtilityRebate, "LblUtilityRebate");

    // QComboBox::activated fires only on a choice by the user, not on setCurrentIndex, so the
    // select methods below call these handlers themselves.
    connect(m_powerUnits, &QComboBox::activated, this, &FrmDataInput::CboPowerUnits_Click);
    connect(m_currency, &QComboBox::activated, this, &FrmDataInput::CboCurrancyUnits_Click);
    connect(m_flowControl, &QComboBox::activated, this, &FrmDataInput::CboFlowControl_Click);
}

void FrmDataInput::createButtons() {
    // Each button takes its icon from the ":/art/" resources and is placed in its layout box
    // before its clicked signal is connected.
    const auto button = [this](const char* name, const char* caption, const char* icon,
                               const Layout::Box& box) {
        return placed(new IconAboveButton(QLatin1String(name), QLatin1String(caption),
                                          QStringLiteral(":/art/") + QLatin1String(icon), this),
                      box);
    };
    connect(button("CmdSave", "&Save Project", "icon_save.svg", Layout::CmdSave), &QPushButton::clicked, this,
            &FrmDataInput::CmdSave_Click);
    connect(button("CmdLoad", "&Load Project", "icon_load.svg", Layout::CmdLoad), &QPushButton::clicked, this,
            &FrmDataInput::CmdLoad_Click);
    connect(button("CmdCalculate", "&Calculate Saving", "icon_calculate.svg", Layout::CmdCalculate),
            &QPushButton::clicked, this, &FrmDataInput::CmdCalculate_Click);
    connect(button("CmdReturn", "S&tart Screen", "icon_start.svg", Layout::CmdReturn), &QPushButton::clicked,
            this, &FrmDataInput::CmdReturn_Click);
}

void FrmDataInput::setKeyboardOrder() {
    // The keyboard order: the eleven project fields and lists, then every hour entry in step
    // order, then the four buttons found by their object names.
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
    // setTabOrder(a, b) puts b right after a, so linking each neighbouring pair from index 1 on
    // builds the whole chain; a list of one widget links nothing.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

TypingLimitEdit* FrmDataInput::createTextField(TextField field, const char* name, int typingLimit,
                                               QWidget* frame) {
    auto* box = new TypingLimitEdit(QLatin1String(name), typingLimit, frame);
    // The enum value is the array index; the eight TextField values match the array's size of 8.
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
    // The guard calls this as the focus leaves the box, and its result decides whether the focus
    // may go. A non-empty message suffix is shown even when the text is accepted. A rewritten text
    // replaces the box's text only when accepted and different, so an unchanged text is not set
    // again.
    m_guard->guard(box, [this, box, rule, label] {
        const FieldVerdict verdict = validateNumericField(rule, box->text());
        if (!verdict.messageSuffix.isEmpty())
            warn(QStringLiteral("! ") + captionOf(label) + verdict.messageSuffix);
        if (verdict.accepted && verdict.rewrittenText && *verdict.rewrittenText != box->text())
            box->setText(*verdict.rewrittenText);
        return verdict.accepted;
    });
}

void FrmDataInput::refillFlowControlList(const QStringList& methodNames) {
    // The index is kept, not the text, so a refill with names in another language keeps the same
    // method. For example, index 3 before the refill is again the third name after the blank
    // entry. clear() leaves the index at -1; a previous -1 stays unselected and runs no handler.
    const int selected = m_flowControl->currentIndex();
    m_flowControl->clear();
    m_flowControl->addItem(FlowControlMethod::BlankEntry);
    m_flowControl->addItems(methodNames);
    m_flowControl->setCurrentIndex(selected);
    if (selected >= 0)
        CboFlowControl_Click();
}

bool FrmDataInput::selectPowerUnits(const QString& text) {
    // Exact and case-sensitive, so a text that differs from an entry only in letter case counts as
    // not found and the selection stays as it was.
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
    textField(TextField::ProjectDate)->setText(date);
}

QString FrmDataInput::captionOf(const QString& controlName) const {
    // An empty name gives an empty caption without a search, and so does a name that matches no
    // child.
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
    // The method is kept both by index and by text; a load selects by the index and ignores the
    // text.
    record.flowControl = {m_flowControl->currentIndex(), m_flowControl->currentText()};
    record.operation = textField(TextField::Operation)->text();
    record.inverterCost = textField(TextField::InverterCost)->text();
    record.utilityRebate = textField(TextField::UtilityRebate)->text();
    record.hourEntries = m_dutyCycle->hourTexts();
    record.totalHours = m_dutyCycle->totalText();
    return record;
}

ReportDataEntrySource FrmDataInput::reportSource() const {
    ReportDataEntrySource source;
    // Each entry pairs a control's object name with a pointer to the member of the source that
    // receives that control's current caption.
    for (const auto& control : ReportCaptionControls::DataEntry)
        source.*control.caption = captionOf(QLatin1String(control.name));
    source.projectName = textField(TextField::ProjectName)->text();
    source.projectEngineer = textField(TextField::ProjectEngineer)->text();
    source.projectDate = textField(TextField::ProjectDate)->text();
    source.currencySymbol = m_currencySymbols[0]->text();
    source.energyRate = textField(TextField::EnergyRate)->text();
    source.loadPower = textField(TextField::LoadPower)->text();
    source.powerSymbol = m_powerSymbol->text();
    source.flowControl = m_flowControl->currentText();
    source.operation = textField(TextField::Operation)->text();
    source.inverterCost = textField(TextField::InverterCost)->text();
    source.utilityRebate = textField(TextField::UtilityRebate)->text();
    source.totalHours = m_dutyCycle->totalText();
    source.hourEntries = m_dutyCycle->hourTexts();
    return source;
}

CalculationCaptions FrmDataInput::calculationCaptions() const {
    // The captions are looked up through captionOf, so calculation messages use the labels as they
    // read now.
    return CalculationCaptions::of([this](const QString& control) { return captionOf(control); });
}

void FrmDataInput::warn(const QString& text) {
    m_dialogs.warning(this, ApplicationTitle, text);
}

void FrmDataInput::CboPowerUnits_Click() {
    // The power symbol beside the load power shows the chosen unit's text, and the signal passes
    // the same text on.
    m_powerSymbol->setText(m_powerUnits->currentText());
    emit powerUnitsChosen(m_powerUnits->currentText());
}

void FrmDataInput::CboCurrancyUnits_Click() {
    for (QLabel* symbol : m_currencySymbols)
        symbol->setText(m_currency->currentText());
    emit currencyChosen(m_currency->currentText());
}

// The curves are read afresh from their first row by each calculation; choosing a method
// only chooses their columns.
void FrmDataInput::CboFlowControl_Click() {
    m_columnChoice.select(m_flowControl->currentIndex(), m_flowControl->currentText());
}

void FrmDataInput::CmdSave_Click() {
    // An empty path ends the save and writes nothing.
    const QString filePath = m_dialogs.saveFileName(this, projectFileFilters());
    if (filePath.isEmpty())
        return;
    try {
        // Only ProjectFileError is caught and reported; any other exception leaves this handler.
        ProjectFileWriter().save(filePath, projectRecord());
    } catch (const ProjectFileError& error) {
        reportFileError(error);
    }
}

void FrmDataInput::CmdLoad_Click() {
    const QString filePath = m_dialogs.openFileName(this, projectFileFilters());
    if (!filePath.isEmpty())
        loadProject(filePath);
}

void FrmDataInput::loadProject(const QString& filePath) {
    try {
        // The reader builds the whole record before any control changes, so a file that cannot be
        // read leaves the screen untouched.
        showLoadedProject(ProjectFileReader().load(filePath), filePath);
    } catch (const ProjectFileError& error) {
        reportFileError(error);
        return;
    }
    // Reached only when showLoadedProject finished. After a failure the fields already set keep
    // their new texts, and the bars and the total's colour are not redrawn.
    m_dutyCycle->redrawAll();
}

// Step by step in the file's order, without checks, so that a refused unit leaves the
// fields before it set.
void FrmDataInput::showLoadedProject(const ProjectRecord& stored, const QString& filePath) {
    textField(TextField::ProjectName)->setText(stored.projectName);
    textField(TextField::ProjectEngineer)->setText(stored.projectEngineer);
    textField(TextField::ProjectDate)->setText(stored.projectDate);
    ProjectLoadRules::checkPowerUnits(stored.powerUnits, filePath);
    // The false result is ignored: a unit the check lets through but the list lacks leaves the
    // previous selection.
    selectPowerUnits(stored.powerUnits);
    ProjectLoadRules::checkCurrency(stored.currencyUnits, filePath);
    selectCurrency(stored.currencyUnits);
    textField(TextField::EnergyRate)->setText(stored.energyRate);
    textField(TextField::LoadPower)->setText(stored.loadPower);
    // By index: the stored name is in the language of whoever saved the file.
    selectFlowControl(ProjectLoadRules::methodEntryIndex(stored.flowControl.index));
    textField(TextField::Operation)->setText(stored.operation);
    textField(TextField::InverterCost)->setText(stored.inverterCost);
    textField(TextField::UtilityRebate)->setText(stored.utilityRebate);
    // Each hour entry is set in index order, and the total is set from the file as stored, not
    // summed from the entries.
    for (int i = 0; i < HourEntryCount; ++i)
        m_dutyCycle->setHourText(i, stored.hourEntries[i]);
    m_dutyCycle->setTotalText(stored.totalHours);
}

void FrmDataInput::reportFileError(const ProjectFileError& error) {
    // The message names the field by the current caption of the label the error points at; with no
    // such label the caption is empty.
    warn(error.messageNaming(captionOf(error.fieldLabel())));
}

void FrmDataInput::CmdCalculate_Click() {
    // The record is read before calculating, so the rebate test below uses the text from before
    // the calculation, even when calculate refused the project or returned early.
    const ProjectRecord record = projectRecord();
    calculate(record);
    // Also after a refused project: the rebate reads "0" and the graph follows the method.
    if (record.utilityRebate.isEmpty())
        textField(TextField::UtilityRebate)->setText(rebateAfterCalculation(record.utilityRebate));
    emit resultsGraphWanted(record.flowControl.index, record.flowControl.text);
}

// A curve table that cannot be read is reported and nothing is calculated, so the results
// screen keeps the figures it had. Money and payback texts take the regional settings (the
// default locale: the system's unless a test pins another).
void FrmDataInput::calculate(const ProjectRecord& record) {
    // Without a curve source the calculation returns with no warning and no calculated signal,
    // though CmdCalculate_Click still emits resultsGraphWanted.
    if (!m_powerCurves)
        return;
    ProjectCalculation outcome;
    try {
        // QLocale() is the default locale, which formats the money and payback texts.
        outcome = calculateProject(record, calculationCaptions(), m_columnChoice, *m_powerCurves, QLocale());
    } catch (const DatabaseError& error) {
        warn(error.message());
        return;
    }
    // A failed check stops before calculated is emitted, so the results screen keeps its previous
    // texts.
    if (outcome.failedCheck) {
        warn(outcome.failedCheck->message);
        // The control to focus is found by object name; if no child has that name, the user sees
        // only the warning.
        if (QWidget* control = findChild<QWidget*>(outcome.failedCheck->focusControl))
            control->setFocus(Qt::OtherFocusReason);
        return;
    }
    emit calculated(outcome.texts);
}

void FrmDataInput::CmdReturn_Click() {
    emit startScreenWanted();
}

// The first showing starts in the project name; later showings keep the focus the user left.
void FrmDataInput::showEvent(QShowEvent* event) {
    // m_shownBefore is set on the first showing and never cleared, so only that showing moves the
    // focus.
    if (!m_shownBefore) {
        m_shownBefore = true;
        textField(TextField::ProjectName)->setFocus(Qt::OtherFocusReason);
    }
    QWidget::showEvent(event);
}

void FrmDataInput::closeEvent(QCloseEvent* event) {
    // The close is accepted here, and exitWanted tells whoever listens that the user closed the
    // window.
    event->accept();
    emit exitWanted();
}
