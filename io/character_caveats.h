// What the export and a receiver's connection do to a cell's character, byte by byte, and how
// many cells of a picture it concerns.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "io/connection.h"
#include "model/grid.h"

namespace opaltint {

enum class CharacterCaveat {
    None,  // sent as itself; Latin-1 and UTF-8 connections both show it
    ControlSentAsBlank,  // a control character (0-31, 127): it would end the line, erase or shift the row
    UndefinedSentAsBlank,  // one of the five bytes Windows-1252 leaves undefined, which receivers drop
    DroppedOnLatin1,  // 0x80, 0x88, 0x98, 0x99, 0x9B: sent; a Latin-1 connection drops it, UTF-8 shows it
    ReplacedOnLatin1,  // the rest of 0x80-0x9F: sent; Latin-1 shows a look-alike or '?', UTF-8 shows it
    DroppedOnUtf8,  // the soft hyphen: sent; a Latin-1 connection shows it, a UTF-8 connection drops it
};

// Derived from what each connection delivers (io/connection.h), so the two never disagree.
constexpr CharacterCaveat caveatOf(unsigned char byte)
{
    if (controlByte(byte)) return CharacterCaveat::ControlSentAsBlank;
    if (undefinedInWindows1252(byte)) return CharacterCaveat::UndefinedSentAsBlank;
    const auto onLatin1 = deliveredByte(byte, Connection::Latin1);
    if (!onLatin1) return CharacterCaveat::DroppedOnLatin1;
    if (*onLatin1 != byte) return CharacterCaveat::ReplacedOnLatin1;
    if (!deliveredByte(byte, Connection::Utf8)) return CharacterCaveat::DroppedOnUtf8;
    return CharacterCaveat::None;
}

// The export writes such a cell as a blank on its background; the drawing keeps the byte.
constexpr bool sentAsBlank(CharacterCaveat caveat)
{
    return caveat == CharacterCaveat::ControlSentAsBlank || caveat == CharacterCaveat::UndefinedSentAsBlank;
}

constexpr bool sentAsBlank(unsigned char byte) { return sentAsBlank(caveatOf(byte)); }

// The character a cell byte travels as: a blank for the bytes the receiver cannot take.
constexpr unsigned char sentCharacter(unsigned char byte) { return sentAsBlank(byte) ? ' ' : byte; }

// Sent as itself, but a Latin-1 connection (a receiver's default) shows something else or nothing.
constexpr bool notShownOnLatin1(CharacterCaveat caveat)
{
    return caveat == CharacterCaveat::DroppedOnLatin1 || caveat == CharacterCaveat::ReplacedOnLatin1;
}

constexpr bool notShownOnLatin1(unsigned char byte) { return notShownOnLatin1(caveatOf(byte)); }

// A short account of the caveat for a tooltip or a warning, in lower case; empty for None.
std::string_view caveatReason(CharacterCaveat caveat);

// How many cells carry each caveat.
struct CaveatCount {
    int controls = 0;
    int undefined = 0;
    int droppedOnLatin1 = 0;
    int replacedOnLatin1 = 0;
    int droppedOnUtf8 = 0;

    constexpr int sentAsBlanks() const { return controls + undefined; }
    constexpr int notShownOnLatin1() const { return droppedOnLatin1 + replacedOnLatin1; }
    constexpr bool any() const { return sentAsBlanks() + notShownOnLatin1() + droppedOnUtf8 > 0; }
    friend constexpr bool operator==(const CaveatCount&, const CaveatCount&) = default;
};

// Any cells: the whole picture, a block or a row.
CaveatCount countCaveats(std::span<const Cell> cells);
CaveatCount countCaveats(const Grid& grid);

// Cells side by side in one row that hold the same byte with a caveat.
struct CaveatRun {
    int row;
    int firstColumn;
    int lastColumn;
    unsigned char byte;
    CharacterCaveat caveat;

    friend constexpr bool operator==(const CaveatRun&, const CaveatRun&) = default;
};

// Every cell with a caveat, in export order, runs of one byte taken together.
std::vector<CaveatRun> findCaveats(const Grid& grid);

}  // namespace opaltint
