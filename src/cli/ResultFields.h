#pragma once

#include "core/SavingsResult.h"

#include <QString>

#include <array>
#include <optional>

// The results in the order and under the names every output form uses.
namespace ResultFields {

struct Figure {
    const char* name;
    QString SavingsTexts::*text; // null for the energies, which have no text
    double SavingsResult::*figure;
};

inline constexpr int TextCount = 8;

// The eight figures with texts, then the two daily energies.
inline const std::array<Figure, 10> Figures{{
    {"DriveDailyCost", &SavingsTexts::driveDailyCost, &SavingsResult::driveDailyCost},
    {"AltDailyCost", &SavingsTexts::altDailyCost, &SavingsResult::altDailyCost},
    {"DriveYearlyCost", &SavingsTexts::driveYearlyCost, &SavingsResult::driveYearlyCost},
    {"AltYearlyCost", &SavingsTexts::altYearlyCost, &SavingsResult::altYearlyCost},
    {"DailySaving", &SavingsTexts::dailySaving, &SavingsResult::dailySaving},
    {"YearlySaving", &SavingsTexts::yearlySaving, &SavingsResult::yearlySaving},
    {"PaybackDays", &SavingsTexts::paybackDays, &SavingsResult::paybackDays},
    {"PaybackYears", &SavingsTexts::paybackYears, &SavingsResult::paybackYears},
    {"DriveDailyEnergy", nullptr, &SavingsResult::driveDailyEnergy},
    {"AltDailyEnergy", nullptr, &SavingsResult::altDailyEnergy},
}};

// The shortest text that reads back to the figure, "." as the point (-0 is "-0.0");
// empty for a figure without meaning (a payback over a zero saving) or one too large to hold.
std::optional<QString> plainNumber(double figure);

} // namespace ResultFields
