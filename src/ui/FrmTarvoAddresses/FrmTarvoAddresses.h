#pragma once

#include <QWidget>

struct ScreenContext;

// The contact directory: the maker's office for a chosen country. Close returns to the screen
// that opened it.
class FrmTarvoAddresses : public QWidget {
    Q_OBJECT

  public:
    explicit FrmTarvoAddresses(ScreenContext& context, QWidget* parent = nullptr);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void CmdClose_Click();

    ScreenContext& m_context;
};
