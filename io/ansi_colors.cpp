// Nearest palette colours for the colours of 256-colour and true-colour terminals.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/ansi_colors.h"

#include <array>
#include <limits>

namespace opaltint {
namespace {

// Maps RGB colours to terminal colour numbers by searching the 16 palette colours, and maps
// 256-colour numbers back to RGB by arithmetic. Both directions take the first 16 colours from the
// palette's foreground rows, so they agree on them.
constexpr int kCubeStart = 16;
constexpr int kCubeSide = 6;
constexpr int kGreyStart = 232;
constexpr std::array<int, kCubeSide> kCubeLevels{0, 95, 135, 175, 215, 255};
constexpr int kGreyFirstLevel = 8;
constexpr int kGreyStep = 10;

}  // namespace

int nearestAnsi(Rgb rgb, bool* exact)
{
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int ansi = 0; ansi < kAnsiColors; ++ansi) {
        const Rgb c = foregroundColor(foregroundFromAnsi(ansi));
        const int dr = int(c.r) - rgb.r, dg = int(c.g) - rgb.g, db = int(c.b) - rgb.b;
        const int distance = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the lowest terminal number when two colours are equally
        // near.
        if (distance < bestDistance) best = ansi, bestDistance = distance;
    }
    if (exact) *exact = bestDistance == 0;
    return best;
}

Rgb xterm256Color(int number)
{
    if (number < kCubeStart) return foregroundColor(foregroundFromAnsi(number < 0 ? 0 : number));
    if (number < kGreyStart) {
        const int n = number - kCubeStart;
        // Number 110 gives n = 94: 94 / 36 = 2, 94 / 6 % 6 = 3 and 94 % 6 = 4, hence the levels
        // 135, 175, 215.
        return {std::uint8_t(kCubeLevels[std::size_t(n / (kCubeSide * kCubeSide))]),
                std::uint8_t(kCubeLevels[std::size_t(n / kCubeSide % kCubeSide)]),
                std::uint8_t(kCubeLevels[std::size_t(n % kCubeSide)])};
    }
    // Numbers above 255 count as 255, so the level runs from 8 to 238 and fits its byte.
    const auto level = std::uint8_t(kGreyFirstLevel + kGreyStep * ((number > 255 ? 255 : number) - kGreyStart));
    return {level, level, level};
}

}  // namespace opaltint
