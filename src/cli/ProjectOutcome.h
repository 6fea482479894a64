#pragma once

#include "core/SavingsResult.h"

#include <QString>

// What became of one project file: its figures and texts, or why it was not calculated.
struct ProjectOutcome {
    QString file;
    bool ok = false;
    QString error;
    SavingsResult figures;
    SavingsTexts texts;
};
