// ANSI art in: code page 437 bytes or UTF-8 text with SGR colour codes and cursor moves, as a
// block of cells, with a report of what the 8-bit set and the palettes made it change.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

#include "io/import_report.h"
#include "model/block.h"

namespace opaltint {

enum class AnsiText {
    // Code page 437 when a SAUCE record ends the file or a byte is not UTF-8; else (plain ASCII
    // too) UTF-8, whose controls move the cursor and whose long lines are cut.
    Detect,
    Cp437,  // a .ans file: each byte a character of code page 437, lines wrapped at the width
    Utf8,  // what terminals show: UTF-8 characters, long lines cut rather than wrapped
};

struct ImportedCells {
    Block block;
    ImportReport report;
};

// The picture the text shows from its top-left corner: as wide as its SAUCE width or its widest
// row and as tall as its lowest row, at most 80 x 40, the rest left out and counted. A SAUCE
// record (and its comments) is read for the width and is no part of the picture. Throws
// ImportRefused when the text writes no character.
ImportedCells importAnsi(std::string_view bytes, AnsiText text = AnsiText::Detect);

// ANSI art is seldom beyond a few hundred kilobytes; the picture keeps only its first 80 x 40 cells.
inline constexpr std::size_t kAnsiArtReadLimit = 16 * 1024 * 1024;

}  // namespace opaltint
