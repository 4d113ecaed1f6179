// Readable failure messages for the editor's types.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "model/block.h"
#include "model/cell_change.h"
#include "model/geometry.h"
#include "model/grid.h"

namespace opaltint {

// GoogleTest finds these overloads through the argument's namespace, so they must stay in
// opaltint. The character is printed as a number, which keeps control bytes and spaces readable.
inline void PrintTo(const Cell& cell, std::ostream* os)
{
    *os << "{fg " << cell.fg << ", bg " << cell.bg << ", ch " << int(cell.ch) << "}";
}

inline void PrintTo(const CellPosition& cell, std::ostream* os) { *os << "(" << cell.column << "," << cell.row << ")"; }

// The position goes through its own overload, so it reads the same in each message that contains
// one.
inline void PrintTo(const ReflectedCell& cell, std::ostream* os)
{
    PrintTo(cell.position, os);
    *os << " turned " << int(cell.reflection) << " from " << cell.source;
}

inline void PrintTo(const CellPaint& paint, std::ostream* os)
{
    PrintTo(paint.position, os);
    *os << " as ";
    PrintTo(paint.look, os);
}

inline void PrintTo(const CellRect& rect, std::ostream* os)
{
    *os << "columns " << rect.left << ".." << rect.right << ", rows " << rect.top << ".." << rect.bottom;
}

// Column and row are cast to int because a byte-sized integer would be streamed as a character.
inline void PrintTo(const CellChange& change, std::ostream* os)
{
    *os << "(" << int(change.column) << "," << int(change.row) << ") ";
    PrintTo(change.before, os);
    *os << " -> ";
    PrintTo(change.after, os);
}

inline void PrintTo(const Block& block, std::ostream* os)
{
    // Longer blocks are cut after 12 cells and end in dots, so a failure message stays short; the
    // size printed first still tells the full extent.
    constexpr std::size_t kShownCells = 12;
    *os << "block " << block.width() << " x " << block.height() << " {";
    for (std::size_t i = 0; i < block.cells().size() && i < kShownCells; ++i) {
        *os << " ";
        PrintTo(block.cells()[i], os);
    }
    *os << (block.cells().size() > kShownCells ? " ... }" : " }");
}

// The cells that differ from the default cell.
inline void PrintTo(const Grid& grid, std::ostream* os)
{
    *os << "grid {";
    // The counter rises only for cells that differ from the default, and goes on rising after
    // printing stops. With 13 such cells, 12 are printed and the count of 13 selects the ending
    // with dots.
    int shown = 0;
    for (int row = 1; row <= kRows; ++row)
        for (int column = 1; column <= kColumns; ++column)
            if (grid.at(column, row) != kDefaultCell && shown++ < 12) {
                *os << " (" << column << "," << row << ")=";
                PrintTo(grid.at(column, row), os);
            }
    *os << (shown > 12 ? " ... }" : " }");
}

// The characters of a block, row by row, to compare as text.
inline std::vector<std::string> lettersOf(const Block& block)
{
    // One string per row, each as long as the block is wide. A block of height 0 gives an empty
    // list.
    std::vector<std::string> rows;
    for (int row = 1; row <= block.height(); ++row) {
        std::string letters;
        for (int column = 1; column <= block.width(); ++column) letters += char(block.at(column, row).ch);
        rows.push_back(letters);
    }
    return rows;
}

}  // namespace opaltint
