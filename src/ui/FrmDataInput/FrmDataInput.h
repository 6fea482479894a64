#pragma once

#include "core/CalculationChecks.h"
#include "core/PowerCurveColumnChoice.h"
#include "core/ProjectRecord.h"
#include "data/TableCursor.h"

#include <QStringList>
#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
struct ScreenContext;

// The data entry screen: the current project lives in its controls.
class FrmDataInput : public QWidget {
    Q_OBJECT

  public:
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

    const PowerCurveColumnChoice& columnChoice() const { return m_columnChoice; }
    TableCursor& powerCurvesSource() { return *m_powerCurves; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void createControls();
    void CboPowerUnits_Click();
    void CboCurrancyUnits_Click();
    void CboFlowControl_Click();

    ScreenContext& m_context;
    std::optional<TableCursor> m_powerCurves; // DatPowerCurves
    PowerCurveColumnChoice m_columnChoice;

    QComboBox* m_powerUnits = nullptr;
    QComboBox* m_currency = nullptr;
    QComboBox* m_flowControl = nullptr;
    QLineEdit* textBox(const char* name) const;
    QString captionOf(const char* name) const;

    QLineEdit* m_projectDate = nullptr;
    QLabel* m_powerSymbol = nullptr;
    QLabel* m_currencySymbols[3] = {};
};
