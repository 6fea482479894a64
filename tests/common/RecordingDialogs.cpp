#include "common/RecordingDialogs.h"

#include <QUrl>

void RecordingDialogs::warning(QWidget*, const QString& title, const QString& text) {
    warnings.append({title, text});
}

QString RecordingDialogs::saveFileName(QWidget*, const QStringList& filters) {
    fileDialogFilters.append(filters);
    return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
}

QString RecordingDialogs::openFileName(QWidget*, const QStringList& filters) {
    fileDialogFilters.append(filters);
    return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
}

void RecordingDialogs::openUrl(const QUrl& url) {
    openedUrls.append(url.toString());
}

std::optional<PrintDialogChoice> RecordingDialogs::printDialog(QWidget*, const PrintDialogStart& start) {
    printDialogStarts.append(start);
    return printAnswers.isEmpty() ? std::nullopt : printAnswers.takeFirst();
}

QStringList RecordingDialogs::installedPrinters() {
    ++printerListings;
    return printers;
}
