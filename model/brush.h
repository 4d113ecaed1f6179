// The brush the user paints with, at its start values, and the pairing it must never make.
#pragma once

#include "model/palette.h"

namespace opaltint {

inline constexpr int kStartFGIndex = 8;  // white, bright row
inline constexpr int kStartBGIndex = 1;  // black, normal row
inline constexpr int kStartBackIndex = 1;  // black
inline constexpr char kStartChar = '#';

// A bright foreground on a bright background cannot be exported; the brush never pairs them.
constexpr bool brushInvariantHolds(int fgIndex, int bgIndex)
{
    return !(inBrightForegroundRow(fgIndex) && inBrightBackgroundRow(bgIndex));
}

}  // namespace opaltint
