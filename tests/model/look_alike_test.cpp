// The code page 437 table and the look-alikes that imported text takes in the 8-bit set.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/look_alike.h"

#include <gtest/gtest.h>

#include "model/charset.h"

using namespace opaltint;

namespace {

struct LookAlikeCase {
    char32_t c;
    unsigned char byte;
    bool exact;
    BlockCover cover;
};

TEST(LookAlike, TakesTheCharacterItselfOrTheNearestLookAlike)
{
    // Blocks that fill half their cell or more, such as U+2580, expect Ink; those that fill less,
    // such as the quarter block U+2582, expect Paper. Control characters expect a space, and a
    // character with no look-alike expects '?'.
    const LookAlikeCase cases[] = {
        {U'A', 'A', true, BlockCover::None},    {U'é', 0xE9, true, BlockCover::None},
        {U'€', 0x80, true, BlockCover::None},   {U'•', 0x95, true, BlockCover::None},
        {0x00A0, 0xA0, true, BlockCover::None}, {U'─', '-', false, BlockCover::None},
        {U'═', '-', false, BlockCover::None},   {U'║', '|', false, BlockCover::None},
        {U'┼', '+', false, BlockCover::None},   {U'╝', '+', false, BlockCover::None},
        {U'╭', '+', false, BlockCover::None},   {U'╱', '/', false, BlockCover::None},
        {U'╿', '|', false, BlockCover::None},   {U'░', '.', false, BlockCover::None},
        {U'▒', ':', false, BlockCover::None},   {U'▓', '#', false, BlockCover::None},
        {U'█', ' ', false, BlockCover::Ink},    {U'▀', ' ', false, BlockCover::Ink},
        {U'▐', ' ', false, BlockCover::Ink},    {U'▇', ' ', false, BlockCover::Ink},
        {U'▟', ' ', false, BlockCover::Ink},    {U'▂', ' ', false, BlockCover::Paper},
        {U'▖', ' ', false, BlockCover::Paper},  {U'▕', ' ', false, BlockCover::Paper},
        {U'☺', 'o', false, BlockCover::None},   {U'≡', '=', false, BlockCover::None},
        {U'∙', 0xB7, false, BlockCover::None},  {U'\a', ' ', false, BlockCover::None},
        {0x0081, ' ', false, BlockCover::None}, {0x7F, ' ', false, BlockCover::None},
        {U'中', '?', false, BlockCover::None},
    };
    for (const auto& c : cases) {
        const LookAlike found = lookAlike(c.c);
        EXPECT_EQ(found.byte, c.byte) << std::hex << unsigned(c.c);
        EXPECT_EQ(found.exact, c.exact) << std::hex << unsigned(c.c);
        EXPECT_EQ(found.cover, c.cover) << std::hex << unsigned(c.c);
    }
}

TEST(LookAlike, EverySentByteOfTheSetIsItsOwnCharacter)
{
    // Each byte goes to Unicode and back, starting at 0x20 because the control codes below it are
    // not exact matches.
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
        const LookAlike found = lookAlike(unicodeFromByte(static_cast<unsigned char>(byte)));
        // Delete and the five bytes that Windows-1252 leaves undefined must not count as exact.
        const bool undefined =
            byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
        EXPECT_EQ(found.exact, !undefined) << byte;
        if (!undefined) {
            EXPECT_EQ(found.byte, byte) << byte;
        }
    }
}

// Bytes 0x01 and 0x1F give the pictures of the code page, not control codes; only 0x00 is checked
// to stay a null character.
TEST(Cp437, ShowsTheSignsOfItsOwnTable)
{
    EXPECT_EQ(unicodeFromCp437(0x00), U'\0');
    EXPECT_EQ(unicodeFromCp437(0x01), U'☺');
    EXPECT_EQ(unicodeFromCp437(0x1F), U'▼');
    EXPECT_EQ(unicodeFromCp437('A'), U'A');
    EXPECT_EQ(unicodeFromCp437(0x7F), U'⌂');
    EXPECT_EQ(unicodeFromCp437(0x80), U'Ç');
    EXPECT_EQ(unicodeFromCp437(0xB0), U'░');
    EXPECT_EQ(unicodeFromCp437(0xC4), U'─');
    EXPECT_EQ(unicodeFromCp437(0xDB), U'█');
    EXPECT_EQ(unicodeFromCp437(0xDF), U'▀');
    EXPECT_EQ(unicodeFromCp437(0xE1), U'ß');
    EXPECT_EQ(unicodeFromCp437(0xFE), U'■');
    EXPECT_EQ(unicodeFromCp437(0xFF), 0x00A0);
}

TEST(Cp437, EveryByteBecomesACharacterAReceiverShows)
{
    // The two tables are chained: a code page byte becomes a Unicode sign, then a byte to send.
    // Zero is left out because it maps to the null character.
    for (int byte = 1; byte <= 0xFF; ++byte) {
        const LookAlike found = lookAlike(unicodeFromCp437(static_cast<unsigned char>(byte)));
        const bool sent = found.byte >= 0x20 && found.byte != 0x7F;
        EXPECT_TRUE(sent) << byte;
        // '?' is the answer for characters without a look-alike, so only the question mark itself
        // may produce it.
        EXPECT_TRUE(byte == '?' || found.byte != '?') << byte;  // every sign of the code page has a look-alike
    }
}

}  // namespace
