#pragma once

#include "ui/common/UserDialogs.h"

#include <QStringList>

// The dialog seam answered by the snapshot tool: messages are kept to be printed, the open
// dialog answers with the project file given on the command line, and the printer dialog is
// cancelled (the report page has been filled by then).
class ScriptedDialogs : public UserDialogs {
  public:
    void warning(QWidget* parent, const QString& title, const QString& text) override;
    QString saveFileName(QWidget* parent, const QStringList& filters) override;
    QString openFileName(QWidget* parent, const QStringList& filters) override;
    void openUrl(const QUrl& url) override;
    std::optional<PrintDialogChoice> printDialog(QWidget* parent, const PrintDialogStart& start) override;
    QStringList installedPrinters() override;

    const QStringList& warnings() const { return m_warnings; }
    QString lastWarning() const { return m_warnings.value(m_warnings.size() - 1); }

    QStringList openAnswers;

  private:
    QStringList m_warnings;
};
