// The code page 437 table and the look-alikes of the characters that the 8-bit set lacks.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/look_alike.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "model/charset.h"

namespace opaltint {
namespace {

// Two directions of character conversion meet here: Unicode to the 8-bit set, and code page 437
// bytes to Unicode. lookAlike tries its sources in order and stops at the first that answers: the
// set itself, then the box and block ranges, which are looked up by offset, then a binary search
// of a sorted table, and at last '?'. unicodeFromCp437 is a plain index into this table, and its
// result can be passed on to lookAlike. The tables are constants and nothing else is shared, so
// calls may come in any order.
constexpr std::array<char32_t, 256> kCp437{
    0x0000,
    0x263A,
    0x263B,
    0x2665,
    0x2666,
    0x2663,
    0x2660,
    0x2022,
    0x25D8,
    0x25CB,
    0x25D9,
    0x2642,
    0x2640,
    0x266A,
    0x266B,
    0x263C,
    0x25BA,
    0x25C4,
    0x2195,
    0x203C,
    0x00B6,
    0x00A7,
    0x25AC,
    0x21A8,
    0x2191,
    0x2193,
    0x2192,
    0x2190,
    0x221F,
    0x2194,
    0x25B2,
    0x25BC,
    // 0x20..0x7E are ASCII, filled in below; 0x7F is the house sign.
    0x0020,
    0x0021,
    0x0022,
    0x0023,
    0x0024,
    0x0025,
    0x0026,
    0x0027,
    0x0028,
    0x0029,
    0x002A,
    0x002B,
    0x002C,
    0x002D,
    0x002E,
    0x002F,
    0x0030,
    0x0031,
    0x0032,
    0x0033,
    0x0034,
    0x0035,
    0x0036,
    0x0037,
    0x0038,
    0x0039,
    0x003A,
    0x003B,
    0x003C,
    0x003D,
    0x003E,
    0x003F,
    0x0040,
    0x0041,
    0x0042,
    0x0043,
    0x0044,
    0x0045,
    0x0046,
    0x0047,
    0x0048,
    0x0049,
    0x004A,
    0x004B,
    0x004C,
    0x004D,
    0x004E,
    0x004F,
    0x0050,
    0x0051,
    0x0052,
    0x0053,
    0x0054,
    0x0055,
    0x0056,
    0x0057,
    0x0058,
    0x0059,
    0x005A,
    0x005B,
    0x005C,
    0x005D,
    0x005E,
    0x005F,
    0x0060,
    0x0061,
    0x0062,
    0x0063,
    0x0064,
    0x0065,
    0x0066,
    0x0067,
    0x0068,
    0x0069,
    0x006A,
    0x006B,
    0x006C,
    0x006D,
    0x006E,
    0x006F,
    0x0070,
    0x0071,
    0x0072,
    0x0073,
    0x0074,
    0x0075,
    0x0076,
    0x0077,
    0x0078,
    0x0079,
    0x007A,
    0x007B,
    0x007C,
    0x007D,
    0x007E,
    0x2302,
    0x00C7,
    0x00FC,
    0x00E9,
    0x00E2,
    0x00E4,
    0x00E0,
    0x00E5,
    0x00E7,
    0x00EA,
    0x00EB,
    0x00E8,
    0x00EF,
    0x00EE,
    0x00EC,
    0x00C4,
    0x00C5,
    0x00C9,
    0x00E6,
    0x00C6,
    0x00F4,
    0x00F6,
    0x00F2,
    0x00FB,
    0x00F9,
    0x00FF,
    0x00D6,
    0x00DC,
    0x00A2,
    0x00A3,
    0x00A5,
    0x20A7,
    0x0192,
    0x00E1,
    0x00ED,
    0x00F3,
    0x00FA,
    0x00F1,
    0x00D1,
    0x00AA,
    0x00BA,
    0x00BF,
    0x2310,
    0x00AC,
    0x00BD,
    0x00BC,
    0x00A1,
    0x00AB,
    0x00BB,
    0x2591,
    0x2592,
    0x2593,
    0x2502,
    0x2524,
    0x2561,
    0x2562,
    0x2556,
    0x2555,
    0x2563,
    0x2551,
    0x2557,
    0x255D,
    0x255C,
    0x255B,
    0x2510,
    0x2514,
    0x2534,
    0x252C,
    0x251C,
    0x2500,
    0x253C,
    0x255E,
    0x255F,
    0x255A,
    0x2554,
    0x2569,
    0x2566,
    0x2560,
    0x2550,
    0x256C,
    0x2567,
    0x2568,
    0x2564,
    0x2565,
    0x2559,
    0x2558,
    0x2552,
    0x2553,
    0x256B,
    0x256A,
    0x2518,
    0x250C,
    0x2588,
    0x2584,
    0x258C,
    0x2590,
    0x2580,
    0x03B1,
    0x00DF,
    0x0393,
    0x03C0,
    0x03A3,
    0x03C3,
    0x00B5,
    0x03C4,
    0x03A6,
    0x0398,
    0x03A9,
    0x03B4,
    0x221E,
    0x03C6,
    0x03B5,
    0x2229,
    0x2261,
    0x00B1,
    0x2265,
    0x2264,
    0x2320,
    0x2321,
    0x00F7,
    0x2248,
    0x00B0,
    0x2219,
    0x00B7,
    0x221A,
    0x207F,
    0x00B2,
    0x25A0,
    0x00A0,
};

// The byte belongs to the 8-bit set, not to code page 437: the entry for U+2310 gives 0xAC, the
// not sign there.
struct Similar {
    char32_t c;
    unsigned char byte;
};

// Sorted by character; the signs of code page 437 first of all, then common typography.
constexpr Similar kSimilar[] = {
    {0x0393, 'G'}, {0x0398, 'O'}, {0x03A3, 'E'},  {0x03A6, 'O'}, {0x03A9, 'O'}, {0x03B1, 'a'},  {0x03B4, 'd'},
    {0x03B5, 'e'}, {0x03C0, 'n'}, {0x03C3, 'o'},  {0x03C4, 't'}, {0x03C6, 'o'}, {0x2010, '-'},  {0x2011, '-'},
    {0x2012, '-'}, {0x2015, '-'}, {0x2032, '\''}, {0x2033, '"'}, {0x203C, '!'}, {0x2043, '-'},  {0x207F, 'n'},
    {0x20A7, 'P'}, {0x2190, '<'}, {0x2191, '^'},  {0x2192, '>'}, {0x2193, 'v'}, {0x2194, '-'},  {0x2195, '|'},
    {0x21A8, '|'}, {0x2212, '-'}, {0x2219, 0xB7}, {0x221A, 'v'}, {0x221E, '8'}, {0x221F, 'L'},  {0x2229, 'n'},
    {0x2248, '~'}, {0x2261, '='}, {0x2264, '<'},  {0x2265, '>'}, {0x2302, '^'}, {0x2310, 0xAC}, {0x2320, '|'},
    {0x2321, '|'}, {0x25A0, '#'}, {0x25AC, '-'},  {0x25B2, '^'}, {0x25BA, '>'}, {0x25BC, 'v'},  {0x25C4, '<'},
    {0x25CB, 'o'}, {0x25D8, '#'}, {0x25D9, 'o'},  {0x263A, 'o'}, {0x263B, 'o'}, {0x263C, '*'},  {0x2640, 'o'},
    {0x2642, 'o'}, {0x2660, '*'}, {0x2663, '*'},  {0x2665, 'v'}, {0x2666, '*'}, {0x266A, 'd'},  {0x266B, 'd'},
};
// lookAlike searches this table by halves and would miss entries that stand out of order, so a
// misplaced one stops the build. Two entries with the same character would pass, and the search
// would find the first.
static_assert(std::is_sorted(std::begin(kSimilar), std::end(kSimilar),
                             [](const Similar& a, const Similar& b) { return a.c < b.c; }));

// Both ends are inclusive. The range has 128 characters, one for each letter of kBoxShapes, so
// U+257F takes the last one at offset 127.
constexpr char32_t kBoxFirst = 0x2500;
constexpr char32_t kBoxLast = 0x257F;
constexpr char32_t kBlockFirst = 0x2580;
constexpr char32_t kBlockLast = 0x259F;
// The three shades lie inside the block range but become characters, so they are told apart before
// it is tested.
constexpr char32_t kLightShade = 0x2591;
constexpr char32_t kMediumShade = 0x2592;
constexpr char32_t kDarkShade = 0x2593;

// The box-drawing range U+2500..U+257F, 16 to a line: h a horizontal line, v a vertical one,
// + a corner, tee or cross, and the diagonals as themselves.
constexpr std::string_view kBoxShapes =
    "hhvvhhvvhhvv++++"  // 2500
    "++++++++++++++++"  // 2510
    "++++++++++++++++"  // 2520
    "++++++++++++++++"  // 2530
    "++++++++++++hhvv"  // 2540
    "hv++++++++++++++"  // 2550
    "++++++++++++++++"  // 2560
    "+/\\Xhvhvhvhvhvhv";  // 2570

// The ink of each block element U+2580..U+259F in eighths of its cell; 0 marks the shades.
constexpr std::array<int, 32> kBlockInk{
    4, 1, 2, 3, 4, 5, 6, 7, 8, 7, 6, 5, 4, 3, 2, 1,  // upper half, lower eighths, full, left eighths
    4, 0, 0, 0, 1, 1, 2, 2, 2, 6, 4, 6, 6, 2, 4, 6,  // right half, shades, upper/right eighth, quadrants
};
// Half counts as ink: U+2584, the lower half with 4 eighths, takes the foreground, while U+2582
// with 2 takes the background.
constexpr int kHalfInk = 4;

constexpr bool exactlySent(unsigned char byte)
{
    // Controls and the five undefined bytes reach no receiver as themselves.
    return !(byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 ||
             byte == 0x9D);
}

// Sets cover only for a block element that becomes a blank; in the other cases it stays as the
// caller set it. An empty result means that c is in neither range.
std::optional<unsigned char> boxOrBlock(char32_t c, BlockCover& cover)
{
    if (c >= kBoxFirst && c <= kBoxLast) {
        // U+2502 is at offset 2, a 'v', and becomes '|'; U+2571 is at offset 113, where '/' stands
        // for itself.
        const char shape = kBoxShapes[c - kBoxFirst];
        return static_cast<unsigned char>(shape == 'h' ? '-' : shape == 'v' ? '|' : shape);
    }
    // The shades must be caught before the range test below: their ink is 0 there, which would
    // turn all three into blanks in the background's colour.
    if (c == kLightShade) return '.';
    if (c == kMediumShade) return ':';
    if (c == kDarkShade) return '#';
    if (c >= kBlockFirst && c <= kBlockLast) {
        // U+2586 is at offset 6 with 6 eighths of ink, so Ink; U+258E is at offset 14 with 2, so
        // Paper.
        cover = kBlockInk[c - kBlockFirst] >= kHalfInk ? BlockCover::Ink : BlockCover::Paper;
        return ' ';
    }
    return std::nullopt;
}

}  // namespace

LookAlike lookAlike(char32_t c)
{
    // A character that the set has is settled here, either way, and never reaches the look-alike
    // tables.
    if (const auto byte = byteFromUnicode(c)) {
        if (exactlySent(*byte)) return {*byte, true, BlockCover::None};
        // The set has a byte for it, but one that would not arrive, so the blank is marked as not
        // exact.
        return {' ', false, BlockCover::None};
    }
    // Needs its value here, because boxOrBlock leaves cover alone for box lines and shades.
    BlockCover cover = BlockCover::None;
    if (const auto byte = boxOrBlock(c, cover)) return {*byte, false, cover};
    const auto* end = std::end(kSimilar);
    // Finds the first entry that is not below c, which may be the next larger character or the
    // end. U+2034 lands on the entry for U+203C, so both tests below are needed before it falls
    // through to '?'.
    const auto* found =
        std::lower_bound(std::begin(kSimilar), end, c, [](const Similar& s, char32_t key) { return s.c < key; });
    if (found != end && found->c == c) return {found->byte, false, BlockCover::None};
    return {'?', false, BlockCover::None};
}

// Every byte value has an entry, so no range check is needed. Byte 0xDB gives U+2588, which
// lookAlike turns into a blank with cover Ink.
char32_t unicodeFromCp437(unsigned char byte) { return kCp437[byte]; }

}  // namespace opaltint
