/*
 * Runs the project save and load commands. Each asks the user for a path through the screen
 * context's dialogs and hands the work to the file writer or reader. Any ProjectFileError becomes
 * a single warning that names the field by its caption. A load copies the stored record into the
 * screen field by field; the unit and currency checks may throw midway, and the duty cycle is
 * redrawn only when the whole record went in.
 */
#include "ui/FrmDataInput/ProjectFileCommands.h"

#include "files/ProjectFileError.h"
#include "files/ProjectFileReader.h"
#include "files/ProjectFileWriter.h"
#include "files/ProjectLoadRules.h"
#include "ui/FrmDataInput/FrmDataInput.h"
#include "ui/common/ScreenContext.h"
#include "ui/common/UserDialogs.h"

namespace {

using TextField = FrmDataInput::TextField;

// The error carries only the field's label, and the screen supplies that label's caption as it is
// shown now.
void report(FrmDataInput& screen, ScreenContext& context, const ProjectFileError& error) {
    context.dialogs->warning(&screen, context.applicationTitle,
                             error.messageNaming(screen.captionOf(error.fieldLabel())));
}

// Step by step in the file's order, so that a refused unit leaves the fields before it set.
void showLoadedProject(FrmDataInput& screen, const ProjectRecord& stored, const QString& filePath) {
    screen.setFieldText(TextField::ProjectName, stored.projectName);
    screen.setFieldText(TextField::ProjectEngineer, stored.projectEngineer);
    screen.setFieldText(TextField::ProjectDate, stored.projectDate);
    // The check runs before the selection, so an unknown unit throws with the name, engineer and
    // date fields already filled.
    ProjectLoadRules::checkPowerUnits(stored.powerUnits, filePath);
    screen.selectPowerUnits(stored.powerUnits);
    ProjectLoadRules::checkCurrency(stored.currencyUnits, filePath);
    screen.selectCurrency(stored.currencyUnits);
    screen.setFieldText(TextField::EnergyRate, stored.energyRate);
    screen.setFieldText(TextField::LoadPower, stored.loadPower);
    // By index: the stored name is in the language of whoever saved the file.
    screen.selectFlowControl(ProjectLoadRules::methodEntryIndex(stored.flowControl.index));
    screen.setFieldText(TextField::Operation, stored.operation);
    screen.setFieldText(TextField::InverterCost, stored.inverterCost);
    screen.setFieldText(TextField::UtilityRebate, stored.utilityRebate);
    for (int i = 0; i < HourEntryCount; ++i)
        screen.setHourEntryText(i, stored.hourEntries[i]);
    screen.setTotalHoursText(stored.totalHours);
}

} // namespace

QStringList projectFileFilters() {
    // Both letter cases, so that files named on a case-sensitive file system are offered too.
    return {QStringLiteral("Voltrix (*.VLX *.vlx)"), QStringLiteral("Text File (*.Txt *.txt *.TXT)")};
}

void CmdSave_Click(FrmDataInput& screen, ScreenContext& context) {
    const QString filePath = context.dialogs->saveFileName(&screen, projectFileFilters());
    // No path means the dialog gave none, so nothing is written or reported.
    if (filePath.isEmpty())
        return;
    try {
        ProjectFileWriter().save(filePath, screen.projectRecord());
    } catch (const ProjectFileError& error) {
        report(screen, context, error);
    }
}

void CmdLoad_Click(FrmDataInput& screen, ScreenContext& context) {
    const QString filePath = context.dialogs->openFileName(&screen, projectFileFilters());
    if (filePath.isEmpty())
        return;
    try {
        const ProjectRecord stored = ProjectFileReader().load(filePath);
        // Reading and showing share one try block. A reader failure leaves the screen untouched,
        // while a failed unit or currency check leaves the fields before it already set.
        showLoadedProject(screen, stored, filePath);
    } catch (const ProjectFileError& error) {
        report(screen, context, error);
        // Returning here skips the redraw after any failure, including a partial load.
        return;
    }
    screen.redrawDutyCycle();
}
