// Characters from elsewhere (code page 437, Unicode) in the 8-bit set: the character itself where
// the set has it, else the nearest look-alike.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace opaltint {

// How a block element (full, half, quarter and eighth blocks) covers its cell with the ink colour.
enum class BlockCover {
    None,  // not a block element: the cell shows the character
    Ink,  // more ink than paper (or half each): a blank in the foreground's colour
    Paper,  // more paper than ink: a blank in the background's colour
};

struct LookAlike {
    unsigned char byte;  // the cell's character
    bool exact;  // the 8-bit set has the character itself; else byte only looks like it
    BlockCover cover;  // for block elements, which colour the blank takes
};

// The 8-bit character for a Unicode character. Control characters and the bytes that
// Windows-1252 leaves undefined, which no receiver shows, become blanks and count as replaced;
// a character with no look-alike becomes '?'.
LookAlike lookAlike(char32_t c);

// The character that code page 437 shows for a byte, 0x01..0x1F as their graphic signs.
char32_t unicodeFromCp437(unsigned char byte);

}  // namespace opaltint
