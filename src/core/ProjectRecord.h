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
    QString ProjectName;
    QString ProjectEngineer;
    QString ProjectDate;
    QString PowerUnits;
    QString CurrancyUnits;
    QString EnergyRate;
    QString LoadPower;
    FlowControlSelection FlowControl;
    QString Operation;
    QString InverterCost;
    QString UtilityRebate;
    std::array<QString, HourEntryCount> HourEntry{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    QString TotalHours;
};
