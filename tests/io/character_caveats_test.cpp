// What the export and the receiver's connections do to each character, and the count of a picture.
#include <gtest/gtest.h>

#include <set>

#include "io/character_caveats.h"

using namespace opaltint;

TEST(CharacterCaveats, EveryByteHasItsCaveat)
{
    const std::set<int> undefined = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    for (int byte = 0; byte < 256; ++byte) {
        CharacterCaveat expected = CharacterCaveat::None;
        if (byte < 32 || byte == 127) {
            expected = CharacterCaveat::ControlSentAsBlank;
        } else if (undefined.count(byte)) {
            expected = CharacterCaveat::UndefinedSentAsBlank;
        } else if (byte >= 0x80 && byte <= 0x9F) {
            expected = CharacterCaveat::NotShownOnLatin1;
        } else if (byte == 0xAD) {
            expected = CharacterCaveat::DroppedOnUtf8;
        }
        const auto ch = static_cast<unsigned char>(byte);
        EXPECT_EQ(caveatOf(ch), expected) << byte;
        EXPECT_EQ(sentAsBlank(ch), byte < 32 || byte == 127 || undefined.count(byte) == 1) << byte;
    }
}

TEST(CharacterCaveats, EachCaveatHasItsOwnReason)
{
    EXPECT_EQ(caveatReason(CharacterCaveat::None), "");
    const std::set<std::string_view> reasons = {
        caveatReason(CharacterCaveat::ControlSentAsBlank), caveatReason(CharacterCaveat::UndefinedSentAsBlank),
        caveatReason(CharacterCaveat::NotShownOnLatin1), caveatReason(CharacterCaveat::DroppedOnUtf8)};
    EXPECT_EQ(reasons.size(), 4u);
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
    grid.at(8, 5).ch = 0x80;
    grid.at(9, 5).ch = 0x9F;
    grid.at(10, 5).ch = 0xAD;
    grid.at(11, 5).ch = 0xA0;
    const CaveatCount count = countCaveats(grid);
    EXPECT_EQ(count, (CaveatCount{3, 1, 3, 1}));
    EXPECT_EQ(count.sentAsBlanks(), 4);
    EXPECT_EQ(countCaveats(std::span<const Cell>(&grid.at(5, 5), 4)), (CaveatCount{1, 1, 2, 0}));
    EXPECT_EQ(countCaveats(Grid()), CaveatCount{});
}
