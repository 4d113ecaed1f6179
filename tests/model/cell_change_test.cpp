// Grid edits that record exactly what they changed.
#include <gtest/gtest.h>

#include "model/cell_change.h"
#include "tests/printers.h"

using namespace opaltint;

TEST(CellChange, OnlyCellsThatReallyChangeAreRecordedAndUndoRestoresThemInOrder)
{
    Grid grid;
    CellChanges changes;
    const Cell a{1, 1, 'a'};
    const Cell b{2, 2, 'b'};
    const std::vector<CellPosition> cells{{1, 1}, {1, 1}, {80, 40}, {81, 40}, {0, 1}, {1, 41}};
    paintCells(grid, cells, a, changes);
    ASSERT_EQ(changes.size(), 2u);
    paintCells(grid, std::vector<CellPosition>{{1, 1}}, b, changes);  // the same cell twice in one record
    ASSERT_EQ(changes.size(), 3u);

    undoChanges(grid, changes);
    EXPECT_EQ(grid, Grid{});
    redoChanges(grid, changes);
    EXPECT_EQ(grid.at(1, 1), b);
    EXPECT_EQ(grid.at(80, 40), a);

    Grid target;
    target.at(40, 20) = b;
    CellChanges replaced;
    replaceCells(grid, target, replaced);
    EXPECT_EQ(grid, target);
    EXPECT_EQ(replaced.size(), 3u);
    undoChanges(grid, replaced);
    EXPECT_EQ(grid.at(1, 1), b);
}
