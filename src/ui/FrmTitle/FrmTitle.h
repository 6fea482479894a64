#pragma once

#include "core/MakerWebAddress.h"
#include "data/TableCursor.h"

#include <QWidget>

#include <optional>

class AppDatabase;
class LinkLabel;
class PictureBox;
class QComboBox;
class QLabel;
class QPushButton;
struct ScreenContext;

// The start screen: the language, the way on to the data entry screen, the contact directory
// and the product information, the maker's web address, and Exit. It holds the data sources
// of the languages, the translation and the user settings for the whole run.
class FrmTitle : public QWidget {
    Q_OBJECT

  public:
    static inline const QString WebAddress = QString::fromLatin1(MakerWebAddress);

    explicit FrmTitle(ScreenContext& context, QWidget* parent = nullptr);
    ~FrmTitle() override;

    // Opens DatLanguages, DatTranslation and DatUserSettings, in that order.
    void openDataSources(AppDatabase& database);
    TableCursor& languagesSource() { return *m_languages; }
    TableCursor& translationSource() { return *m_translation; }
    TableCursor& userSettingsSource() { return *m_userSettings; }

    // Adds each language from the languages cursor's current row to the end, in stored order.
    void fillLanguageList();
    QComboBox* languageList() const { return m_languageList; }

  signals:
    // A language was picked from the list (not merely typed).
    void languagePicked();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void createControls();
    void openDataEntry();
    void openContactDirectory();
    void openProductInfo();
    void openWebAddress();

    ScreenContext& m_context;
    std::optional<TableCursor> m_languages;
    std::optional<TableCursor> m_translation;
    std::optional<TableCursor> m_userSettings;

    QComboBox* m_languageList = nullptr;
    LinkLabel* m_webAddress = nullptr;
    QLabel* m_contactLabel = nullptr;
};
