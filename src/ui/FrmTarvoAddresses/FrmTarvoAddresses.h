#pragma once

#include <QWidget>

// The contact directory: the maker's office for a chosen country. Close asks to go back to
// the screen that opened it.
class FrmTarvoAddresses : public QWidget {
    Q_OBJECT

  public:
    explicit FrmTarvoAddresses(QWidget* parent = nullptr);

  signals:
    void closeWanted();
    void exitWanted();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void CmdClose_Click();
};
