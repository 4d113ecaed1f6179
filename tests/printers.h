// Readable failure messages for the editor's types.
#pragma once

#include <ostream>

#include "model/grid.h"

namespace opaltint {

inline void PrintTo(const Cell& cell, std::ostream* os)
{
    *os << "{fg " << cell.fg << ", bg " << cell.bg << ", ch " << int(cell.ch) << "}";
}

// The cells that differ from the default cell.
inline void PrintTo(const Grid& grid, std::ostream* os)
{
    *os << "grid {";
    int shown = 0;
    for (int row = 1; row <= kRows; ++row)
        for (int column = 1; column <= kColumns; ++column)
            if (grid.at(column, row) != kDefaultCell && shown++ < 12) {
                *os << " (" << column << "," << row << ")=";
                PrintTo(grid.at(column, row), os);
            }
    *os << (shown > 12 ? " ... }" : " }");
}

}  // namespace opaltint
