#pragma once

class FrmDataInput;
struct ScreenContext;

// "&Calculate Saving": the checks of the project on the data entry screen, the calculation,
// and the results screen shown with the figures of the selected method.
void CmdCalculate_Click(FrmDataInput& screen, ScreenContext& context);
