#pragma once

#include <QString>

// The figures of one calculation. Money figures are in the project's currency; a payback
// is NaN when the saving it divides by is zero (the quotient has no meaning then), and a
// negative quotient that rounds to zero is held as -0.
struct SavingsResult {
    double driveDailyEnergy = 0.0; // kWh per day with the drive
    double altDailyEnergy = 0.0;   // kWh per day with the present method (a single-precision sum)
    double driveDailyCost = 0.0;
    double altDailyCost = 0.0;
    double driveYearlyCost = 0.0;
    double altYearlyCost = 0.0;
    double dailySaving = 0.0;
    double yearlySaving = 0.0;
    double paybackDays = 0.0;
    double paybackYears = 0.0;
};

// The eight display texts, one per results label.
struct SavingsTexts {
    QString driveDailyCost;
    QString altDailyCost;
    QString driveYearlyCost;
    QString altYearlyCost;
    QString dailySaving;
    QString yearlySaving;
    QString paybackDays;
    QString paybackYears;
};
