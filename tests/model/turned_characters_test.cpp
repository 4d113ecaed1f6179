// Mirror-image and upside-down characters: the pairs both ways, and every other byte unchanged.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "model/turned_characters.h"
#include "tests/printers.h"

using namespace opaltint;

namespace {

// The pairs as a person reads them, in Windows-1252.
const std::string kMirrorPairs =
    "/\\()<>[]{}\x8B\x9B\xAB\xBB"
    "bdpq";
// Neighbours form a pair, so characters 0 and 1 belong together, then 2 and 3. An added pair must
// keep the length even, and no character may appear in two pairs.
const std::string kUpsideDownPairs = "/\\^v',bpdqMWnu";

}  // namespace

// Both turns run through the same checks, each against its own pair list, so a new pair in the
// code needs an entry in the list too.
TEST(TurnedCharacters, EachPairTurnsBothWaysAndNothingElseTurns)
{
    struct Case {
        const char* name;
        unsigned char (*turn)(unsigned char);
        const std::string& pairs;
    };
    const Case cases[] = {{"mirror image", &mirrorImageOf, kMirrorPairs},
                          {"upside down", &upsideDownOf, kUpsideDownPairs}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string turned(256, '\0');
        for (int byte = 0; byte < 256; ++byte)
            turned[std::size_t(byte)] = char(c.turn(static_cast<unsigned char>(byte)));
        for (std::size_t i = 0; i < c.pairs.size(); i += 2) {
            // Plain char may be signed, so the cast brings bytes such as 0x8B back to the range 0
            // to 255 before the call.
            const auto a = static_cast<unsigned char>(c.pairs[i]);
            const auto b = static_cast<unsigned char>(c.pairs[i + 1]);
            EXPECT_EQ(c.turn(a), b) << c.pairs[i];
            EXPECT_EQ(c.turn(b), a) << c.pairs[i + 1];
        }
        for (int byte = 0; byte < 256; ++byte) {
            const auto ch = static_cast<unsigned char>(byte);
            // Searching for a single char treats byte 0 like any other, so it is also required to
            // stay unchanged.
            if (c.pairs.find(char(ch)) == std::string::npos) {
                EXPECT_EQ(c.turn(ch), ch) << byte;
            }
        }
    }
}

// Turning left to right and upside down, in either order, is a half turn; twice the same is none.
TEST(TurnedCharacters, ReflectionsCombineInEitherOrder)
{
    for (int byte = 0; byte < 256; ++byte) {
        const auto ch = static_cast<unsigned char>(byte);
        EXPECT_EQ(reflected(ch, Reflection::None), ch);
        EXPECT_EQ(reflected(ch, Reflection::LeftRight), mirrorImageOf(ch));
        EXPECT_EQ(reflected(ch, Reflection::UpsideDown), upsideDownOf(ch));
        // For 'b' the mirror image is 'd' and then 'q' upside down; the other order goes through
        // 'p' and ends at 'q' as well.
        EXPECT_EQ(reflected(ch, Reflection::Both), upsideDownOf(mirrorImageOf(ch))) << byte;
        EXPECT_EQ(reflected(ch, Reflection::Both), mirrorImageOf(upsideDownOf(ch))) << byte;
        for (const Reflection r : {Reflection::LeftRight, Reflection::UpsideDown, Reflection::Both})
            EXPECT_EQ(reflected(reflected(ch, r), r), ch) << byte;
    }
    EXPECT_EQ(reflected('b', Reflection::Both), 'q');
    EXPECT_EQ(reflected('n', Reflection::Both), 'u');
    // Turning a cell changes its character only; the colours 3 and 12 stay.
    EXPECT_EQ(reflected(Cell{3, 12, '('}, Reflection::LeftRight), (Cell{3, 12, ')'}));
    // Combining with ^ lets the two single turns add up to the half turn.
    EXPECT_EQ(Reflection::LeftRight ^ Reflection::UpsideDown, Reflection::Both);
}
