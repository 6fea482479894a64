#pragma once

#include "ui/common/UserDialogs.h"

// The seam answered by the real Qt dialogs and the desktop services.
class QtUserDialogs : public UserDialogs {
  public:
    void warning(QWidget* parent, const QString& title, const QString& text) override;
    QString saveFileName(QWidget* parent, const QStringList& filters) override;
    QString openFileName(QWidget* parent, const QStringList& filters) override;
    void openUrl(const QUrl& url) override;
    std::optional<PrintDialogChoice> printDialog(QWidget* parent, const PrintDialogStart& start) override;
    QStringList installedPrinters() override;
};
