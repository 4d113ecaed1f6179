// The cells of lines, rectangles, flood fills and mirror images, at the grid's edges and corners.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>

#include "model/geometry.h"
#include "tests/printers.h"

using namespace opaltint;

namespace {

using Cells = std::vector<CellPosition>;

std::set<std::pair<int, int>> asSet(const Cells& cells)
{
    std::set<std::pair<int, int>> set;
    for (const CellPosition& cell : cells) set.insert({cell.column, cell.row});
    return set;
}

bool hasRepeats(const Cells& cells) { return asSet(cells).size() != cells.size(); }

}  // namespace

TEST(LineCells, Cases)
{
    struct Case {
        CellPosition from;
        CellPosition to;
        Cells cells;
    };
    const Case cases[] = {
        {{5, 5}, {5, 5}, {{5, 5}}},
        {{1, 1}, {4, 1}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        {{3, 5}, {3, 2}, {{3, 5}, {3, 4}, {3, 3}, {3, 2}}},
        {{1, 1}, {3, 3}, {{1, 1}, {2, 2}, {3, 3}}},
        {{80, 1}, {78, 3}, {{80, 1}, {79, 2}, {78, 3}}},
        {{77, 40}, {80, 40}, {{77, 40}, {78, 40}, {79, 40}, {80, 40}}},
        {{1, 40}, {1, 38}, {{1, 40}, {1, 39}, {1, 38}}},
        // Ties round towards the nearer end, so both halves look alike.
        {{1, 1}, {5, 3}, {{1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 3}}},
        {{5, 3}, {1, 1}, {{5, 3}, {4, 3}, {3, 2}, {2, 1}, {1, 1}}},
        {{1, 1}, {3, 7}, {{1, 1}, {1, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 6}, {3, 7}}},
        // Exactly in the middle, the tie goes to the end with the lower column, then the lower row.
        {{1, 1}, {5, 2}, {{1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
        {{5, 2}, {1, 1}, {{5, 2}, {4, 2}, {3, 1}, {2, 1}, {1, 1}}},
        {{2, 1}, {1, 3}, {{2, 1}, {1, 2}, {1, 3}}},
        {{0, 0}, {2, 1}, {{0, 0}, {1, 0}, {2, 1}}},  // outside the grid too, for the caller to clip
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.from) + " to " + testing::PrintToString(c.to));
        EXPECT_EQ(lineCells(c.from, c.to), c.cells);
    }
}

// Every pair of ends in a patch at the top-left corner and one at the bottom-right corner.
TEST(LineCells, IsGaplessNearestAndTheSameFromBothEnds)
{
    std::vector<CellPosition> ends;
    for (int column = 1; column <= 8; ++column)
        for (int row = 1; row <= 8; ++row) {
            ends.push_back({column, row});
            ends.push_back({kColumns + 1 - column, kRows + 1 - row});
        }
    ends.push_back({1, kRows});
    ends.push_back({kColumns, 1});
    for (const CellPosition& from : ends) {
        for (const CellPosition& to : ends) {
            SCOPED_TRACE(testing::PrintToString(from) + " to " + testing::PrintToString(to));
            const Cells cells = lineCells(from, to);
            const int dc = to.column - from.column, dr = to.row - from.row;
            const int steps = std::max(std::abs(dc), std::abs(dr));
            ASSERT_EQ(int(cells.size()), steps + 1);
            ASSERT_EQ(cells.front(), from);
            ASSERT_EQ(cells.back(), to);
            for (int i = 0; i < steps; ++i) {  // one step along the longer axis, at most one across
                const int stepColumns = cells[i + 1].column - cells[i].column;
                const int stepRows = cells[i + 1].row - cells[i].row;
                ASSERT_EQ(std::max(std::abs(stepColumns), std::abs(stepRows)), 1) << "at " << i;
            }
            for (int i = 0; i <= steps; ++i) {  // within half a cell of the true line, in whole numbers
                ASSERT_LE(2 * std::abs((cells[i].column - from.column) * steps - i * dc), steps) << "at " << i;
                ASSERT_LE(2 * std::abs((cells[i].row - from.row) * steps - i * dr), steps) << "at " << i;
            }
            for (int i = 0; i <= steps; ++i) {  // point-symmetric about the middle, but for its one tie
                if (2 * i == steps) continue;
                ASSERT_EQ(cells[i].column + cells[steps - i].column, from.column + to.column) << "at " << i;
                ASSERT_EQ(cells[i].row + cells[steps - i].row, from.row + to.row) << "at " << i;
            }
            Cells back = lineCells(to, from);
            std::reverse(back.begin(), back.end());
            ASSERT_EQ(back, cells);
        }
    }
}

TEST(Rectangles, OutlineAndAreaFromCornersInAnyOrder)
{
    struct Case {
        CellPosition a;
        CellPosition b;
        Cells outline;
        Cells area;
    };
    const Case cases[] = {
        {{1, 1}, {1, 1}, {{1, 1}}, {{1, 1}}},
        {{80, 40}, {80, 40}, {{80, 40}}, {{80, 40}}},
        {{80, 40}, {78, 40}, {{78, 40}, {79, 40}, {80, 40}}, {{78, 40}, {79, 40}, {80, 40}}},
        {{80, 3}, {80, 1}, {{80, 1}, {80, 2}, {80, 3}}, {{80, 1}, {80, 2}, {80, 3}}},
        {{1, 40}, {2, 39}, {{1, 39}, {2, 39}, {1, 40}, {2, 40}}, {{1, 39}, {2, 39}, {1, 40}, {2, 40}}},
        {{3, 3},
         {1, 1},
         {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}},
         {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}},
        {{2, 4},
         {1, 1},
         {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}, {2, 3}, {1, 4}, {2, 4}},
         {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}, {2, 3}, {1, 4}, {2, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.a) + " and " + testing::PrintToString(c.b));
        EXPECT_EQ(rectangleOutline(c.a, c.b), c.outline);
        EXPECT_EQ(rectangleArea(c.a, c.b), c.area);
        EXPECT_EQ(rectangleArea(c.b, c.a), c.area);
    }
}

