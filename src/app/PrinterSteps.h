#pragma once

#include "ui/common/PrintDialogValues.h"

#include <QString>
#include <QStringList>

// How the printer dialog's choice reaches the program's printer. `Printer` is a QPrinter, or
// any type with its setters and getters of the same names.
namespace PrinterSteps {

// Makes the printer the dialog names current. The names are compared in upper case; the
// installed printers are walked in their order only when the current printer's device name is
// not exactly the dialog's name in upper case, every match becomes current in turn (so the
// last one stays), and without a match the current printer stays.
template <typename Printer, typename InstalledPrinters>
void selectPrinter(Printer& printer, const QString& dialogName, InstalledPrinters installedPrinters) {
    const QString wanted = dialogName.toUpper();
    if (printer.printerName() == wanted)
        return;
    const QStringList installed = installedPrinters();
    for (const QString& name : installed)
        if (name.toUpper() == wanted)
            printer.setPrinterName(name);
}

// The page settings in their order. The paper source is set only when it differs: a setting
// made on a QPrinter counts as the user's own and is carried over to the next printer chosen.
template <typename Printer> void applyPageSettings(Printer& printer, const PrintDialogChoice& choice) {
    printer.setCopyCount(choice.copies);
    printer.setPageOrientation(choice.orientation);
    printer.setColorMode(choice.colourMode);
    printer.setDuplex(choice.duplex);
    if (printer.paperSource() != choice.paperSource)
        printer.setPaperSource(choice.paperSource);
    printer.setPageSize(choice.paperSize);
    printer.setResolution(choice.resolution);
}

} // namespace PrinterSteps
