#pragma once

#include "core/MakerWebAddress.h"
#include "report/ReportSources.h"

#include <QStringList>
#include <QWidget>

class LinkLabel;
class QComboBox;
class QLabel;
class UserDialogs;

// The start screen: the language, the way on to the data entry screen, the contact directory
// and the product information, the maker's web address, and Exit. It announces what the user
// asks for; the program decides what shows.
class FrmTitle : public QWidget {
    Q_OBJECT

  public:
    static inline const QString WebAddress = QString::fromLatin1(MakerWebAddress);

    explicit FrmTitle(UserDialogs& dialogs, QWidget* parent = nullptr);
    ~FrmTitle() override;

    // Adds the languages to the end of the list, in the order given; the text shown stays.
    void addLanguages(const QStringList& languages);
    // Shows a language as the list's text; when it is an entry of the list, that entry is selected.
    void showLanguage(const QString& language);
    QComboBox* languageList() const { return m_languageList; }

    // The title as shown, for the printed report.
    ReportTitleSource reportSource() const;

  signals:
    void dataEntryWanted();
    void contactDirectoryWanted();
    void productInfoWanted();
    void exitWanted();
    // A language was picked from the list (not merely typed).
    void languagePicked(const QString& language);
    // The list's text changed, by a pick, by typing or by the program: the language the
    // settings keep.
    void languageTextChanged(const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void createControls();
    void CmdStartCalc_Click();
    void ImgGlobe_Click();
    void Img_Info_Click();
    void Lblwebaddress_Click();

    UserDialogs& m_dialogs;
    QComboBox* m_languageList = nullptr;
    LinkLabel* m_webAddress = nullptr;
    QLabel* m_contactLabel = nullptr;
};
