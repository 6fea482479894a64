#pragma once

// The maker's web address as the start screen and the printed report show it.
inline constexpr char MakerWebAddress[] = "www.tarvo.example";
