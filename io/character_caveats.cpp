// The reasons behind each character caveat, and where a picture's caveats are and how many.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/character_caveats.h"

namespace opaltint {

// Words, counts and locates the characters that an export or a connection alters. Counting and
// locating both ask caveatOf about each cell, so they agree on which cells are concerned. Counting
// takes cells in any arrangement, while locating needs the grid for its rows and columns. The
// reasons are views of string literals and stay valid after the call.
std::string_view caveatReason(CharacterCaveat caveat)
{
    switch (caveat) {
    case CharacterCaveat::None:
        return {};
    case CharacterCaveat::ControlSentAsBlank:
        return "a control character: the export sends a blank";
    case CharacterCaveat::UndefinedSentAsBlank:
        return "no character in Windows-1252: the export sends a blank";
    case CharacterCaveat::DroppedOnLatin1:
        return "a Latin-1 connection drops it; a UTF-8 connection shows it";
    case CharacterCaveat::ReplacedOnLatin1:
        return "a Latin-1 connection shows a look-alike or '?'; a UTF-8 connection shows it";
    case CharacterCaveat::DroppedOnUtf8:
        return "a soft hyphen: a UTF-8 connection drops it; a Latin-1 connection shows it";
    }
    return {};
}

CaveatCount countCaveats(std::span<const Cell> cells)
{
    CaveatCount count;
    for (const Cell& cell : cells) {
        // There is no default case: a caveat added to the enum needs a counter and a case here, or
        // its cells go uncounted.
        switch (caveatOf(cell.ch)) {
        case CharacterCaveat::None:
            break;
        case CharacterCaveat::ControlSentAsBlank:
            ++count.controls;
            break;
        case CharacterCaveat::UndefinedSentAsBlank:
            ++count.undefined;
            break;
        case CharacterCaveat::DroppedOnLatin1:
            ++count.droppedOnLatin1;
            break;
        case CharacterCaveat::ReplacedOnLatin1:
            ++count.replacedOnLatin1;
            break;
        case CharacterCaveat::DroppedOnUtf8:
            ++count.droppedOnUtf8;
            break;
        }
    }
    return count;
}

CaveatCount countCaveats(const Grid& grid) { return countCaveats(grid.cells()); }

std::vector<CaveatRun> findCaveats(const Grid& grid)
{
    std::vector<CaveatRun> runs;
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            const unsigned char byte = grid.at(column, row).ch;
            const CharacterCaveat caveat = caveatOf(byte);
            if (caveat == CharacterCaveat::None) continue;
            // Fetched anew for each cell, because push_back may move the runs and leave an older
            // pointer dangling.
            CaveatRun* last = runs.empty() ? nullptr : &runs.back();
            // The row is compared too: a run ending at column 4 of one row must not take in the
            // same byte at column 5 of the next. The caveat needs no comparison, since it follows
            // from the byte.
            if (last && last->row == row && last->lastColumn == column - 1 && last->byte == byte) {
                last->lastColumn = column;
            } else {
                runs.push_back({row, column, column, byte, caveat});
            }
        }
    }
    return runs;
}

}  // namespace opaltint
