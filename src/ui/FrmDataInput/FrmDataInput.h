#pragma once

#include "core/FieldValidation.h"
#include "core/PowerCurveColumnChoice.h"
#include "core/ProjectRecord.h"
#include "core/SavingsResult.h"
#include "report/ReportSources.h"

#include <QStringList>
#include <QWidget>

#include <array>

class DutyCycleFrame;
class FocusLeaveGuard;
class PowerCurveSource;
class ProjectFileError;
class QComboBox;
class QGroupBox;
class QLabel;
class TypingLimitEdit;
class UserDialogs;
struct CalculationCaptions;

// The data entry screen: the current project lives in its controls. Numeric fields are
// checked as the focus leaves them; a refused field keeps the focus. It saves, loads and
// calculates the project itself, and announces the results and where the user goes next.
class FrmDataInput : public QWidget {
    Q_OBJECT

  public:
    // `powerCurves` is where a calculation reads its curves; without one nothing is calculated.
    FrmDataInput(UserDialogs& dialogs, PowerCurveSource* powerCurves, QWidget* parent = nullptr);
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

    // Loads the project file as "&Load Project" does once its file was picked: the same checks,
    // and a file that does not load is reported and changes no more than that load would.
    void loadProject(const QString& filePath);

    // The project as the screen shows it.
    ProjectRecord projectRecord() const;
    // The screen's captions and texts as shown, for the printed report.
    ReportDataEntrySource reportSource() const;
    // The columns the selected method's calculation reads.
    const PowerCurveColumnChoice& columnChoice() const { return m_columnChoice; }

  signals:
    void startScreenWanted();
    void exitWanted();
    // A calculation passed its checks: its texts, for the results screen.
    void calculated(const SavingsTexts& texts);
    // After every calculation, passed or not: the method whose graph the results screen shows.
    void resultsGraphWanted(int methodIndex, const QString& methodText);
    void powerUnitsChosen(const QString& powerUnits);
    void currencyChosen(const QString& currency);

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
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

    void createProjectInformation(QGroupBox* frame);
    void createCostConsumption(QGroupBox* frame);
    void createButtons();
    void setKeyboardOrder();
    TypingLimitEdit* createTextField(TextField field, const char* name, int typingLimit, QWidget* frame);
    void guardNumericField(TextField field, NumericField rule, const char* labelName);
    TypingLimitEdit* textField(TextField field) const;
    QString captionOf(const QString& controlName) const;
    CalculationCaptions calculationCaptions() const;
    void warn(const QString& text);

    void showLoadedProject(const ProjectRecord& stored, const QString& filePath);
    void selectFlowControl(int index);
    void reportFileError(const ProjectFileError& error);
    void calculate(const ProjectRecord& record);

    void CboPowerUnits_Click();
    void CboCurrancyUnits_Click();
    void CboFlowControl_Click();
    void CmdSave_Click();
    void CmdLoad_Click();
    void CmdCalculate_Click();
    void CmdReturn_Click();

    UserDialogs& m_dialogs;
    PowerCurveSource* m_powerCurves;
    FocusLeaveGuard* m_guard = nullptr;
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
