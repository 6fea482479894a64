/*
 * Design boxes for the start screen, used by FrmTitle's createControls.
 */
#pragma once

#include "ui/common/Twips.h"

// The start screen's design, in twips: left, top, width, height.
namespace FrmTitleLayout {

using Box = Twips::Box;

inline constexpr double ClientWidth = 12870;
inline constexpr double ClientHeight = 9870;

inline constexpr Box CboTranslationSelect{120, 120, 3135, 405};
inline constexpr Box Img_Info{12360, 120, 480, 480};
inline constexpr Box ImgMoney{360, 600, 5505, 5505};
inline constexpr Box Image1{1680, 600, 2895, 2355};
inline constexpr Box ImgTarvoLogo{1320, 3120, 3630, 1830};
// Lies inside the logo's box, which spans 3120 to 4950 down. The frame spans 4200 to 4935, so it
// sits under the logo's lower part.
inline constexpr Box Shape1{1440, 4200, 3375, 735};
inline constexpr Box ImgMascot{6000, 240, 6300, 5235};
inline constexpr Box LblTitle{240, 5640, 12375, 1335};
inline constexpr Box LblSubtitle{120, 7080, 12615, 735};
inline constexpr Box CmdStartCalc{2160, 7920, 8535, 975};
inline constexpr Box ImgGlobe{240, 8520, 1485, 1020};
// Lies over the globe: the caption spans 8685 to 9420 down, within the globe's 8520 to 9540.
inline constexpr Box LblcontactTarvo{240, 8685, 1455, 735};
inline constexpr Box Lblwebaddress{2175, 9120, 8760, 615};
inline constexpr Box CmdExit{11160, 8520, 1455, 975};

} // namespace FrmTitleLayout
