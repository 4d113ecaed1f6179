// The 16 colours of terminals (SGR codes 30..37, 90..97 and their backgrounds) as palette indices,
// matched through the colour letters; other colours by the nearest of the palettes' own.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

#include "model/palette.h"

namespace opaltint {

// Terminal colour numbers 0..7 name x r g y b m c w; 8..15 are the same hues bright.
inline constexpr int kAnsiBright = 8;
inline constexpr std::string_view kAnsiLetters = "xrgybmcw";
inline constexpr int kAnsiColors = 16;

// The row position (1..8) of each terminal colour 0..7's letter in the palettes.
inline constexpr std::array<int, kAnsiBright> kRowPositionOfAnsi = [] {
    std::array<int, kAnsiBright> positions{};
    for (std::size_t ansi = 0; ansi < positions.size(); ++ansi)
        positions[ansi] = int(kColorLetters.find(kAnsiLetters[ansi])) + 1;
    return positions;
}();

// The row position (1..8) that a terminal colour 0..15 has in the palettes.
constexpr int rowPositionOfAnsi(int ansi) { return kRowPositionOfAnsi[std::size_t(ansi % kAnsiBright)]; }

// The terminal colour 0..7 of a palette index's letter.
constexpr int ansiOfIndex(int index) { return int(kAnsiLetters.find(colorLetter(clampIndex(index)))); }

// The foreground index for a terminal colour 0..15: bright colours in the foreground's bright row.
constexpr int foregroundFromAnsi(int ansi) { return rowPositionOfAnsi(ansi) + (ansi >= kAnsiBright ? 0 : kRowLength); }

// The background index for a terminal colour 0..15: bright colours in the background's bright row.
constexpr int backgroundFromAnsi(int ansi) { return rowPositionOfAnsi(ansi) + (ansi >= kAnsiBright ? kRowLength : 0); }

// The terminal colour 0..15 that shows a foreground or a background index.
constexpr int ansiOfForeground(int index)
{
    return ansiOfIndex(index) + (inBrightForegroundRow(clampIndex(index)) ? kAnsiBright : 0);
}
constexpr int ansiOfBackground(int index)
{
    return ansiOfIndex(index) + (inBrightBackgroundRow(clampIndex(index)) ? kAnsiBright : 0);
}

// The terminal colour 0..15 whose colour in the palettes lies nearest to rgb; exact tells whether
// it is rgb itself.
int nearestAnsi(Rgb rgb, bool* exact = nullptr);

// The colour of an xterm 256-colour number: the 16, the 6 x 6 x 6 cube and the 24 greys.
Rgb xterm256Color(int number);

}  // namespace opaltint
