#include "ui/common/QtUserDialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinterInfo>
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

// The dialog works on a printer of its own, so that the program's printer takes the choice in
// its own order afterwards.
std::optional<PrintDialogChoice> QtUserDialogs::printDialog(QWidget* parent, const PrintDialogStart& start) {
    QPrinter scratch(QPrinter::HighResolution);
    if (!start.printerName.isEmpty())
        scratch.setPrinterName(start.printerName);
    if (!start.outputFileName.isEmpty())
        scratch.setOutputFileName(start.outputFileName);
    scratch.setPageSize(start.paperSize);
    scratch.setPaperSource(start.paperSource);

    QPrintDialog dialog(&scratch, parent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // A PDF file is how a report often leaves the machine, and without a printer the only way.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;

    PrintDialogChoice choice;
    choice.printerName = scratch.printerName();
    if (scratch.outputFormat() == QPrinter::PdfFormat)
        choice.outputFileName = scratch.outputFileName();
    choice.copies = scratch.copyCount();
    choice.orientation = scratch.pageLayout().orientation();
    choice.colourMode = scratch.colorMode();
    choice.duplex = scratch.duplex();
    choice.paperSource = scratch.paperSource();
    choice.paperSize = scratch.pageLayout().pageSize();
    choice.resolution = scratch.resolution();
    return choice;
}

QStringList QtUserDialogs::installedPrinters() {
    return QPrinterInfo::availablePrinterNames();
}
