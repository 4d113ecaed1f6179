// The two 16-colour palettes, their bright and normal rows, and the colour letters.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace opaltint {

inline constexpr int kFirstIndex = 1;
inline constexpr int kLastIndex = 16;
inline constexpr int kRowLength = 8;  // each palette is two rows of eight

struct Rgb {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;

    constexpr std::uint32_t packed() const { return (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b; }
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// An index outside 1..16 (a loaded drawing can hold 0) stands for the nearest valid one.
constexpr int clampIndex(std::int64_t index)
{
    return index < kFirstIndex ? kFirstIndex : index > kLastIndex ? kLastIndex : static_cast<int>(index);
}

// The indices a stored cell keeps, 0..16: a drawing file can hold 0, so files and the clipboard
// keep it, and anything beyond is kept as the nearest of them.
inline constexpr int kLargestStoredIndex = 16;
constexpr int clampStoredIndex(std::int64_t index)
{
    return index < 0 ? 0 : index > kLargestStoredIndex ? kLargestStoredIndex : static_cast<int>(index);
}

// Colours of the foreground and background palettes; any index is accepted (see clampIndex).
Rgb foregroundColor(std::int64_t index);
Rgb backgroundColor(std::int64_t index);

// The colours' names, as "lime" or "navy"; the background palette's are its rows swapped.
std::string_view foregroundColorName(std::int64_t index);
std::string_view backgroundColorName(std::int64_t index);

// The index of the other palette that shows the same colour: the index 8 rows away.
constexpr int sameColorInOtherPalette(int index)
{
    return index > kRowLength ? index - kRowLength : index + kRowLength;
}

// 1..8 for indices 1..16: the index itself, or the index minus 8.
constexpr int rowPosition(int index) { return index > kRowLength ? index - kRowLength : index; }

// The lower-case colour letters, by row position 1..8.
inline constexpr std::string_view kColorLetters = "xbgcrmyw";

// The lower-case colour letter of an index 1..16, the same in both palettes and rows.
constexpr char colorLetter(int index) { return kColorLetters[rowPosition(index) - 1]; }

// The bright rows: 1..8 of the foreground palette, 9..16 of the background palette.
constexpr bool inBrightForegroundRow(int index) { return index >= kFirstIndex && index <= kRowLength; }
constexpr bool inBrightBackgroundRow(int index) { return index > kRowLength && index <= kLastIndex; }

}  // namespace opaltint
