#pragma once

#include "core/ProjectRecord.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The duty-cycle editor's rules: the running total, the bars and the colour of the total.
// Bar measures are twips in the coordinates of the duty-cycle frame.
namespace DutyCycle {

inline constexpr double BarBottom = 4575.0;
inline constexpr double BarFullHeight = 3855.0; // 24 hours
inline constexpr double BarMinHeight = 30.0;
inline constexpr double BarInitialHeight = 30.0;
inline constexpr double BarInitialTop = 4540.0;
inline constexpr double FullDay = 24.0;

using HourTexts = std::array<QString, HourEntryCount>;

struct BarGeometry {
    double top = BarInitialTop;
    double height = BarInitialHeight;
};

// Height by the hours (at least the minimum), standing on the bottom line.
BarGeometry barFor(QStringView hourText);

// The total built entry by entry, each partial sum written with at most 15 significant
// digits and read back, so that rounding noise of the additions vanishes.
QString totalText(const HourTexts& entries);

// The total is marked (light green) only when its value is exactly 24.
bool totalMatchesFullDay(QStringView totalText);

// Entering an hour entry: a zero entry is emptied so the user types into an empty box.
// The result is also the text to remember as the previous text.
QString textOnFocus(QStringView entryText);

struct HourEntryVerdict {
    bool accepted = true;
    QString entryText;                // the entry's text afterwards
    QString totalText;                // the total's caption afterwards
    std::optional<BarGeometry> bar;   // the entry's bar, when it is redrawn
    std::optional<bool> totalMatches; // the total's colour, when it is recoloured
};

// Leaving hour entry `index`. A wrong character shows the total as "0" and changes nothing
// else; a total above 24 puts the previous text back. Both keep the focus in the entry.
HourEntryVerdict validateHourEntry(const HourTexts& entries, int index, const QString& previousHourText);

} // namespace DutyCycle
