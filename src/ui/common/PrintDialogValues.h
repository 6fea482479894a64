#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QString>

// What the printer dialog starts from: the current printer, its destination, paper size and
// paper source.
struct PrintDialogStart {
    QString printerName;    // the printer's device name; empty when there is none
    QString outputFileName; // a PDF file the printer writes instead; empty: the printer itself
    QPageSize paperSize;
    QPrinter::PaperSource paperSource = QPrinter::Auto;
};

// What the user chose in the printer dialog: the printer or a PDF file, and the page settings.
struct PrintDialogChoice {
    QString printerName;    // as the dialog names it
    QString outputFileName; // a PDF file chosen instead of a printer; empty: the printer
    int copies = 1;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QPrinter::ColorMode colourMode = QPrinter::Color;
    QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
    QPrinter::PaperSource paperSource = QPrinter::Auto;
    QPageSize paperSize = QPageSize(QPageSize::A4);
    int resolution = 1200; // dots per inch
};
