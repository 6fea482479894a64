#pragma once

#include "ui/FrmDataInput/FrmDataInput.h"
#include "ui/FrmPrint/FrmPrint.h"
#include "ui/FrmResults/FrmResults.h"
#include "ui/FrmTarvoAddresses/FrmTarvoAddresses.h"
#include "ui/FrmTitle/FrmTitle.h"
#include "ui/Frm_Product_Info/Frm_Product_Info.h"

#include <memory>

// The program's six windows. Each is created once at start-up and afterwards only shown and
// hidden, so a window keeps its contents while it is hidden. Declared in the order they are
// destroyed last-first: the start screen outlives the others.
struct Windows {
    std::unique_ptr<FrmTitle> title;
    std::unique_ptr<FrmDataInput> dataInput;
    std::unique_ptr<FrmTarvoAddresses> addresses;
    std::unique_ptr<FrmResults> results;
    std::unique_ptr<FrmPrint> print;
    std::unique_ptr<Frm_Product_Info> productInfo;

    // The window of that object name ("FrmTitle"), or null.
    QWidget* named(const QString& objectName) const;
};
