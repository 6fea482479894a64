#pragma once

class FrmTitle;
class FrmDataInput;
class FrmResults;
class FrmPrint;
class FrmTarvoAddresses;
class Frm_Product_Info;

// The program's six windows. Each is created once at start-up and afterwards only shown and
// hidden, so a window keeps its contents while it is hidden.
struct Screens {
    FrmTitle* title = nullptr;
    FrmDataInput* dataInput = nullptr;
    FrmResults* results = nullptr;
    FrmPrint* print = nullptr;
    FrmTarvoAddresses* addresses = nullptr;
    Frm_Product_Info* productInfo = nullptr;
};
