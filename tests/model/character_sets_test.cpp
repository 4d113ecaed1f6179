// The character sets: what the defaults hold, and their text form read back, or refused.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "model/character_sets.h"

using namespace opaltint;

TEST(CharacterSets, DefaultsStartWithShadingAndHoldEachLatin1SignOnce)
{
    const CharacterSets& sets = defaultCharacterSets();
    EXPECT_EQ(std::string(sets[0].begin(), sets[0].end()), " .:-=+*#%@");
    EXPECT_EQ(sets[1][0], '-');
    EXPECT_EQ(sets[1][1], '|');
    EXPECT_EQ(characterSetName(0), "Shading");
    EXPECT_EQ(characterSetName(kSetCount - 1), "User 3");

    // A multiset, because a plain set would hide a sign that occurs twice. The range 0xA1 to 0xBF
    // has 31 values; without 0xAD that leaves 30, which fill three sets of ten exactly.
    std::multiset<int> signs;
    for (int set = 4; set <= 6; ++set)
        for (unsigned char ch : sets[std::size_t(set)]) signs.insert(ch);
    std::multiset<int> expected;
    for (int byte = 0xA1; byte <= 0xBF; ++byte)
        if (byte != 0xAD) expected.insert(byte);  // the soft hyphen, which a UTF-8 connection drops
    EXPECT_EQ(signs, expected);

    for (int set = 7; set < kSetCount; ++set)
        for (unsigned char ch : sets[std::size_t(set)]) EXPECT_EQ(ch, ' ') << "set " << set;
}

TEST(CharacterSets, TextKeepsEveryByteAndRefusesAnythingElse)
{
    // Ten bytes become twenty hexadecimal digits, written in upper case and read in either case.
    // The sample includes 0 and 0xFF, the two ends of the byte range.
    CharacterSet set{0, 1, '\t', ' ', '%', 0x7F, 0x80, 0xAD, 0xFE, 0xFF};
    EXPECT_EQ(characterSetText(set),
              "0001092025"
              "7F80ADFEFF");
    EXPECT_EQ(characterSetFromText(characterSetText(set)), set);
    EXPECT_EQ(characterSetFromText("0001092025"
                                   "7f80adfeff"),
              set);
    for (const CharacterSet& defaults : defaultCharacterSets())
        EXPECT_EQ(characterSetFromText(characterSetText(defaults)), defaults);

    // The first four have the wrong length: 0, 10, 19 and 22 digits. The last three have twenty
    // characters, so they must be refused for the space, the G or the minus sign, which a lenient
    // number parser might skip or accept.
    for (const char* bad : {"", "0001092025", "00010920257F80ADFEF", "00010920257F80ADFEFF00", "0001092025 F80ADFEFF",
                            "000109202G7F80ADFEFF", "-001092025 7F80ADFEF"})
        EXPECT_EQ(characterSetFromText(bad), std::nullopt) << bad;
}
