#pragma once

#include "report/ReportContent.h"

#include <QWidget>

class QPicture;

// The printed report's page: it holds the report as last filled and draws it. It is never
// shown; the print action prints its page, and it keeps the last report until the next print.
class FrmPrint : public QWidget {
    Q_OBJECT

  public:
    explicit FrmPrint(QWidget* parent = nullptr);

    const ReportContent& report() const { return m_report; }
    void showReport(const ReportContent& report);

    // The page recorded in twips, for replay on a printer as text and vector drawing.
    QPicture page() const;

  signals:
    // It is closed only by the shutdown, which is then already running.
    void exitWanted();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    ReportContent m_report;
};
