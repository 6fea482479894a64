#pragma once

#include <QWidget>

struct ScreenContext;

// The results screen: the power-curve picture of the last calculation and its payback table.
class FrmResults : public QWidget {
    Q_OBJECT

  public:
    explicit FrmResults(ScreenContext& context, QWidget* parent = nullptr);

    // What the window does when it is loaded at start-up: the start screen shown, the others hidden.
    void Form_Load();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void createControls();
    void CmdDataEntry_Click();
    void CmdReturn_Click();
    void CmdContactTarvo_Click();

    ScreenContext& m_context;
};
