// The grid of cells.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "model/grid.h"
#include "tests/printers.h"

using namespace opaltint;

// Cells start with colour indices 8 and 1 and a space, and column and row count from 1.
TEST(Grid, StartsWithDefaultCellsAndClearsBackToThem)
{
    Grid grid;
    EXPECT_EQ(grid.at(1, 1), (Cell{8, 1, ' '}));
    grid.at(80, 40) = {0, 0, 'x'};
    grid.at(1, 2) = {16, 9, 0};
    EXPECT_EQ(grid.at(80, 40).ch, 'x');
    EXPECT_EQ(grid.at(1, 2).fg, 16);
    EXPECT_EQ(grid.at(80, 1), kDefaultCell);  // addressing is (column, row)
    grid.clear();
    EXPECT_EQ(grid, Grid());
}

// Coordinates count from 1: both corners are inside, while column 0, column 81 and row 41 lie just
// outside.
TEST(Grid, Bounds)
{
    EXPECT_TRUE(Grid::contains(1, 1));
    EXPECT_TRUE(Grid::contains(80, 40));
    EXPECT_FALSE(Grid::contains(0, 1));
    EXPECT_FALSE(Grid::contains(81, 1));
    EXPECT_FALSE(Grid::contains(1, 41));
}
