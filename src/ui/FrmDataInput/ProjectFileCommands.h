#pragma once

#include <QStringList>

class FrmDataInput;
struct ScreenContext;

// The choices of the project file dialogs, the first preselected.
QStringList projectFileFilters();

// "&Save Project": writes the project as the screen shows it to the file the user chooses.
// A text the file cannot hold, or a file that cannot be written, is reported once, naming
// the field by its label's caption; nothing is written then.
void CmdSave_Click(FrmDataInput& screen, ScreenContext& context);

// "&Load Project": puts a project file's texts into the screen in the file's order, without
// checking them, and redraws the duty cycle. A file that cannot be read changes nothing; a
// unit or currency that is not in its list stops the load there. Either is reported once.
void CmdLoad_Click(FrmDataInput& screen, ScreenContext& context);
