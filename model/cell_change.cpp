// Grid edits with their exact record of changes.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/cell_change.h"

#include <array>
#include <utility>

namespace opaltint {

bool setCell(Grid& grid, CellPosition position, Cell cell, CellChanges& changes)
{
    if (!Grid::contains(position.column, position.row)) return false;
    Cell& target = grid.at(position.column, position.row);
    if (target == cell) return false;
    changes.push_back(
        {static_cast<std::uint8_t>(position.column), static_cast<std::uint8_t>(position.row), target, cell});
    // Field by field: a copy of the whole cell, padding included, makes the compiler write the
    // character as a byte and read it back as a word, a stall of many cycles on every cell.
    target.fg = cell.fg;
    target.bg = cell.bg;
    target.ch = cell.ch;
    return true;
}

void paintCells(Grid& grid, std::span<const CellPosition> positions, Cell cell, CellChanges& changes)
{
    for (const CellPosition& at : positions) setCell(grid, at, cell, changes);
}

void paintCells(Grid& grid, std::span<const CellPaint> paints, Channels channels, CellChanges& changes,
                CellSet& leftAlone)
{
    for (const CellPaint& paint : paints) {
        const CellPosition at = paint.position;
        if (!Grid::contains(at.column, at.row)) continue;
        const std::optional<Cell> painted =
            channels.all() ? paint.look : paintedThrough(grid.at(at.column, at.row), paint.look, channels);
        if (painted)
            setCell(grid, at, *painted, changes);
        else
            leftAlone.set(std::size_t(Grid::indexOf(at.column, at.row)));
    }
}

void undoChanges(Grid& grid, std::span<const CellChange> changes)
{
    // Backwards, so that a cell changed twice ends as it was first.
    for (auto it = changes.rbegin(); it != changes.rend(); ++it) grid.at(it->column, it->row) = it->before;
}

void redoChanges(Grid& grid, std::span<const CellChange> changes)
{
    for (const CellChange& change : changes) grid.at(change.column, change.row) = change.after;
}

void mergeChanges(CellChanges& changes, std::span<const CellChange> later)
{
    // Where each cell's first change sits in merged: one lookup per change, no search.
    constexpr int kNone = -1;
    std::array<int, kCellCount> slotOfCell;
    slotOfCell.fill(kNone);
    CellChanges merged;
    merged.reserve(changes.size() + later.size());
    const auto fold = [&](const CellChange& change) {
        int& slot = slotOfCell[Grid::indexOf(change.column, change.row)];
        if (slot == kNone) {
            slot = static_cast<int>(merged.size());
            merged.push_back(change);
        } else {
            merged[static_cast<std::size_t>(slot)].after = change.after;
        }
    };
    for (const CellChange& change : changes) fold(change);
    for (const CellChange& change : later) fold(change);
    std::erase_if(merged, [](const CellChange& change) { return change.before == change.after; });
    changes = std::move(merged);
}

}  // namespace opaltint
