#pragma once

#include "data/TranslationRows.h"

#include <array>

// Where each of the first 42 translation rows goes: a window and up to two controls of it
// (an empty control name means the window's own title).
namespace TranslationTargets {

enum class Window { Title, DataInput, Results, Addresses };

struct Target {
    Window window;
    const char* control;
    const char* secondControl = nullptr;
    Window secondWindow = Window::Title;
};

inline constexpr int CaptionRows = 42;
inline constexpr int FirstMethodRow = 43;
inline constexpr int InverterTraceRow = 50;

extern const std::array<Target, CaptionRows> Rows; // index 0 is row 1

} // namespace TranslationTargets
