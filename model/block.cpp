// Copying blocks out of a picture, flipping them and putting them down again.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/block.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace opaltint {

namespace {

// Hands the size back so that the constructor can check it in its initializer list, before width_
// * height_ sizes cells_.
int checkedSize(int size, int largest, const char* what)
{
    if (size < 1 || size > largest)
        throw std::invalid_argument("a block's " + std::string(what) + " must be 1.." + std::to_string(largest) +
                                    ", not " + std::to_string(size));
    return size;
}

}  // namespace

Block::Block(int width, int height, const Cell& fill)
    : width_(checkedSize(width, kColumns, "width")), height_(checkedSize(height, kRows, "height")),
      cells_(std::size_t(width_) * std::size_t(height_), fill)
{}

// Delegating first checks both sizes, so the loops below stay inside the grid as well as the
// block.
Block::Block(const Grid& grid, int width, int height) : Block(width, height)
{
    for (int row = 1; row <= height_; ++row)
        for (int column = 1; column <= width_; ++column) at(column, row) = grid.at(column, row);
}

Block Block::copyFrom(const Grid& grid, CellRect rect)
{
    // The block takes the size of the clipped part, so its cell (1, 1) is the corner of inside,
    // which may differ from that of rect.
    const CellRect inside = clippedToGrid(rect);
    if (inside.isEmpty()) throw std::invalid_argument("a block copied from the grid must overlap it");
    Block block(inside.width(), inside.height());
    for (int row = 1; row <= block.height_; ++row)
        for (int column = 1; column <= block.width_; ++column)
            block.at(column, row) = grid.at(inside.left + column - 1, inside.top + row - 1);
    return block;
}

void Block::flipHorizontal()
{
    for (auto row = cells_.begin(); row != cells_.end(); row += width_) std::reverse(row, row + width_);
    for (Cell& cell : cells_) cell.ch = mirrorImageOf(cell.ch);
}

void Block::flipVertical()
{
    // Rows swap in pairs towards the middle: with height 5, 1 with 5 and 2 with 4. Row 3 stays
    // put, but its characters are still turned below.
    for (int top = 1, bottom = height_; top < bottom; ++top, --bottom)
        std::swap_ranges(cells_.begin() + std::ptrdiff_t(index(1, top)),
                         cells_.begin() + std::ptrdiff_t(index(1, top) + std::size_t(width_)),
                         cells_.begin() + std::ptrdiff_t(index(1, bottom)));
    for (Cell& cell : cells_) cell.ch = upsideDownOf(cell.ch);
}

CellChanges Block::putDown(Grid& grid, CellPosition topLeft, Blanks blanks, int backIndex) const
{
    const CellRect target = clippedToGrid(placedAt(topLeft));
    CellChanges changes;
    for (int row = target.top; row <= target.bottom; ++row) {
        for (int column = target.left; column <= target.right; ++column) {
            // Grid position to block position, both from 1: with topLeft.column -2, grid column 1
            // reads block column 4, as the first three fall outside.
            const Cell& cell = at(column - topLeft.column + 1, row - topLeft.row + 1);
            if (blanks == Blanks::Transparent && isBlankOn(cell, backIndex)) continue;
            // Cells that already equal the block's are not recorded, so changes holds just what
            // undoChanges must restore.
            setCell(grid, {column, row}, cell, changes);
        }
    }
    return changes;
}

}  // namespace opaltint
