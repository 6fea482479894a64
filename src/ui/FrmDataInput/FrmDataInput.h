#pragma once

#include "core/CalculationChecks.h"
#include "core/FieldValidation.h"
#include "core/PowerCurveColumnChoice.h"
#include "core/ProjectRecord.h"
#include "data/TableCursor.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <optional>

class DutyCycleFrame;
class FocusLeaveGuard;
class QComboBox;
class QGroupBox;
class QLabel;
class TypingLimitEdit;
struct ScreenContext;

// The data entry screen: the current project lives in its controls. Numeric fields are
// checked as the focus leaves them; a refused field keeps the focus.
class FrmDataInput : public QWidget {
    Q_OBJECT

  public:
    // The fields that hold a typed text, in the project's order.
    enum class TextField {
        ProjectName,
        ProjectEngineer,
        ProjectDate,
        EnergyRate,
        LoadPower,
        Operation,
        InverterCost,
        UtilityRebate,
    };

    explicit FrmDataInput(ScreenContext& context, QWidget* parent = nullptr);
    ~FrmDataInput() override;

    // Empties the method list, adds the blank entry and the seven names, and selects the
    // entry that was selected before, as a choice by the user would.
    void refillFlowControlList(const QStringList& methodNames);

    // Select a unit entry by its text, as a choice by the user would; false when the text is
    // not an entry of the list.
    bool selectPowerUnits(const QString& text);
    bool selectCurrency(const QString& text);
    QString powerUnitsText() const;
    QString currencyText() const;

    void setProjectDate(const QString& date);

    // The project as the screen shows it.
    ProjectRecord projectRecord() const;
    // The current captions of the labels that name the checked fields.
    CalculationCaptions calculationCaptions() const;
    // Moves the focus to the control of that name ("TxtEnergyRate", "TxtHourEntry_0").
    void focusControl(const QString& objectName);
    void setUtilityRebateText(const QString& text);

    // The current caption of a control by its name ("LblEnergyRate"), to name a field in a
    // message; empty when there is no such control.
    QString captionOf(const QString& controlName) const;

    // Writing the project as a load does, field by field: no check runs.
    void setFieldText(TextField field, const QString& text);
    // Selects method entry `index` (0 the blank entry), as a choice by the user would.
    void selectFlowControl(int index);
    void setHourEntryText(int index, const QString& text);
    void setTotalHoursText(const QString& text);
    // An empty hour entry shows "0", every bar follows its entry, the total is coloured by its value.
    void redrawDutyCycle();

    const PowerCurveColumnChoice& columnChoice() const { return m_columnChoice; }
    TableCursor& powerCurvesSource() { return *m_powerCurves; }

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void createProjectInformation(QGroupBox* frame);
    void createCostConsumption(QGroupBox* frame);
    void createButtons();
    void setKeyboardOrder();
    TypingLimitEdit* createTextField(TextField field, const char* name, int typingLimit, QWidget* frame);
    void guardNumericField(TextField field, NumericField rule, const char* labelName);
    TypingLimitEdit* textField(TextField field) const;

    void CboPowerUnits_Click();
    void CboCurrancyUnits_Click();
    void CboFlowControl_Click();
    void CmdReturn_Click();
    void centreOnScreen();

    ScreenContext& m_context;
    FocusLeaveGuard* m_guard = nullptr;
    std::optional<TableCursor> m_powerCurves; // DatPowerCurves
    PowerCurveColumnChoice m_columnChoice;
    bool m_shownBefore = false;

    std::array<TypingLimitEdit*, 8> m_textFields{}; // by TextField
    QComboBox* m_powerUnits = nullptr;
    QComboBox* m_currency = nullptr;
    QComboBox* m_flowControl = nullptr;
    QLabel* m_powerSymbol = nullptr;
    QLabel* m_currencySymbols[3] = {};
    DutyCycleFrame* m_dutyCycle = nullptr;
};
