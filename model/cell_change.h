// Edits of a grid that report exactly which cells they changed, from what to what, so that an
// edit can be undone and redone cell for cell and the views redraw only those cells.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bitset>
#include <cstdint>
#include <span>
#include <vector>

#include "model/channels.h"
#include "model/grid.h"

namespace opaltint {

// A cell address, (column, row) from 1; it may lie outside the grid until checked.
struct CellPosition {
    int column = 0;
    int row = 0;
    friend constexpr bool operator==(const CellPosition&, const CellPosition&) = default;
};

struct CellChange {
    std::uint8_t column;  // 1..80
    std::uint8_t row;  // 1..40
    Cell before;
    Cell after;
};

constexpr bool operator==(const CellChange& a, const CellChange& b)
{
    return a.column == b.column && a.row == b.row && a.before == b.before && a.after == b.after;
}
static_assert(kColumns <= UINT8_MAX && kRows <= UINT8_MAX, "a position must fit CellChange");
static_assert(sizeof(CellChange) <= 28, "the undo history keeps many of these");

using CellChanges = std::vector<CellChange>;

// Sets each position inside the grid to cell and appends to changes the cells that really changed;
// positions outside the grid, cells that already hold it and repeated positions add nothing.
void paintCells(Grid& grid, std::span<const CellPosition> positions, Cell cell, CellChanges& changes);

// A cell to paint and the look it is to take there.
struct CellPaint {
    CellPosition position;
    Cell look;
    friend constexpr bool operator==(const CellPaint&, const CellPaint&) = default;
};

// A set of grid cells, by Grid::indexOf.
using CellSet = std::bitset<kCellCount>;

// Paints each cell through the channels (see paintedThrough), like paintCells otherwise, and adds
// to leftAlone the cells left as they were so as not to pair a bright foreground with a bright
// background.
void paintCells(Grid& grid, std::span<const CellPaint> paints, Channels channels, CellChanges& changes,
                CellSet& leftAlone);

// Sets one cell like paintCells: appends the change and returns true, or returns false and appends
// nothing when the position lies outside the grid or the cell already holds cell.
bool setCell(Grid& grid, CellPosition position, Cell cell, CellChanges& changes);

// Puts the cells back as they were before the changes, or as they were after them.
void undoChanges(Grid& grid, std::span<const CellChange> changes);
void redoChanges(Grid& grid, std::span<const CellChange> changes);

// Folds later changes into earlier ones, as when a run of typing becomes one undo step: a cell
// changed twice keeps its first before and its last after, in the place of its first change, and a
// cell back at its first value is dropped. Either list may hold a cell more than once.
void mergeChanges(CellChanges& changes, std::span<const CellChange> later);

}  // namespace opaltint
