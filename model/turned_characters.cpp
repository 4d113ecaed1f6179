// The tables of mirror-image and upside-down characters.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/turned_characters.h"

#include <array>
#include <utility>

namespace opaltint {
namespace {

using Pairs = std::initializer_list<std::pair<unsigned char, unsigned char>>;

constexpr unsigned char kSingleLeftQuote = 0x8B;  // ‹ in Windows-1252
constexpr unsigned char kSingleRightQuote = 0x9B;  // ›
constexpr unsigned char kDoubleLeftQuote = 0xAB;  // «
constexpr unsigned char kDoubleRightQuote = 0xBB;  // »

// Each character maps to its twin and back; all others to themselves.
struct TwinTable {
    std::array<unsigned char, 256> twin{};

    constexpr explicit TwinTable(Pairs pairs)
    {
        // Every character starts as its own twin, so the pairs below need to name only the
        // exceptions.
        for (int ch = 0; ch < 256; ++ch) twin[std::size_t(ch)] = static_cast<unsigned char>(ch);
        // A character may stand in only one pair of a table. A second pair would overwrite its
        // twin, and turning twice would no longer give the character back.
        for (const auto& [a, b] : pairs) {
            twin[a] = b;
            twin[b] = a;
        }
    }
};

constexpr TwinTable kMirrorImages({
    {'/', '\\'},
    {'(', ')'},
    {'<', '>'},
    {'[', ']'},
    {'{', '}'},
    {kSingleLeftQuote, kSingleRightQuote},
    {kDoubleLeftQuote, kDoubleRightQuote},
    {'b', 'd'},
    {'p', 'q'},
});

constexpr TwinTable kUpsideDown({
    {'/', '\\'},
    {'^', 'v'},
    {'\'', ','},
    {'b', 'p'},
    {'d', 'q'},
    {'M', 'W'},
    {'n', 'u'},
});

}  // namespace

unsigned char mirrorImageOf(unsigned char ch) { return kMirrorImages.twin[ch]; }

unsigned char upsideDownOf(unsigned char ch) { return kUpsideDown.twin[ch]; }

// The two tables are applied one after the other: for Both, 'b' becomes 'd' and then 'q', while
// '/' becomes '\' and then '/' again. A character missing from one table passes that step
// unchanged.
unsigned char reflected(unsigned char ch, Reflection reflection)
{
    if (turnsLeftToRight(reflection)) ch = mirrorImageOf(ch);
    if (turnsUpsideDown(reflection)) ch = upsideDownOf(ch);
    return ch;
}

}  // namespace opaltint
