#pragma once

#include "ui/common/PrintDialogValues.h"

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;
class QUrl;

// The title of every message box: the application's title.
inline const QString ApplicationTitle = QStringLiteral("Voltrix");

// Every modal question the program asks, and every hand-over to the desktop, goes through
// this seam, so that tests can answer it without a modal loop.
class UserDialogs {
  public:
    virtual ~UserDialogs() = default;

    // A warning message box: exclamation icon, one OK button, the given title.
    virtual void warning(QWidget* parent, const QString& title, const QString& text) = 0;

    // File dialogs. `filters` are the choices in order ("Voltrix (*.VLX)", ...), the first
    // preselected. The save dialog asks before overwriting. An empty result means cancelled.
    virtual QString saveFileName(QWidget* parent, const QStringList& filters) = 0;
    virtual QString openFileName(QWidget* parent, const QStringList& filters) = 0;

    // Hands a web address to the desktop's default handler.
    virtual void openUrl(const QUrl& url) = 0;

    // The printer dialog, started from `start`, with no choice of a selection or of pages and
    // with printing to a PDF file offered. No value means cancelled.
    virtual std::optional<PrintDialogChoice> printDialog(QWidget* parent, const PrintDialogStart& start) = 0;

    // The device names of the installed printers, in the platform's order.
    virtual QStringList installedPrinters() = 0;
};
