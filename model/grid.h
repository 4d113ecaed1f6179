// A picture: the cell and the fixed 80 x 40 grid of cells, addressed (column, row) from 1.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace opaltint {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 40;
inline constexpr int kCellCount = kColumns * kRows;

struct Cell {
    std::int32_t fg;  // foreground palette index
    std::int32_t bg;  // background palette index
    unsigned char ch;  // a byte of the 8-bit character set, stored and shown unchanged

    friend constexpr bool operator==(const Cell&, const Cell&) = default;
};

// Every cell at start and after Clear Drawing: an invisible white space on black.
inline constexpr Cell kDefaultCell{8, 1, ' '};

class Grid {
public:
    constexpr Grid() { clear(); }

    static constexpr bool contains(int column, int row)
    {
        return column >= 1 && column <= kColumns && row >= 1 && row <= kRows;
    }

    // The caller keeps (column, row) inside the grid; see contains().
    constexpr Cell& at(int column, int row) { return cells_[indexOf(column, row)]; }
    constexpr const Cell& at(int column, int row) const { return cells_[indexOf(column, row)]; }

    constexpr void clear() { fill(kDefaultCell); }
    constexpr void fill(const Cell& cell) { cells_.fill(cell); }

    // Every cell, row after row, each row left to right.
    constexpr std::span<const Cell> cells() const { return cells_; }
    // Where cell (column, row) lies in cells().
    static constexpr int indexOf(int column, int row) { return (row - 1) * kColumns + (column - 1); }

    friend constexpr bool operator==(const Grid&, const Grid&) = default;

private:
    std::array<Cell, kCellCount> cells_{};
};

}  // namespace opaltint