TEST(Rectangles, TheWholeGridHasItsBorderAsOutline)
{
    const Cells area = rectangleArea({kColumns, kRows}, {1, 1});
    ASSERT_EQ(int(area.size()), kCellCount);
    EXPECT_FALSE(hasRepeats(area));
    Cells border;
    for (const CellPosition& cell : area)
        if (cell.column == 1 || cell.column == kColumns || cell.row == 1 || cell.row == kRows) border.push_back(cell);
    EXPECT_EQ(rectangleOutline({1, kRows}, {kColumns, 1}), border);
}

TEST(FloodFill, CoversTheEmptyPictureFromAnyCorner)
{
    const Grid grid;
    for (const CellPosition start :
         {CellPosition{1, 1}, CellPosition{80, 1}, CellPosition{1, 40}, CellPosition{80, 40}, CellPosition{41, 20}}) {
        const Cells region = floodFill(grid, start);
        EXPECT_EQ(int(region.size()), kCellCount);
        EXPECT_EQ(region.front(), (CellPosition{1, 1}));
        EXPECT_TRUE(std::is_sorted(region.begin(), region.end(), [](CellPosition a, CellPosition b) {
            return std::pair(a.row, a.column) < std::pair(b.row, b.column);
        }));
        EXPECT_FALSE(hasRepeats(region));
    }
}

