// The cell character set and its UTF-8 conversions.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "model/charset.h"

using namespace opaltint;

TEST(Charset, EveryByteMapsToADistinctCharacterAndBack)
{
    std::set<char32_t> seen;
    for (int b = 0; b < 256; ++b) {
        const char32_t c = unicodeFromByte(static_cast<unsigned char>(b));
        EXPECT_TRUE(seen.insert(c).second) << b;
        EXPECT_EQ(byteFromUnicode(c), b) << b;
    }
}

TEST(Charset, KnownCharacters)
{
    struct Case {
        unsigned char byte;
        char32_t character;
    };
    // The whole block where Windows-1252 differs from Latin-1, as its code chart gives it.
    const Case cases[] = {
        {0x80, U'\u20AC'},  // euro sign
        {0x81, U'\u0081'},  // unassigned: the C1 control
        {0x82, U'\u201A'},  // single low-9 quotation mark
        {0x83, U'\u0192'},  // f with hook
        {0x84, U'\u201E'},  // double low-9 quotation mark
        {0x85, U'\u2026'},  // horizontal ellipsis
        {0x86, U'\u2020'},  // dagger
        {0x87, U'\u2021'},  // double dagger
        {0x88, U'\u02C6'},  // modifier circumflex
        {0x89, U'\u2030'},  // per mille sign
        {0x8A, U'\u0160'},  // S with caron
        {0x8B, U'\u2039'},  // single left-pointing angle quotation mark
        {0x8C, U'\u0152'},  // ligature OE
        {0x8D, U'\u008D'},  // unassigned
        {0x8E, U'\u017D'},  // Z with caron
        {0x8F, U'\u008F'},  // unassigned
        {0x90, U'\u0090'},  // unassigned
        {0x91, U'\u2018'},  // left single quotation mark
        {0x92, U'\u2019'},  // right single quotation mark
        {0x93, U'\u201C'},  // left double quotation mark
        {0x94, U'\u201D'},  // right double quotation mark
        {0x95, U'\u2022'},  // bullet
        {0x96, U'\u2013'},  // en dash
        {0x97, U'\u2014'},  // em dash
        {0x98, U'\u02DC'},  // small tilde
        {0x99, U'\u2122'},  // trade mark sign
        {0x9A, U'\u0161'},  // s with caron
        {0x9B, U'\u203A'},  // single right-pointing angle quotation mark
        {0x9C, U'\u0153'},  // ligature oe
        {0x9D, U'\u009D'},  // unassigned
        {0x9E, U'\u017E'},  // z with caron
        {0x9F, U'\u0178'},  // Y with diaeresis
        {0xE9, U'\u00E9'}, {'\r', U'\r'},
    };
    for (const Case& c : cases) EXPECT_EQ(unicodeFromByte(c.byte), c.character) << int(c.byte);
}

TEST(Charset, CharactersWithoutAByte)
{
    // U+0080 and U+009F: their bytes stand for the euro sign and for U+0178.
    for (const char32_t c : {U'\u0080', U'\u009F', U'\u0100', U'\U0001F600'})
        EXPECT_FALSE(byteFromUnicode(c)) << std::hex << std::uint32_t(c);
}

TEST(Charset, Utf8RoundTripOfAllBytes)
{
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = utf8FromBytes(all);
    EXPECT_EQ(bytesFromUtf8(utf8), all);
    EXPECT_EQ(utf8FromBytes("\x80"), "\xE2\x82\xAC");
}

TEST(Charset, BadUtf8ReportsItsOffset)
{
    struct Case {
        std::string text;
        std::size_t offset;
    };
    const Case cases[] = {
        {"ab\xFF", 2},  // not UTF-8 at all
        {"a\xC3", 1},  // cut short
        {"\xC0\x80", 0},  // overlong
        {"ok\xC4\x80", 2},  // a character with no byte
        {"\xED\xA0\x80", 0},  // a surrogate
    };
    for (const auto& c : cases) {
        std::size_t offset = 99;
        EXPECT_FALSE(bytesFromUtf8(c.text, &offset)) << c.text;
        EXPECT_EQ(offset, c.offset) << c.text;
    }
}

TEST(Charset, Utf8SizeCountsEachByteAsItsCharacter)
{
    EXPECT_EQ(utf8Size(""), 0u);
    EXPECT_EQ(utf8Size("%cxA"), 4u);
    EXPECT_EQ(utf8Size("\x80"), 3u);  // euro sign
    EXPECT_EQ(utf8Size("\x8A"), 2u);  // S with caron
    EXPECT_EQ(utf8Size("\xA0\xFF"), 4u);
    EXPECT_EQ(utf8Size(std::string(1, '\0')), 1u);
}
