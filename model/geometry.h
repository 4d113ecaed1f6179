// The pure geometry of editing: the cells of lines, rectangles, flood fills and mirror images.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <vector>

#include "model/cell_change.h"  // CellPosition
#include "model/grid.h"
#include "model/turned_characters.h"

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

// The ellipse that fits the rectangle with opposite corners a and b, touching each of its sides:
// its border cells, joined side to side or at a corner without gaps, and all its cells, row by row.
// A rectangle of one or two cells across gives a bar.
std::vector<CellPosition> ellipseOutline(CellPosition a, CellPosition b);
std::vector<CellPosition> ellipseArea(CellPosition a, CellPosition b);

// Line characters: what a drawing in "-", "|", "/", "\\" and "+" gives each cell of a path of cells,
// each touching the next at a side or a corner. Each cell takes the direction of the step out of
// it, the last cell that of the step into it; where a path turns from across to up or down (a
// corner), the cell is "+", as is a path of one cell.
std::vector<unsigned char> lineCharacters(std::span<const CellPosition> path);

// The line character of a cell of a rectangle's border: "+" at the corners, "-" along the top and
// the bottom, "|" along the sides; a rectangle one cell across has its ends as corners.
unsigned char rectangleOutlineCharacter(CellRect rect, CellPosition cell);

// What makes a cell part of a fill's region: being equal to the start cell in everything
// (character and both indices), in its background index alone, or in its character alone.
enum class FillMatch : unsigned char { WholeCell, Background, Character };

constexpr bool fillMatches(const Cell& cell, const Cell& start, FillMatch match)
{
    switch (match) {
    case FillMatch::Background:
        return cell.bg == start.bg;
    case FillMatch::Character:
        return cell.ch == start.ch;
    case FillMatch::WholeCell:
        break;
    }
    return cell == start;
}

// The 4-connected region of cells that match the start cell, row after row and left to right
// along each; nothing when start lies outside the grid.
std::vector<CellPosition> floodFill(const Grid& grid, CellPosition start, FillMatch match = FillMatch::WholeCell);

// The column that mirrors a column about the picture's vertical centre: 1 and 80, 40 and 41; and
// the row that mirrors a row about its horizontal centre: 1 and 40, 20 and 21.
constexpr int mirroredColumn(int column) { return kColumns + 1 - column; }
constexpr int mirroredRow(int row) { return kRows + 1 - row; }

// The centre lines that painting mirrors about: the vertical one (column c and 81 - c), the
// horizontal one (row r and 41 - r), or both, which paints four ways.
enum class MirrorAxes : unsigned char { None, Vertical, Horizontal, Both };

// The image of a cell in the axes that turn it that way: left to right about the vertical line,
// upside down about the horizontal one.
constexpr CellPosition reflectedPosition(CellPosition cell, Reflection reflection)
{
    return {turnsLeftToRight(reflection) ? mirroredColumn(cell.column) : cell.column,
            turnsUpsideDown(reflection) ? mirroredRow(cell.row) : cell.row};
}

// A cell to paint, the cell of the gesture it is an image of (its place in the gesture's list),
// and how that cell's look is turned there: not at all for a cell of the gesture itself.
struct ReflectedCell {
    CellPosition position;
    Reflection reflection;
    std::size_t source;
    friend constexpr bool operator==(const ReflectedCell&, const ReflectedCell&) = default;
};

// The cells inside the grid, each once: first those of the list in its order, then their images
// in each axis (left to right, upside down, then both) not already among them. Cells outside the
// grid are left out.
std::vector<ReflectedCell> withMirrorImages(std::span<const CellPosition> cells, MirrorAxes axes);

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
