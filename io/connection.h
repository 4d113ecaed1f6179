// What a player's connection delivers for each character a receiver sends, as measured on a real
// server: its default 8-bit Latin-1 connection and one that negotiated UTF-8.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "io/import_text.h"

namespace opaltint {

enum class Connection { Latin1, Utf8 };

inline constexpr unsigned char kFirstLatin1Gap = 0x80;  // 0x80-0x9F are no characters in Latin-1
inline constexpr unsigned char kLastLatin1Gap = 0x9F;
inline constexpr unsigned char kSoftHyphenByte = 0xAD;

namespace detail {
inline constexpr unsigned char kNothing = 0;
// What the Latin-1 connection sends for 0x80..0x9F (Windows-1252 as the receiver reads the text):
// a look-alike, '?', or nothing.
inline constexpr std::array<unsigned char, kLastLatin1Gap - kFirstLatin1Gap + 1> kLatin1Gap{
    kNothing, kNothing, '\'', 'f', '"', '?', '?', '?', kNothing, '?',      'S', '?',      '?', kNothing, 'Z', kNothing,
    kNothing, '\'',     '\'', '"', '"', '*', '-', '-', kNothing, kNothing, 's', kNothing, '?', kNothing, 'z', 0xFF,
};
}  // namespace detail

// The five bytes Windows-1252 leaves undefined; neither connection delivers them.
constexpr bool undefinedInWindows1252(unsigned char byte)
{
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

// Control bytes: the export sends a blank for them, so they never reach a connection.
constexpr bool controlByte(unsigned char byte) { return byte < ' ' || byte == 0x7F; }

// The byte a player receives for a character the receiver sends, or nothing: the character is
// dropped and every later cell of its row arrives one column further left.
constexpr std::optional<unsigned char> deliveredByte(unsigned char byte, Connection connection)
{
    if (controlByte(byte) || undefinedInWindows1252(byte)) return std::nullopt;
    if (connection == Connection::Utf8) {
        if (byte == kSoftHyphenByte) return std::nullopt;
        return byte;
    }
    if (byte < kFirstLatin1Gap || byte > kLastLatin1Gap) return byte;
    const unsigned char sent = detail::kLatin1Gap[byte - kFirstLatin1Gap];
    if (sent == detail::kNothing) return std::nullopt;
    return sent;
}

// deliveredByte for every byte, as the decoder takes it.
constexpr CharacterDelivery characterDelivery(Connection connection)
{
    CharacterDelivery delivery{};
    for (std::size_t byte = 0; byte < delivery.size(); ++byte) {
        const auto sent = deliveredByte(static_cast<unsigned char>(byte), connection);
        delivery[byte] = sent ? std::int16_t(*sent) : kDropped;
    }
    return delivery;
}

// "Latin-1" or "UTF-8".
constexpr std::string_view connectionName(Connection connection)
{
    return connection == Connection::Latin1 ? "Latin-1" : "UTF-8";
}

// What a player sees: the connection, and whether the player's colour is on.
struct PlayerView {
    Connection connection = Connection::Latin1;
    bool colours = true;

    friend constexpr bool operator==(const PlayerView&, const PlayerView&) = default;
};

// The three views a player can have: the two connections, and the server's default connection
// with colour turned off.
inline constexpr PlayerView kLatin1Player{Connection::Latin1, true};
inline constexpr PlayerView kUtf8Player{Connection::Utf8, true};
inline constexpr PlayerView kPlainPlayer{Connection::Latin1, false};

}  // namespace opaltint
