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
    {"DriveDailyCost", &SavingsTexts::DriveDailyCost, &SavingsResult::DriveDailyCost},
    {"AltDailyCost", &SavingsTexts::AltDailyCost, &SavingsResult::AltDailyCost},
    {"DriveYearlyCost", &SavingsTexts::DriveYearlyCost, &SavingsResult::DriveYearlyCost},
    {"AltYearlyCost", &SavingsTexts::AltYearlyCost, &SavingsResult::AltYearlyCost},
    {"DailySaving", &SavingsTexts::DailySaving, &SavingsResult::DailySaving},
    {"YearlySaving", &SavingsTexts::YearlySaving, &SavingsResult::YearlySaving},
    {"PaybackDays", &SavingsTexts::PaybackDays, &SavingsResult::PaybackDays},
    {"PaybackYears", &SavingsTexts::PaybackYears, &SavingsResult::PaybackYears},
    {"DriveDailyEnergy", nullptr, &SavingsResult::DriveDailyEnergy},
    {"AltDailyEnergy", nullptr, &SavingsResult::AltDailyEnergy},
}};

// The shortest text that reads back to the figure, "." as the point; empty for a figure
// without meaning (a payback over a zero saving) or one too large to hold.
std::optional<QString> plainNumber(double figure);

} // namespace ResultFields
