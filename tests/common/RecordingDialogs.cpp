/*
 * Answers the UserDialogs calls by recording each request in public lists and taking answers from
 * queues the test fills. takeFirst consumes answers in call order, and an empty queue gives an
 * empty name or nullopt.
 */
#include "common/RecordingDialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QUrl>

void RecordingDialogs::warning(QWidget* parent, const QString& title, const QString& text) {
    warnings.append({title, text});
    if (!showWarningBoxes)
        return;
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    // The zero-delay timer fires inside exec()'s event loop. It activates the box and presses
    // Return, or rejects the box if it never becomes active, so exec() always returns.
    QTimer::singleShot(0, &box, [&box] {
        QApplication::setActiveWindow(&box);
        if (QTest::qWaitForWindowActive(&box))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else
            box.reject();
    });
    box.exec();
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
    // Lets a test check how often the printer list was asked for.
    ++printerListings;
    return printers;
}
