#include "ui/FrmDataInput/CmdCalculateClick.h"

// Filled in with the results screen.
void CmdCalculate_Click(FrmDataInput&, ScreenContext&) {}
