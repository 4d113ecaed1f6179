// The characters that have a mirror image or an upside-down twin in the 8-bit character set, for
// flipping blocks and for painting mirror images: "/" and "\", "(" and ")", "b" and "d".
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/grid.h"

namespace opaltint {

// How a copy of a cell lies to the cell it copies: turned left to right, upside down, or both
// (half round). Flags, so that Both is LeftRight and UpsideDown together.
enum class Reflection : unsigned char { None = 0, LeftRight = 1, UpsideDown = 2, Both = 3 };

constexpr Reflection operator^(Reflection a, Reflection b)
{
    return Reflection(static_cast<unsigned char>(a) ^ static_cast<unsigned char>(b));
}
constexpr bool turnsLeftToRight(Reflection r) { return (static_cast<unsigned char>(r) & 1) != 0; }
constexpr bool turnsUpsideDown(Reflection r) { return (static_cast<unsigned char>(r) & 2) != 0; }

// The character seen in a mirror standing beside it ("<" for ">"), or the character itself when
// none looks like that.
unsigned char mirrorImageOf(unsigned char ch);

// The character seen in a mirror lying below it ("v" for "^"), or the character itself.
unsigned char upsideDownOf(unsigned char ch);

// Left to right first and then upside down, which gives the same as the other order.
unsigned char reflected(unsigned char ch, Reflection reflection);

// The cell with its character turned; the colours stay.
inline Cell reflected(Cell cell, Reflection reflection)
{
    cell.ch = reflected(cell.ch, reflection);
    return cell;
}

}  // namespace opaltint
