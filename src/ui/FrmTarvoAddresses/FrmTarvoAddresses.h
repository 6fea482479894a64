#pragma once

#include "data/OfficeDirectory.h"

#include <QList>
#include <QWidget>

#include <optional>

class LinkLabel;
class QComboBox;
class QLabel;
class UserDialogs;

// The contact directory: the maker's office for a chosen country, its web address a link to
// the desktop's browser. It is handed the offices once; Close asks to go back to the screen
// that opened it, and the choice stays for the next opening.
class FrmTarvoAddresses : public QWidget {
    Q_OBJECT

  public:
    // The country shown when the directory is first opened.
    static inline const QString DefaultCountry = QStringLiteral("Germany");

    explicit FrmTarvoAddresses(UserDialogs& dialogs, QWidget* parent = nullptr);

    // Form_Load: one list entry per office, in the order given (duplicates kept, not sorted),
    // nothing selected and no office shown yet.
    void setOffices(const QList<Office>& offices);

  signals:
    void closeWanted();
    void exitWanted();

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void createControls();
    void Form_Activate();
    void CboCountries_Click();
    void LblWebsite_Click();
    void CmdClose_Click();
    void showOffice(const std::optional<Office>& office);

    UserDialogs& m_dialogs;
    QList<Office> m_offices;
    QComboBox* m_countries = nullptr;
    QLabel* m_country = nullptr;
    QLabel* m_companyName = nullptr;
    QLabel* m_address = nullptr;
    QLabel* m_telephone = nullptr;
    QLabel* m_fax = nullptr;
    QLabel* m_eMail = nullptr;
    LinkLabel* m_website = nullptr;
};
