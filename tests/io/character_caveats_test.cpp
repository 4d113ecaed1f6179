// What the export and the receiver's connections do to each character, and where a picture holds such characters.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "io/character_caveats.h"

using namespace opaltint;

TEST(CharacterCaveats, EveryByteHasItsCaveat)
{
    const std::set<int> undefined = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    const std::set<int> droppedByLatin1 = {0x80, 0x88, 0x98, 0x99, 0x9B};
    // Both sets lie within 0x80..0x9F, so the chain below must look them up before it tests that
    // range. What is left for ReplacedOnLatin1 is 32 - 5 - 5 = 22 bytes.
    for (int byte = 0; byte < 256; ++byte) {
        CharacterCaveat expected = CharacterCaveat::None;
        if (byte < 32 || byte == 127) {
            expected = CharacterCaveat::ControlSentAsBlank;
        } else if (undefined.count(byte)) {
            expected = CharacterCaveat::UndefinedSentAsBlank;
        } else if (droppedByLatin1.count(byte)) {
            expected = CharacterCaveat::DroppedOnLatin1;
        } else if (byte >= 0x80 && byte <= 0x9F) {
            expected = CharacterCaveat::ReplacedOnLatin1;
        } else if (byte == 0xAD) {
            expected = CharacterCaveat::DroppedOnUtf8;
        }
        const auto ch = static_cast<unsigned char>(byte);
        EXPECT_EQ(caveatOf(ch), expected) << byte;
        EXPECT_EQ(sentAsBlank(ch), byte < 32 || byte == 127 || undefined.count(byte) == 1) << byte;
        // This holds for the dropped and the replaced bytes together, 27 in all; the undefined
        // ones are left out because they already went out as blanks.
        EXPECT_EQ(notShownOnLatin1(ch), byte >= 0x80 && byte <= 0x9F && !undefined.count(byte)) << byte;
    }
}

TEST(CharacterCaveats, EachCaveatHasItsOwnReason)
{
    EXPECT_EQ(caveatReason(CharacterCaveat::None), "");
    // A set keeps equal texts once, so a size of five proves that no two caveats share a reason.
    const std::set<std::string_view> reasons = {
        caveatReason(CharacterCaveat::ControlSentAsBlank), caveatReason(CharacterCaveat::UndefinedSentAsBlank),
        caveatReason(CharacterCaveat::DroppedOnLatin1), caveatReason(CharacterCaveat::ReplacedOnLatin1),
        caveatReason(CharacterCaveat::DroppedOnUtf8)};
    EXPECT_EQ(reasons.size(), 5u);
    EXPECT_EQ(reasons.count(""), 0u);
}

TEST(CharacterCaveats, CountsThePictureCells)
{
    Grid grid;
    grid.at(1, 1).ch = '\n';
    grid.at(80, 40).ch = 0;
    grid.at(5, 5).ch = 0x7F;
    grid.at(6, 5).ch = 0x8D;
    grid.at(7, 5).ch = 0x80;
    grid.at(8, 5).ch = 0x84;
    grid.at(9, 5).ch = 0x9F;
    grid.at(10, 5).ch = 0xAD;
    grid.at(11, 5).ch = 0xA0;
    const CaveatCount count = countCaveats(grid);
    // The counts stand in the order control, undefined, dropped on Latin-1, replaced on Latin-1,
    // dropped on UTF-8. The controls are the line feed, 0 and 0x7F; 0x84 and 0x9F are replaced;
    // 0xA0 counts nowhere. The sums below are 3 + 1 and 1 + 2.
    EXPECT_EQ(count, (CaveatCount{3, 1, 1, 2, 1}));
    EXPECT_EQ(count.sentAsBlanks(), 4);
    EXPECT_EQ(count.notShownOnLatin1(), 3);
    EXPECT_TRUE(count.any());
    // The span covers columns 5 to 8 of row 5, which hold 0x7F, 0x8D, 0x80 and 0x84. This relies
    // on the cells of a row lying side by side in memory.
    EXPECT_EQ(countCaveats(std::span<const Cell>(&grid.at(5, 5), 4)), (CaveatCount{1, 1, 1, 1, 0}));
    EXPECT_EQ(countCaveats(Grid()), CaveatCount{});
    EXPECT_FALSE(countCaveats(Grid()).any());
    // A soft hyphen is in neither of the two sums, so any() must look at its count as well.
    EXPECT_TRUE((CaveatCount{0, 0, 0, 0, 1}).any());
}

TEST(CharacterCaveats, FindsRunsOfOneByteInARow)
{
    Grid grid;
    for (int column = 78; column <= 80; ++column) grid.at(column, 2).ch = '\t';
    grid.at(1, 3).ch = '\t';  // the next row starts a run of its own
    grid.at(2, 3).ch = '\n';
    grid.at(4, 3).ch = 0x80;
    grid.at(5, 3).ch = 0x80;
    grid.at(6, 3).ch = 0x84;
    grid.at(7, 3).ch = 'a';
    grid.at(8, 3).ch = 0x84;
    // A run is row, first column, last column, byte and caveat. It ends at the row's end, at a
    // gap, and at a different byte even when the caveat is the same, as with the tab and the line
    // feed in row 3. The runs come row by row, from left to right.
    const std::vector<CaveatRun> expected = {
        {2, 78, 80, '\t', CharacterCaveat::ControlSentAsBlank}, {3, 1, 1, '\t', CharacterCaveat::ControlSentAsBlank},
        {3, 2, 2, '\n', CharacterCaveat::ControlSentAsBlank},   {3, 4, 5, 0x80, CharacterCaveat::DroppedOnLatin1},
        {3, 6, 6, 0x84, CharacterCaveat::ReplacedOnLatin1},     {3, 8, 8, 0x84, CharacterCaveat::ReplacedOnLatin1},
    };
    EXPECT_EQ(findCaveats(grid), expected);
    EXPECT_TRUE(findCaveats(Grid()).empty());
}
