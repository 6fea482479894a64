#pragma once

#include <QString>

#include <array>

inline constexpr int HourEntryCount = 11; // flow 0%, 10%, ... 100%

// The selected entry of the flow-control list: its index identifies the method
// (-1 nothing selected, 0 the blank entry, 1..7 the methods), its text is the
// translated name and is never used to identify it.
struct FlowControlSelection {
    int index = -1;
    QString text;
};

// The inputs of one project, held as the texts the data entry screen shows.
struct ProjectRecord {
    QString projectName;
    QString projectEngineer;
    QString projectDate;
    QString powerUnits;
    QString currencyUnits;
    QString energyRate;
    QString loadPower;
    FlowControlSelection flowControl;
    QString operation;
    QString inverterCost;
    QString utilityRebate;
    std::array<QString, HourEntryCount> hourEntries{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    QString totalHours;
};
