#pragma once

#include <QWidget>

class QLabel;

// The product information window: a picture, the product name, version, release date,
// supported platforms and company name, and Exit back to the start screen.
class Frm_Product_Info : public QWidget {
    Q_OBJECT

  public:
    explicit Frm_Product_Info(QWidget* parent = nullptr);

    // Written at start-up from the program's version data.
    void setVersionData(const QString& fileVersion, const QString& productName, const QString& companyName,
                        const QString& comments);

  signals:
    void startScreenWanted();

  protected:
    // The close box does what Exit does, so the program never runs on with no window shown.
    void closeEvent(QCloseEvent* event) override;

  private:
    // Back to the start screen.
    void CmdExit_Click();

    QLabel* m_lblInfo1 = nullptr;
    QLabel* m_lblInfo2 = nullptr;
    QLabel* m_lblInfo4 = nullptr;
    QLabel* m_lblInfo5 = nullptr;
};
