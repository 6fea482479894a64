#pragma once

#include "core/ProjectRecord.h"
#include "core/SavingsResult.h"

#include <QString>

// What became of one project file: its figures and texts, or why it was not calculated.
struct ProjectOutcome {
    QString file;
    bool ok = false;
    QString error;
    ProjectRecord record; // as the data entry screen shows it after the load
    SavingsResult figures;
    SavingsTexts texts;
};
