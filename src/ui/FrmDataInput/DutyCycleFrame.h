#pragma once

#include "core/DutyCycle.h"

#include <QGroupBox>

#include <array>

class FocusLeaveGuard;
class QLabel;
class QLineEdit;
class TypingLimitEdit;

// The frame "Application Duty Cycle": the eleven hour entries under their flow steps, one bar
// per entry over the hours scale, and the total, which turns light green at exactly 24.
// Entering a zero entry empties it; leaving an entry checks it and the total, and a refused
// entry keeps the focus through the window's guard.
class DutyCycleFrame : public QGroupBox {
    Q_OBJECT

  public:
    DutyCycleFrame(FocusLeaveGuard& guard, QWidget* parent);

    DutyCycle::HourTexts hourTexts() const;
    QLineEdit* hourEntry(int index) const;
    void setHourText(int index, const QString& text);
    QString totalText() const;
    void setTotalText(const QString& text);

    // After a load: an empty entry shows "0", every bar follows its entry, and the total, as
    // it stands, is coloured by its value.
    void redrawAll();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createScale();
    void createColumns(FocusLeaveGuard& guard);
    void createTotal();
    void placeBar(int index, const DutyCycle::BarGeometry& bar);
    void colourTotal(bool fullDay);
    void noteWindowLeft(QEvent* event);
    void TxtHourEntry_GotFocus(int index);
    bool TxtHourEntry_Validate(int index);

    std::array<TypingLimitEdit*, HourEntryCount> m_entries{};
    std::array<QWidget*, HourEntryCount> m_bars{};
    QLabel* m_total = nullptr;
    QString m_previousHourText; // the entry's text just after it was entered
    bool m_windowLeft = false;  // the window was hidden or another window of the program was used
};
