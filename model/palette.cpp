// The palette tables: the background palette is the foreground palette with its rows swapped.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/palette.h"

#include <array>

namespace opaltint {
namespace {

constexpr std::array<Rgb, kLastIndex> kForeground{{
    {128, 128, 128},  // 1 gray
    {0, 0, 255},  // 2 blue
    {0, 255, 0},  // 3 lime
    {0, 255, 255},  // 4 aqua
    {255, 0, 0},  // 5 red
    {255, 0, 255},  // 6 fuchsia
    {255, 255, 0},  // 7 yellow
    {255, 255, 255},  // 8 white
    {0, 0, 0},  // 9 black
    {0, 0, 128},  // 10 navy
    {0, 128, 0},  // 11 green
    {0, 128, 128},  // 12 teal
    {128, 0, 0},  // 13 maroon
    {128, 0, 128},  // 14 purple
    {128, 128, 0},  // 15 olive
    {192, 192, 192},  // 16 silver
}};

constexpr std::array<std::string_view, kLastIndex> kForegroundNames{
    "gray",  "blue", "lime",  "aqua", "red",    "fuchsia", "yellow", "white",
    "black", "navy", "green", "teal", "maroon", "purple",  "olive",  "silver",
};

}  // namespace

Rgb foregroundColor(std::int64_t index) { return kForeground[clampIndex(index) - 1]; }

Rgb backgroundColor(std::int64_t index) { return kForeground[sameColorInOtherPalette(clampIndex(index)) - 1]; }

std::string_view foregroundColorName(std::int64_t index) { return kForegroundNames[clampIndex(index) - 1]; }

std::string_view backgroundColorName(std::int64_t index)
{
    return kForegroundNames[sameColorInOtherPalette(clampIndex(index)) - 1];
}

}  // namespace opaltint
