// Character sets: ten sets of ten characters of the 8-bit set, each character typed with one key
// chord, and their text form for keeping them between runs.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace opaltint {

inline constexpr int kSetCount = 10;
inline constexpr int kSlotsPerSet = 10;

using CharacterSet = std::array<unsigned char, kSlotsPerSet>;
using CharacterSets = std::array<CharacterSet, kSetCount>;

// Shading from light to dark, lines, corners, arrows, three sets of the Latin-1 signs, and three
// sets of blanks for the user to fill.
const CharacterSets& defaultCharacterSets();

// What each default set holds, as its list says: "Shading", "Lines", ... "User 3".
std::string_view characterSetName(int set);  // set 0..kSetCount - 1

// A set as text: its ten bytes as twenty hexadecimal digits, so that any byte, a blank or a
// control character too, survives a settings file.
std::string characterSetText(const CharacterSet& set);
// Nothing unless the text is exactly twenty hexadecimal digits.
std::optional<CharacterSet> characterSetFromText(std::string_view text);

}  // namespace opaltint
