/*
 * Boxes for the contact directory window, handed to placing code through Twips.
 */
#pragma once

#include "ui/common/Twips.h"

// The contact directory's design, in twips: left, top, width, height.
namespace FrmTarvoAddressesLayout {

using Box = Twips::Box;

// The value lines end at 4080 + 5895 = 9975, so the right margin is 120, the same as the list's
// left margin.
inline constexpr double ClientWidth = 10095;
inline constexpr double ClientHeight = 6600;

inline constexpr Box CboCountries{120, 120, 3015, 360};
inline constexpr Box ImgKovaDrive{120, 960, 3615, 4485};

// The icons, each marking the value line beside it.
inline constexpr Box Image6{3240, 240, 615, 630};
inline constexpr Box ImgCompanyName{3240, 960, 615, 630};
inline constexpr Box ImgAddress{3240, 1680, 615, 630};
// This row is further down because the address line is taller: 1800 + 1575 = 3375, and the next
// icon starts at 3480.
inline constexpr Box ImgTelephone{3240, 3480, 615, 630};
inline constexpr Box ImgFax{3240, 4200, 615, 630};
inline constexpr Box ImgEMail{3240, 4920, 615, 630};
inline constexpr Box ImgWeb{3240, 5640, 615, 630};

// Each value line starts 120 below its icon's top. It starts 225 right of the icon's edge, which
// is at 3240 + 615 = 3855.
inline constexpr Box LblCountry{4080, 360, 5895, 495};
inline constexpr Box LblCompanyName{4080, 1080, 5895, 495};
inline constexpr Box LblAddress{4080, 1800, 5895, 1575};
inline constexpr Box LblTelephone{4080, 3600, 5895, 495};
inline constexpr Box LblFax{4080, 4320, 5895, 495};
inline constexpr Box LblEMail{4080, 5040, 5895, 495};
inline constexpr Box LblWebsite{4080, 5760, 5895, 495};

inline constexpr Box CmdClose{600, 5760, 1935, 495};

} // namespace FrmTarvoAddressesLayout
