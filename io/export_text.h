// The percent-code export text of a picture, ready for a text-based system that reads such codes.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/cell_change.h"
#include "model/grid.h"

namespace opaltint {

inline constexpr std::string_view kSanityCheckFailed = "Sanity Check Failed.";

// The export text of the grid for a receiver whose own background is backIndex; nothing when a
// non-blank cell pairs a bright foreground with a bright background under "%ci" (the sanity check).
// Cells whose character the receiver cannot take (see sentAsBlank) go out as blanks.
std::optional<std::string> exportText(const Grid& grid, int backIndex);

// The cell at which the sanity check stops the export of the grid, the first in export order
// that pairs a bright foreground with a bright background under "%ci"; none when it passes.
std::optional<CellPosition> sanityCheckFailure(const Grid& grid, int backIndex);

// The same for a block of cells, row-major, height rows of width (0..80) cells each: the text
// that shows the block from the receiver's start state at the start of a row. A row of width
// blanks on the back index is a blank row. Throws std::invalid_argument when cells do not
// make up such a block.
std::optional<std::string> exportText(std::span<const Cell> cells, int width, int height, int backIndex);

// As exportText, but the blank rows at the bottom keep their row ends too: for a text that
// other rows follow.
std::optional<std::string> exportTextWithAllRowEnds(std::span<const Cell> cells, int width, int height, int backIndex);

// What the receiver holds in force where one row of the export ends and the next begins.
struct ExportState {
    bool inverseOn = false;  // "%ci" written since the last reset
    bool highlightOn = false;  // "%ch" written since the last reset
    int curBG = 1;  // the background in force
    int curFG = 0;  // the foreground in force; 0: none yet

    friend constexpr bool operator==(const ExportState&, const ExportState&) = default;
};

// The state at the start of an export for backIndex.
ExportState exportStartState(int backIndex);

// Appends to out the text of one row of the picture, its "%r" included (a row of blanks on the
// back index writes no run), from state, and leaves in state what the next row starts from. False
// on the sanity check, with the column of the cell that failed it in failedColumn (if given); out
// then holds part of the row. exportText is these rows one after another.
bool exportRow(std::span<const Cell, kColumns> row, int backIndex, ExportState& state, std::string& out,
               int* failedColumn = nullptr);

// The characters that the text carries behind a backslash: [ \ ] { }.
constexpr bool takesBackslash(unsigned char ch)
{
    return ch == '[' || ch == '\\' || ch == ']' || ch == '{' || ch == '}';
}

// The characters that the repeat form "[y(C,N)]" also carries behind a backslash, since the
// receiver reads them there as parts of the call: , ( ).
constexpr bool takesBackslashInRepeat(unsigned char ch) { return ch == ',' || ch == '(' || ch == ')'; }

// The escaped form of a cell character: "%%", a backslash before [ \ ] { }, else the character.
std::string escapeChar(unsigned char ch);

// The text of a run of count (1..80) copies of ch: "%b" or "[x(N)]" for blanks, else the
// escaped character up to 8 times or "[y(C,N)]" (C escaped, with a backslash before , ( ) too).
std::string encodeRun(unsigned char ch, int count);

}  // namespace opaltint
