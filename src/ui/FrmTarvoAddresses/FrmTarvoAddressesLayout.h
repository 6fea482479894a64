#pragma once

#include "ui/common/Twips.h"

// The contact directory's design, in twips: left, top, width, height.
namespace FrmTarvoAddressesLayout {

using Box = Twips::Box;

inline constexpr double ClientWidth = 10095;
inline constexpr double ClientHeight = 6600;

inline constexpr Box CmdClose{600, 5760, 1935, 495};

} // namespace FrmTarvoAddressesLayout
