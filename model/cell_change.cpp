// Grid edits with their exact record of changes.
#include "model/cell_change.h"

namespace opaltint {

void paintCells(Grid& grid, std::span<const CellPosition> positions, Cell cell, CellChanges& changes)
{
    for (const CellPosition& at : positions) {
        if (!Grid::contains(at.column, at.row)) continue;
        Cell& target = grid.at(at.column, at.row);
        if (target == cell) continue;
        changes.push_back({static_cast<std::uint8_t>(at.column), static_cast<std::uint8_t>(at.row), target, cell});
        target = cell;
    }
}

void replaceCells(Grid& grid, const Grid& target, CellChanges& changes)
{
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            Cell& cell = grid.at(column, row);
            const Cell& wanted = target.at(column, row);
            if (cell == wanted) continue;
            changes.push_back({static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row), cell, wanted});
            cell = wanted;
        }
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

}  // namespace opaltint
