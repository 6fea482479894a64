#pragma once

#include "ui/common/Twips.h"

// The information window's design in twips: left, top, width, height. The labels lie in the
// frame Frm_Info, so their positions are relative to it.
namespace ProductInfoLayout {

using Box = Twips::Box;

inline constexpr double ClientWidth = 5925;
inline constexpr double ClientHeight = 5880;

inline constexpr Box Img_Info_Splat{1440, 0, 3075, 3015};
inline constexpr Box Frm_Info{120, 2880, 5655, 2415};
inline constexpr Box Lbl_Info2{120, 240, 5295, 495};
inline constexpr Box Lbl_Info1{120, 840, 5295, 375};
inline constexpr Box Lbl_Info3{120, 1200, 5295, 375};
inline constexpr Box Lbl_Info5{120, 1560, 5295, 375};
inline constexpr Box Lbl_Info4{120, 1920, 5295, 375};
inline constexpr Box CmdExit{1560, 5400, 2655, 375};

inline constexpr double ProductNamePoints = 14.25;
inline constexpr double LinePoints = 12.75;
// The button's size is not part of the design; this is the classic dialog size.
inline constexpr double ButtonPoints = 8.25;

} // namespace ProductInfoLayout
