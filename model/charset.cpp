// Windows-1252 to Unicode and back, and the UTF-8 conversions built on it.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/charset.h"

#include <array>
#include <cstdint>

namespace opaltint {
namespace {

constexpr unsigned char kHighBlockStart = 0x80;
constexpr unsigned char kHighBlockEnd = 0x9F;

// 0x80..0x9F; the unassigned bytes 81, 8D, 8F, 90 and 9D map to the C1 control of their number.
constexpr std::array<char32_t, 32> kHighBlock{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Writes at most three bytes, enough because the mapping yields nothing from U+10000 up. For
// example 0x20AC splits into 2, 2 and 0x2C and becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

// Reads the lead byte unchecked, so pos must be less than the size of s.
std::optional<char32_t> decodeUtf8(std::string_view s, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(s[pos]);
    int extra = 0;
    char32_t c = 0;
    // The least character that needs this many bytes; a smaller result is an overlong form, as C0
    // 80 would be for 0.
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, c = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, c = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, c = lead & 0x07, minimum = 0x10000;
    } else {
        // A continuation byte cannot start a character, nor can F8 and above.
        return std::nullopt;
    }
    // pos + extra is the index of the sequence's last byte, so a sequence cut off by the end of
    // the text fails here.
    if (pos + extra >= s.size()) return std::nullopt;
    for (int i = 1; i <= extra; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (b & 0x3F);
    }
    // Four bytes can carry values above 0x10FFFF, and three can spell the surrogates D800 to DFFF,
    // which are not characters.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    // Moved only once the whole sequence has passed, which keeps pos unmoved on failure.
    pos += extra + 1;
    return c;
}

char32_t unicodeFromByte(unsigned char byte)
{
    if (byte >= kHighBlockStart && byte <= kHighBlockEnd) return kHighBlock[byte - kHighBlockStart];
    return byte;
}

std::optional<unsigned char> byteFromUnicode(char32_t c)
{
    // Outside 0x80 to 0x9F byte and character have the same number. Characters within that range
    // must go through the table: U+0081 is found there, but U+0080 is not and has no byte.
    if (c < kHighBlockStart || (c > kHighBlockEnd && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (std::size_t i = 0; i < kHighBlock.size(); ++i) {
        if (kHighBlock[i] == c) return static_cast<unsigned char>(kHighBlockStart + i);
    }
    return std::nullopt;
}

std::string utf8FromBytes(std::string_view bytes)
{
    std::string out;
    // Room for some longer characters; the string still grows when a text holds more of them.
    out.reserve(bytes.size() + bytes.size() / 4);
    for (const char b : bytes) appendUtf8(out, unicodeFromByte(static_cast<unsigned char>(b)));
    return out;
}

std::size_t utf8Size(std::string_view bytes)
{
    // Worked out once, on the first call, so that measuring a text costs one lookup per byte. The
    // limits must agree with those in appendUtf8, or the size would differ from what utf8FromBytes
    // writes.
    static const std::array<std::uint8_t, 256> kLengths = [] {
        std::array<std::uint8_t, 256> lengths{};
        for (int byte = 0; byte < 256; ++byte) {
            const char32_t c = unicodeFromByte(static_cast<unsigned char>(byte));
            lengths[byte] = c < 0x80 ? 1 : c < 0x800 ? 2 : 3;  // the character set stays below U+10000
        }
        return lengths;
    }();
    std::size_t size = 0;
    for (const char b : bytes) size += kLengths[static_cast<unsigned char>(b)];
    return size;
}

std::optional<std::string> bytesFromUtf8(std::string_view utf8, std::size_t* badOffset)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    // The condition also meets decodeUtf8's need for a pos inside the text; empty input skips the
    // loop and gives an empty string, not a failure.
    while (pos < utf8.size()) {
        // Kept because decodeUtf8 has already moved pos past a well-formed character when it turns
        // out to have no byte.
        const std::size_t start = pos;
        const auto c = decodeUtf8(utf8, pos);
        const auto byte = c ? byteFromUnicode(*c) : std::nullopt;
        if (!byte) {
            if (badOffset) *badOffset = start;
            return std::nullopt;
        }
        out += static_cast<char>(*byte);
    }
    return out;
}

}  // namespace opaltint