TEST(FloodFill, StopsAtCellsThatDifferInAnyPart)
{
    struct Case {
        const char* name;
        Cell wall;
    };
    const Case cases[] = {
        {"character", {kDefaultCell.fg, kDefaultCell.bg, 'x'}},
        {"foreground", {kDefaultCell.fg + 1, kDefaultCell.bg, kDefaultCell.ch}},
        {"background", {kDefaultCell.fg, kDefaultCell.bg + 1, kDefaultCell.ch}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Grid grid;
        for (int row = 1; row <= kRows; ++row) grid.at(10, row) = c.wall;  // a wall down column 10
        EXPECT_EQ(floodFill(grid, {1, 40}).size(), std::size_t(9 * kRows));
        EXPECT_EQ(floodFill(grid, {80, 1}).size(), std::size_t(70 * kRows));
        EXPECT_EQ(floodFill(grid, {10, 7}).size(), std::size_t(kRows));
    }
}

TEST(FloodFill, GoesThroughSidesNotCorners)
{
    Grid grid;
    const Cell wall{1, 2, '#'};
    grid.at(2, 1) = wall;  // the corner cell (1,1) touches (2,2) only at a corner
    grid.at(1, 2) = wall;
    EXPECT_EQ(floodFill(grid, {1, 1}), (Cells{{1, 1}}));
    EXPECT_EQ(asSet(floodFill(grid, {2, 1})), (std::set<std::pair<int, int>>{{2, 1}}));
    grid.at(80, 39) = wall;
    grid.at(79, 40) = wall;
    EXPECT_EQ(floodFill(grid, {80, 40}), (Cells{{80, 40}}));
    EXPECT_EQ(floodFill(grid, {40, 20}).size(), std::size_t(kCellCount - 6));
}

TEST(FloodFill, StartOutsideTheGridReachesNothing)
{
    const Grid grid;
    for (const CellPosition start : {CellPosition{0, 1}, CellPosition{81, 1}, CellPosition{1, 0}, CellPosition{1, 41}})
        EXPECT_TRUE(floodFill(grid, start).empty()) << testing::PrintToString(start);
}

// Random two-valued pictures, against the region grown by repeated sweeps until nothing joins.
TEST(FloodFill, AgreesWithRepeatedSweepsOnRandomPictures)
{
    std::mt19937 random(11);
    const Cell other{3, 4, 'o'};
    for (int trial = 0; trial < 40; ++trial) {
        Grid grid;
        const unsigned density = 30 + 10 * unsigned(trial % 4);  // percent of other cells
        for (int row = 1; row <= kRows; ++row)
            for (int column = 1; column <= kColumns; ++column)
                if (random() % 100 < density) grid.at(column, row) = other;
        const CellPosition start{1 + int(random() % kColumns), 1 + int(random() % kRows)};
        const Cell target = grid.at(start.column, start.row);

        // in[column][row], with a frame of cells outside the grid that never join
        std::vector<std::vector<bool>> in(kColumns + 2, std::vector<bool>(kRows + 2, false));
        in[start.column][start.row] = true;
        for (bool grew = true; grew;) {
            grew = false;
            for (int row = 1; row <= kRows; ++row)
                for (int column = 1; column <= kColumns; ++column) {
                    if (in[column][row] || grid.at(column, row) != target) continue;
                    if (in[column - 1][row] || in[column + 1][row] || in[column][row - 1] || in[column][row + 1])
                        in[column][row] = grew = true;
                }
        }
        std::set<std::pair<int, int>> expected;
        for (int row = 1; row <= kRows; ++row)
            for (int column = 1; column <= kColumns; ++column)
                if (in[column][row]) expected.insert({column, row});
        const Cells region = floodFill(grid, start);
        EXPECT_FALSE(hasRepeats(region));
        EXPECT_EQ(asSet(region), expected) << "trial " << trial;
    }
}

TEST(Mirror, ColumnsPairAboutTheCentre)
{
    const std::pair<int, int> cases[] = {{1, 80}, {80, 1}, {40, 41}, {41, 40}, {2, 79}};
    for (const auto& [column, image] : cases) EXPECT_EQ(mirroredColumn(column), image) << column;
    EXPECT_EQ(mirrored({3, 40}), (CellPosition{78, 40}));
}

TEST(Mirror, AddsEachImageOnceAndDropsCellsOutside)
{
    struct Case {
        Cells cells;
        Cells result;
    };
    const Case cases[] = {
        {{}, {}},
        {{{1, 1}}, {{1, 1}, {80, 1}}},
        {{{80, 40}, {2, 40}}, {{80, 40}, {2, 40}, {1, 40}, {79, 40}}},
        {{{40, 3}, {41, 3}}, {{40, 3}, {41, 3}}},
        {{{5, 5}, {5, 5}, {76, 5}}, {{5, 5}, {76, 5}}},
        {{{0, 1}, {81, 1}, {3, 41}, {3, 0}, {3, 1}}, {{3, 1}, {78, 1}}},
    };
    for (const Case& c : cases) EXPECT_EQ(withMirrorImages(c.cells), c.result) << testing::PrintToString(c.cells);
}

TEST(Clipping, KeepsOnlyWhatLiesInsideTheGrid)
{
    const Cells cells{{0, 0}, {1, 1}, {81, 5}, {80, 40}, {80, 41}, {-3, 2}, {1, 40}, {80, 1}};
    EXPECT_EQ(clippedToGrid(cells), (Cells{{1, 1}, {80, 40}, {1, 40}, {80, 1}}));

    const std::pair<CellPosition, CellPosition> nearest[] = {
        {{0, 0}, {1, 1}},   {{-5, 20}, {1, 20}}, {{90, 50}, {80, 40}},
        {{81, 1}, {80, 1}}, {{7, 41}, {7, 40}},  {{7, 8}, {7, 8}},
    };
    for (const auto& [cell, clamped] : nearest) EXPECT_EQ(clampedToGrid(cell), clamped) << testing::PrintToString(cell);

    struct RectCase {
        CellRect rect;
        CellRect clipped;
        bool empty;
    };
    const RectCase rects[] = {
        {{1, 1, 80, 40}, {1, 1, 80, 40}, false},     {{-2, -2, 1, 1}, {1, 1, 1, 1}, false},
        {{79, 39, 90, 45}, {79, 39, 80, 40}, false}, {{81, 1, 85, 3}, {81, 1, 80, 3}, true},
        {{3, -4, 5, 0}, {3, 1, 5, 0}, true},
    };
    for (const RectCase& c : rects) {
        EXPECT_EQ(clippedToGrid(c.rect), c.clipped);
        EXPECT_EQ(clippedToGrid(c.rect).isEmpty(), c.empty);
    }
    EXPECT_EQ(CellRect::spanning({80, 1}, {3, 40}), (CellRect{3, 1, 80, 40}));
}
