// The pure geometry of editing: the cells of lines, rectangles, flood fills and mirror images.
#pragma once

#include <span>
#include <vector>

#include "model/cell_change.h"  // CellPosition
#include "model/grid.h"

namespace opaltint {

// A rectangle of cells with inclusive bounds: left <= right and top <= bottom.
struct CellRect {
    int left;
    int top;
    int right;
    int bottom;

    // The rectangle with a and b as opposite corners, given in any order.
    static constexpr CellRect spanning(CellPosition a, CellPosition b)
    {
        return {a.column < b.column ? a.column : b.column, a.row < b.row ? a.row : b.row,
                a.column > b.column ? a.column : b.column, a.row > b.row ? a.row : b.row};
    }

    constexpr int width() const { return right - left + 1; }
    constexpr int height() const { return bottom - top + 1; }
    constexpr bool isEmpty() const { return width() < 1 || height() < 1; }
    constexpr bool contains(CellPosition cell) const
    {
        return cell.column >= left && cell.column <= right && cell.row >= top && cell.row <= bottom;
    }

    friend constexpr bool operator==(const CellRect&, const CellRect&) = default;
};

inline constexpr CellRect kWholeGrid{1, 1, kColumns, kRows};

// The cells of the straight line from one cell to another, both included, from `from` to `to`.
// Each cell touches the next at a side or a corner, one cell per column or per row along the longer
// axis. Ties round towards the nearer end, so the line looks the same from both ends, and the cells
// are the same whichever end it starts from (only their order is reversed).
std::vector<CellPosition> lineCells(CellPosition from, CellPosition to);

// The border cells and all cells of the rectangle with opposite corners a and b, row by row.
std::vector<CellPosition> rectangleOutline(CellPosition a, CellPosition b);
std::vector<CellPosition> rectangleArea(CellPosition a, CellPosition b);

// The 4-connected region of cells equal to the start cell (character and both indices), row after
// row and left to right along each; nothing when start lies outside the grid.
std::vector<CellPosition> floodFill(const Grid& grid, CellPosition start);

// The column that mirrors a column about the picture's vertical centre: 1 and 80, 40 and 41.
constexpr int mirroredColumn(int column) { return kColumns + 1 - column; }
constexpr CellPosition mirrored(CellPosition cell) { return {mirroredColumn(cell.column), cell.row}; }

// The cells inside the grid, each once: first those of the list in its order, then the mirror images
// not already among them. Cells outside the grid are left out.
std::vector<CellPosition> withMirrorImages(std::span<const CellPosition> cells);

// The cells of the list that lie inside the grid, in their order.
std::vector<CellPosition> clippedToGrid(std::span<const CellPosition> cells);

// The grid cell nearest to a place, for a pointer that left the picture during a drag.
constexpr CellPosition clampedToGrid(CellPosition cell)
{
    const auto clamp = [](int value, int last) { return value < 1 ? 1 : value > last ? last : value; };
    return {clamp(cell.column, kColumns), clamp(cell.row, kRows)};
}

// The part of a rectangle inside the grid; an empty one (see isEmpty) when none of it is.
constexpr CellRect clippedToGrid(CellRect rect)
{
    return {rect.left < 1 ? 1 : rect.left, rect.top < 1 ? 1 : rect.top, rect.right > kColumns ? kColumns : rect.right,
            rect.bottom > kRows ? kRows : rect.bottom};
}

}  // namespace opaltint
