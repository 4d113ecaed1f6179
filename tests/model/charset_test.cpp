// The cell character set and its UTF-8 conversions.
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
    EXPECT_EQ(unicodeFromByte(0x80), U'\u20AC');  // euro sign
    EXPECT_EQ(unicodeFromByte(0x9F), U'\u0178');
    EXPECT_EQ(unicodeFromByte(0x81), U'\u0081');  // unassigned: the C1 control
    EXPECT_EQ(unicodeFromByte(0xE9), U'\u00E9');
    EXPECT_EQ(unicodeFromByte('\r'), U'\r');
}

TEST(Charset, CharactersWithoutAByte)
{
    EXPECT_FALSE(byteFromUnicode(U'\u0080'));  // its byte stands for the euro sign
    EXPECT_FALSE(byteFromUnicode(U'\u0100'));
    EXPECT_FALSE(byteFromUnicode(U'\U0001F600'));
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
