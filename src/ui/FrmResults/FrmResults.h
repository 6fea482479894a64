#pragma once

#include "core/SavingsResult.h"
#include "report/ReportSources.h"

#include <QWidget>

class PaybackAnalysisFrame;
class PowerGraphFrame;

// The results screen: the power-curve picture of the last calculation and its payback table.
// It computes nothing; the calculation's figures and graph are handed to it, and it announces
// where the user goes next.
class FrmResults : public QWidget {
    Q_OBJECT

  public:
    explicit FrmResults(QWidget* parent = nullptr);

    // What the window does when it is loaded at start-up: asks for the start screen, so that
    // it is the one window shown.
    void Form_Load();

    void showFigures(const SavingsTexts& texts);
    // The eight figures as shown.
    SavingsTexts figures() const;
    // The payback analysis as shown, captions and figures, for the printed report.
    ReportResultsSource reportSource() const;

    // The picture, title and legend of the method at list index `methodIndex` showing
    // `methodText`. An index that names no method leaves the picture as it is.
    void setGraphFor(int methodIndex, const QString& methodText, const QString& inverterTraceText,
                     const QString& programFolder);

    // "<programFolder>/art work/Power Graph <n>.jpg"
    static QString powerGraphPath(const QString& programFolder, int methodIndex);

  signals:
    void startScreenWanted();
    void dataEntryWanted();
    void contactDirectoryWanted();
    void printWanted();
    void exitWanted();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void createButtons();
    void CmdDataEntry_Click();
    void CmdReturn_Click();
    void CmdContactTarvo_Click();
    void CmdPrint_Click();

    PowerGraphFrame* m_graph = nullptr;
    PaybackAnalysisFrame* m_payback = nullptr;
};
