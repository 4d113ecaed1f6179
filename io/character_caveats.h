// What the export and a receiver's connection do to a cell's character, byte by byte, and how
// many cells of a picture it concerns.
#pragma once

#include <span>
#include <string_view>

#include "model/grid.h"

namespace opaltint {

enum class CharacterCaveat {
    None,  // sent as itself; Latin-1 and UTF-8 connections both show it
    ControlSentAsBlank,  // a control character (0-31, 127): it would end the line, erase or shift the row
    UndefinedSentAsBlank,  // one of the five bytes Windows-1252 leaves undefined, which receivers drop
    NotShownOnLatin1,  // a defined character 0x80-0x9F: sent, shown by UTF-8 connections only
    DroppedOnUtf8,  // the soft hyphen: sent, shown by Latin-1 connections, dropped by UTF-8 ones
};

inline constexpr unsigned char kLastControl = 0x1F;
inline constexpr unsigned char kDelete = 0x7F;
inline constexpr unsigned char kFirstHighControl = 0x80;  // 0x80-0x9F are controls in Latin-1
inline constexpr unsigned char kLastHighControl = 0x9F;
inline constexpr unsigned char kSoftHyphen = 0xAD;

constexpr bool undefinedInWindows1252(unsigned char byte)
{
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

constexpr CharacterCaveat caveatOf(unsigned char byte)
{
    if (byte <= kLastControl || byte == kDelete) return CharacterCaveat::ControlSentAsBlank;
    if (undefinedInWindows1252(byte)) return CharacterCaveat::UndefinedSentAsBlank;
    if (byte >= kFirstHighControl && byte <= kLastHighControl) return CharacterCaveat::NotShownOnLatin1;
    if (byte == kSoftHyphen) return CharacterCaveat::DroppedOnUtf8;
    return CharacterCaveat::None;
}

// The export writes such a cell as a blank on its background; the drawing keeps the byte.
constexpr bool sentAsBlank(CharacterCaveat caveat)
{
    return caveat == CharacterCaveat::ControlSentAsBlank || caveat == CharacterCaveat::UndefinedSentAsBlank;
}

constexpr bool sentAsBlank(unsigned char byte) { return sentAsBlank(caveatOf(byte)); }

// A short account of the caveat for a tooltip or a warning, in lower case; empty for None.
std::string_view caveatReason(CharacterCaveat caveat);

// How many cells carry each caveat.
struct CaveatCount {
    int controls = 0;
    int undefined = 0;
    int notShownOnLatin1 = 0;
    int droppedOnUtf8 = 0;

    int sentAsBlanks() const { return controls + undefined; }
    friend constexpr bool operator==(const CaveatCount&, const CaveatCount&) = default;
};

CaveatCount countCaveats(std::span<const Cell> cells);
CaveatCount countCaveats(const Grid& grid);

}  // namespace opaltint
