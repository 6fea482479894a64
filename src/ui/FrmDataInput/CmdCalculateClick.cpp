#include "ui/FrmDataInput/CmdCalculateClick.h"

#include "core/CalculationChecks.h"
#include "core/SavingsCalculator.h"
#include "core/SavingsFormatter.h"
#include "data/DatabaseError.h"
#include "data/PowerCurveReader.h"
#include "ui/FrmDataInput/FrmDataInput.h"
#include "ui/FrmResults/FrmResults.h"
#include "ui/common/ScreenContext.h"
#include "ui/common/UserDialogs.h"

#include <QLocale>

namespace {

// The regional settings the money and payback texts are written with. The default locale is
// the system's unless the program (or a test) pins another with QLocale::setDefault.
QLocale regionalSettings() {
    return QLocale();
}

// Reads the curves, calculates and shows the results screen in place of the data entry screen.
// A curve table that cannot be read is reported and nothing is calculated, so the results
// screen keeps the figures it had.
void calculateAndShow(FrmDataInput& screen, ScreenContext& context, const ProjectRecord& record) {
    PowerCurveTable curves;
    try {
        curves = readPowerCurveTable(screen.powerCurvesSource(), screen.columnChoice());
    } catch (const DatabaseError& error) {
        context.dialogs->warning(&screen, context.applicationTitle, error.message());
        return;
    }
    const SavingsResult result = CalculateSavings(record, curves);
    FrmResults& results = *context.screens.results;
    results.showFigures(FormatSavingsResult(result, record.currencyUnits, regionalSettings()));
    results.show();
    screen.hide();
}

} // namespace

void CmdCalculate_Click(FrmDataInput& screen, ScreenContext& context) {
    const ProjectRecord record = screen.projectRecord();
    if (const std::optional<FailedCheck> failed =
            runCalculationChecks(record, screen.calculationCaptions())) {
        context.dialogs->warning(&screen, context.applicationTitle, failed->message);
        screen.focusControl(failed->focusControl);
    } else {
        calculateAndShow(screen, context, record);
    }
    // Also after a refused project: the rebate reads "0" and the graph follows the method.
    if (record.utilityRebate.isEmpty())
        screen.setUtilityRebateText(QStringLiteral("0"));
    context.screens.results->setGraphFor(record.flowControl.index, record.flowControl.text,
                                         context.InverterTraceText, context.programFolder);
}
