#pragma once

#include "ui/common/UserDialogs.h"

#include <QList>
#include <QStringList>

// The dialog seam answered by a test: warnings and opened addresses are recorded, file and
// printer dialogs take their answers from queues (an empty queue answers as Cancel would), and
// the installed printers are the test's list. Warnings can also be shown as real message boxes
// over their window, answered with Enter, so that the window loses and regains the focus as it
// does for a user.
class RecordingDialogs : public UserDialogs {
  public:
    struct Warning {
        QString title;
        QString text;
    };

    void warning(QWidget* parent, const QString& title, const QString& text) override;
    QString saveFileName(QWidget* parent, const QStringList& filters) override;
    QString openFileName(QWidget* parent, const QStringList& filters) override;
    void openUrl(const QUrl& url) override;
    std::optional<PrintDialogChoice> printDialog(QWidget* parent, const PrintDialogStart& start) override;
    QStringList installedPrinters() override;

    bool showWarningBoxes = false;
    QList<Warning> warnings;
    QStringList openedUrls;
    QStringList saveAnswers;
    QStringList openAnswers;
    QList<QStringList> fileDialogFilters;

    QList<std::optional<PrintDialogChoice>> printAnswers;
    QList<PrintDialogStart> printDialogStarts; // what each printer dialog started from
    QStringList printers;                      // the installed printers
    int printerListings = 0;                   // how often the installed printers were asked for
};
