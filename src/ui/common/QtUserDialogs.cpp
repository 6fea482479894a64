#include "ui/common/QtUserDialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

void QtUserDialogs::warning(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.exec();
}

QString QtUserDialogs::saveFileName(QWidget* parent, const QStringList& filters) {
    // The name is used exactly as chosen: no default suffix is added.
    return QFileDialog::getSaveFileName(parent, QString(), QString(), filters.join(QStringLiteral(";;")));
}

QString QtUserDialogs::openFileName(QWidget* parent, const QStringList& filters) {
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filters.join(QStringLiteral(";;")));
}

void QtUserDialogs::openUrl(const QUrl& url) {
    QDesktopServices::openUrl(url);
}
