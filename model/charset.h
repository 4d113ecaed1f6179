// The 8-bit character set of a cell: Windows-1252, with its five unassigned bytes kept as the
// C1 controls of the same number so that all 256 bytes map to characters and back.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace opaltint {

char32_t unicodeFromByte(unsigned char byte);

// The byte for a character, or nothing when the character set has none.
std::optional<unsigned char> byteFromUnicode(char32_t c);

// The UTF-8 character at pos, moving pos past it; nothing (pos unmoved) for a malformed or overlong
// sequence.
std::optional<char32_t> decodeUtf8(std::string_view utf8, std::size_t& pos);

// 8-bit text to UTF-8, byte by byte through the mapping above.
std::string utf8FromBytes(std::string_view bytes);

// The length of 8-bit text once each byte is written as its character in UTF-8, without writing it.
std::size_t utf8Size(std::string_view bytes);

// UTF-8 to 8-bit text; nothing when the input is not UTF-8 or holds a character with no byte.
// On failure, badOffset (if given) receives the byte offset of the first offending character.
std::optional<std::string> bytesFromUtf8(std::string_view utf8, std::size_t* badOffset = nullptr);

}  // namespace opaltint
