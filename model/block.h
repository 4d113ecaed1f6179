// A block: a rectangular piece of a picture, from 1 x 1 up to the whole 80 x 40, to copy, flip and put down.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <vector>

#include "model/cell_change.h"
#include "model/geometry.h"
#include "model/grid.h"
#include "model/turned_characters.h"

namespace opaltint {

inline constexpr unsigned char kBlankChar = ' ';
inline constexpr unsigned char kNulChar = 0;  // shown and exported as a blank

// A blank (a space or byte 0) on the receiver's own background: with transparent blanks, it lets
// the picture below show through.
constexpr bool isBlankOn(const Cell& cell, int backIndex)
{
    return (cell.ch == kBlankChar || cell.ch == kNulChar) && cell.bg == backIndex;
}

// How a block's blanks on the back index are put down: over the cells below, or letting them show.
enum class Blanks { Cover, Transparent };

// Cells in rows, addressed (column, row) from 1 inside the block like the grid. Sizes outside
// 1..kColumns by 1..kRows throw std::invalid_argument.
class Block {
public:
    // width x height copies of fill: by default blanks, as the picture starts.
    Block(int width, int height, const Cell& fill = kDefaultCell);

    // The top-left width x height cells of a grid, such as decoded text gives: a block as wide as
    // the longest row and as tall as the rows.
    Block(const Grid& grid, int width, int height);

    // The cells of a rectangle of the grid, cut to the grid first; throws when none of it is inside.
    static Block copyFrom(const Grid& grid, CellRect rect);

    int width() const { return width_; }
    int height() const { return height_; }

    // All cells, row after row, each row width() cells long.
    std::span<const Cell> cells() const { return cells_; }

    bool contains(int column, int row) const { return column >= 1 && column <= width_ && row >= 1 && row <= height_; }
    // The caller keeps (column, row) inside the block; see contains().
    Cell& at(int column, int row) { return cells_[index(column, row)]; }
    const Cell& at(int column, int row) const { return cells_[index(column, row)]; }

    // Left to right, and top to bottom; each character with a mirror image or an upside-down twin
    // turns into it, as in a mirror ("/" becomes "\\").
    void flipHorizontal();
    void flipVertical();

    // The grid rectangle the block covers with its top-left cell at topLeft, perhaps partly outside.
    CellRect placedAt(CellPosition topLeft) const
    {
        return {topLeft.column, topLeft.row, topLeft.column + width_ - 1, topLeft.row + height_ - 1};
    }

    // Writes the block into the grid with its top-left cell at topLeft, which may lie outside: the
    // parts beyond the grid are cut off. Returns the cells that changed, row by row. Blanks on
    // backIndex cover what lies below unless blanks is Transparent.
    CellChanges putDown(Grid& grid, CellPosition topLeft, Blanks blanks, int backIndex) const;
    CellChanges putDown(Grid& grid, CellPosition topLeft) const { return putDown(grid, topLeft, Blanks::Cover, 0); }

    friend bool operator==(const Block&, const Block&) = default;

private:
    std::size_t index(int column, int row) const { return std::size_t((row - 1) * width_ + (column - 1)); }

    int width_;
    int height_;
    std::vector<Cell> cells_;
};

}  // namespace opaltint
