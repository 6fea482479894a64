#pragma once

#include <QString>

// The figures of one calculation. Money figures are in the project's currency; a payback
// is NaN when the saving it divides by is zero (the quotient has no meaning then).
struct SavingsResult {
    double DriveDailyEnergy = 0.0; // kWh per day with the drive
    double AltDailyEnergy = 0.0;   // kWh per day with the present method (a single-precision sum)
    double DriveDailyCost = 0.0;
    double AltDailyCost = 0.0;
    double DriveYearlyCost = 0.0;
    double AltYearlyCost = 0.0;
    double DailySaving = 0.0;
    double YearlySaving = 0.0;
    double PaybackDays = 0.0;
    double PaybackYears = 0.0;
};

// The eight display texts, one per results label.
struct SavingsTexts {
    QString DriveDailyCost;
    QString AltDailyCost;
    QString DriveYearlyCost;
    QString AltYearlyCost;
    QString DailySaving;
    QString YearlySaving;
    QString PaybackDays;
    QString PaybackYears;
};
