#pragma once

#include "core/SavingsResult.h"

#include <QGroupBox>

class QLabel;

// The frame "Payback Analysis": the daily and yearly costs with the drive and with the present
// method, the two savings across both columns, and the payback periods in days and years.
class PaybackAnalysisFrame : public QGroupBox {
    Q_OBJECT

  public:
    explicit PaybackAnalysisFrame(QWidget* parent = nullptr);

    void showFigures(const SavingsTexts& texts);
    // The eight texts as shown, for the printed report.
    SavingsTexts figures() const;

  private:
    void createHeadings();
    void createFigures();
    void createGridLines();

    QLabel* m_driveDailyCost = nullptr;
    QLabel* m_altDailyCost = nullptr;
    QLabel* m_driveYearlyCost = nullptr;
    QLabel* m_altYearlyCost = nullptr;
    QLabel* m_dailySaving = nullptr;
    QLabel* m_yearlySaving = nullptr;
    QLabel* m_paybackDays = nullptr;
    QLabel* m_paybackYears = nullptr;
};
