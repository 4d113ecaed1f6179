// The cells of lines, rectangles, flood fills and mirror images, at the grid's edges and corners.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "model/geometry.h"
#include "tests/printers.h"

using namespace opaltint;

namespace {

using Cells = std::vector<CellPosition>;

// Drops the order and any repeats, for comparisons where just the covered cells count. Pairs come
// with the ordering that std::set needs.
std::set<std::pair<int, int>> asSet(const Cells& cells)
{
    std::set<std::pair<int, int>> set;
    for (const CellPosition& cell : cells) set.insert({cell.column, cell.row});
    return set;
}

// A repeated cell enters the set once, so the set ends up smaller than the list.
bool hasRepeats(const Cells& cells) { return asSet(cells).size() != cells.size(); }

}  // namespace

TEST(LineCells, Cases)
{
    struct Case {
        CellPosition from;
        CellPosition to;
        Cells cells;
    };
    // The lists run from the first end to the second. From (1, 1) to (5, 3) the true row is 1.5 at
    // column 2 and 2.5 at column 4; each tie takes the row of its nearer end, giving 1 and 3. From
    // (1, 1) to (5, 2) the tie at column 3 is equally far from both ends, so the end with the
    // lower column decides and the row is 1.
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
    // Two patches of 64 cells and the two remaining corners make 130 ends. Pairing each with each
    // gives short lines in many slopes, lines across the whole grid, and lines of a single cell
    // where both ends are the same.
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
            // The distance along the longer axis. A line without gaps or doubled cells has exactly
            // one cell more than that, and a line from a cell to itself has zero steps and one
            // cell.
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
                // The true column at step i is from.column + i * dc / steps. Multiplying by 2 *
                // steps avoids the division, so a tie compares exactly. From (1, 1) to (5, 3) at i
                // = 1 the row is 1 where the true one is 1.5: 2 * |0 * 4 - 1 * 2| = 4, which just
                // equals steps.
                ASSERT_LE(2 * std::abs((cells[i].column - from.column) * steps - i * dc), steps) << "at " << i;
                ASSERT_LE(2 * std::abs((cells[i].row - from.row) * steps - i * dr), steps) << "at " << i;
            }
            for (int i = 0; i <= steps; ++i) {  // point-symmetric about the middle, but for its one tie
                // With an even number of steps the middle cell is its own partner, and a tie there
                // goes to one side. From (1, 1) to (5, 2) the middle row is 1, and 1 + 1 is not
                // the 1 + 2 that the ends add up to.
                if (2 * i == steps) continue;
                ASSERT_EQ(cells[i].column + cells[steps - i].column, from.column + to.column) << "at " << i;
                ASSERT_EQ(cells[i].row + cells[steps - i].row, from.row + to.row) << "at " << i;
            }
            // Drawing the line the other way must cover the same cells, so the rule for ties may
            // not depend on which end comes first.
            Cells back = lineCells(to, from);
            std::reverse(back.begin(), back.end());
            ASSERT_EQ(back, cells);
        }
    }
}

// Both lists go row by row from the top and left to right within a row, whichever corners are
// given. A rectangle that is one or two cells wide or high has no inside, so its outline equals
// its area.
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
    // Picking the border out of the area keeps the area's order, so the comparison below checks
    // the order of the outline as well as its cells. The outline is asked for from the other pair
    // of corners.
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
        // The region comes back sorted by row and then by column, wherever the fill started. That
        // is why its first cell is (1, 1) even for a start at (80, 40).
        const Cells region = floodFill(grid, start);
        EXPECT_EQ(int(region.size()), kCellCount);
        EXPECT_EQ(region.front(), (CellPosition{1, 1}));
        EXPECT_TRUE(std::is_sorted(region.begin(), region.end(), [](CellPosition a, CellPosition b) {
            return std::pair(a.row, a.column) < std::pair(b.row, b.column);
        }));
        EXPECT_FALSE(hasRepeats(region));
    }
}

// A wall down column 10 that differs from the other cells in one part stops a fill that matches that part.
TEST(FloodFill, StopsAtCellsThatDifferInAPartItMatches)
{
    struct Case {
        const char* name;
        Cell wall;
        // One flag for each way of matching, saying whether this wall stops the fill. A wall that
        // differs in its foreground alone stops just the whole-cell match, as the other two do not
        // look at the foreground.
        bool stopsWholeCell;
        bool stopsBackground;
        bool stopsCharacter;
    };
    const Case cases[] = {
        {"character", {kDefaultCell.fg, kDefaultCell.bg, 'x'}, true, false, true},
        {"foreground", {kDefaultCell.fg + 1, kDefaultCell.bg, kDefaultCell.ch}, true, false, false},
        {"background", {kDefaultCell.fg, kDefaultCell.bg + 1, kDefaultCell.ch}, true, true, false},
        {"all three", {kDefaultCell.fg + 1, kDefaultCell.bg + 1, 'x'}, true, true, true},
    };
    for (const Case& c : cases) {
        Grid grid;
        for (int row = 1; row <= kRows; ++row) grid.at(10, row) = c.wall;
        for (const auto& [match, stops] :
             {std::pair(FillMatch::WholeCell, c.stopsWholeCell), std::pair(FillMatch::Background, c.stopsBackground),
              std::pair(FillMatch::Character, c.stopsCharacter)}) {
            SCOPED_TRACE(std::string(c.name) + ", match " + std::to_string(int(match)));
            // The wall in column 10 leaves 9 columns on its left and 70 on its right, so a stopped
            // fill covers 9 * 40 = 360 or 70 * 40 = 2800 cells. Started on the wall itself it
            // covers that one column, 40 cells. A fill that is not stopped covers all 3200.
            EXPECT_EQ(floodFill(grid, {1, 40}, match).size(), std::size_t((stops ? 9 : 80) * kRows));
            EXPECT_EQ(floodFill(grid, {80, 1}, match).size(), std::size_t((stops ? 70 : 80) * kRows));
            EXPECT_EQ(floodFill(grid, {10, 7}, match).size(), std::size_t((stops ? 1 : 80) * kRows));
        }
    }
}

// Cells that match in the part looked at but differ in the others join one region.
TEST(FloodFill, MatchesThePartItLooksAtWhateverTheOthersHold)
{
    Grid grid;
    grid.at(1, 1) = {3, 1, '*'};  // another foreground and character on the same background
    grid.at(2, 1) = {5, 2, ' '};  // the same character on another background
    // By background, (2, 1) is the one cell that differs. It does not cut off (1, 1), which still
    // joins through (1, 2), so starting there gives the same region of 3199 cells.
    EXPECT_EQ(floodFill(grid, {3, 1}, FillMatch::Background).size(), std::size_t(kCellCount - 1));
    EXPECT_EQ(floodFill(grid, {1, 1}, FillMatch::Background).size(), std::size_t(kCellCount - 1));
    // By character it is the other way round: (1, 1) holds the one different character, so it is
    // missing here and makes a region of its own in the next check.
    EXPECT_EQ(floodFill(grid, {3, 1}, FillMatch::Character).size(), std::size_t(kCellCount - 1));
    EXPECT_EQ(floodFill(grid, {1, 1}, FillMatch::Character), (Cells{{1, 1}}));
    // Without a third argument the whole cell has to match, which leaves out both changed cells.
    EXPECT_EQ(floodFill(grid, {3, 1}).size(), std::size_t(kCellCount - 2));
}

TEST(FloodFill, GoesThroughSidesNotCorners)
{
    Grid grid;
    const Cell wall{1, 2, '#'};
    grid.at(2, 1) = wall;  // the corner cell (1,1) touches (2,2) only at a corner
    grid.at(1, 2) = wall;
    EXPECT_EQ(floodFill(grid, {1, 1}), (Cells{{1, 1}}));
    // The two wall cells are equal but touch each other at a corner too, so a fill that starts on
    // one does not reach the other.
    EXPECT_EQ(asSet(floodFill(grid, {2, 1})), (std::set<std::pair<int, int>>{{2, 1}}));
    grid.at(80, 39) = wall;
    grid.at(79, 40) = wall;
    EXPECT_EQ(floodFill(grid, {80, 40}), (Cells{{80, 40}}));
    // The six missing cells are the four walls and the two grid corners they shut off.
    EXPECT_EQ(floodFill(grid, {40, 20}).size(), std::size_t(kCellCount - 6));
}

TEST(FloodFill, StartOutsideTheGridReachesNothing)
{
    // The four starts lie one step beyond each side of the grid. Such a start gives an empty list,
    // so it has to be caught before the start cell is looked up.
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
        // Gives 30, 40, 50 and 60 percent in turn, ten pictures of each, so the regions range from
        // wide open ones to small scattered ones.
        const unsigned density = 30 + 10 * unsigned(trial % 4);  // percent of other cells
        for (int row = 1; row <= kRows; ++row)
            for (int column = 1; column <= kColumns; ++column)
                if (random() % 100 < density) grid.at(column, row) = other;
        const CellPosition start{1 + int(random() % kColumns), 1 + int(random() % kRows)};
        // The start may fall on either kind of cell, and the region is then made of whichever kind
        // that is.
        const Cell target = grid.at(start.column, start.row);

        // in[column][row], with a frame of cells outside the grid that never join
        std::vector<std::vector<bool>> in(kColumns + 2, std::vector<bool>(kRows + 2, false));
        in[start.column][start.row] = true;
        // Sweeps the whole grid again until a pass adds no cell. A cell that joins can let others
        // join later in the same pass, which saves passes but does not alter the final region.
        for (bool grew = true; grew;) {
            grew = false;
            for (int row = 1; row <= kRows; ++row)
                for (int column = 1; column <= kColumns; ++column) {
                    if (in[column][row] || grid.at(column, row) != target) continue;
                    // The side neighbours are looked up without a range check because the frame
                    // covers columns 0 and 81 and rows 0 and 41.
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

// A column and its image add up to 81, a row and its image to 41. Both sums are odd, so no cell is
// its own image: column 40 pairs with 41 and row 20 with 21.
TEST(Mirror, ColumnsAndRowsPairAboutTheCentre)
{
    const std::pair<int, int> columns[] = {{1, 80}, {80, 1}, {40, 41}, {41, 40}, {2, 79}};
    for (const auto& [column, image] : columns) EXPECT_EQ(mirroredColumn(column), image) << column;
    const std::pair<int, int> rows[] = {{1, 40}, {40, 1}, {20, 21}, {21, 20}, {2, 39}};
    for (const auto& [row, image] : rows) EXPECT_EQ(mirroredRow(row), image) << row;
    // LeftRight changes the column and UpsideDown the row: 3 becomes 81 - 3 = 78, and 40 becomes
    // 41 - 40 = 1.
    EXPECT_EQ(reflectedPosition({3, 40}, Reflection::None), (CellPosition{3, 40}));
    EXPECT_EQ(reflectedPosition({3, 40}, Reflection::LeftRight), (CellPosition{78, 40}));
    EXPECT_EQ(reflectedPosition({3, 40}, Reflection::UpsideDown), (CellPosition{3, 1}));
    EXPECT_EQ(reflectedPosition({3, 40}, Reflection::Both), (CellPosition{78, 1}));
}

TEST(Mirror, AddsEachImageOnceInEachAxisAndDropsCellsOutside)
{
    using R = Reflection;
    struct Case {
        MirrorAxes axes;
        Cells cells;
        // An entry holds the position, the reflection that led to it, and the index of its source
        // in the input list. The index counts dropped cells and repeats too: (3, 1) keeps index 4
        // although the four cells before it lie outside the grid.
        std::vector<ReflectedCell> result;
    };
    // The given cells come first, then their images one reflection after another, and a position
    // already listed is skipped. In the last case (40, 20) turned upside down is (40, 21), which
    // is already there as the left-right image of (41, 21), so the first entry stays.
    const Case cases[] = {
        {MirrorAxes::Vertical, {}, {}},
        {MirrorAxes::Both, {}, {}},
        {MirrorAxes::None, {{1, 1}, {1, 1}, {0, 5}, {2, 41}}, {{{1, 1}, R::None, 0}}},
        {MirrorAxes::Vertical, {{1, 1}}, {{{1, 1}, R::None, 0}, {{80, 1}, R::LeftRight, 0}}},
        {MirrorAxes::Vertical,
         {{80, 40}, {2, 40}},
         {{{80, 40}, R::None, 0}, {{2, 40}, R::None, 1}, {{1, 40}, R::LeftRight, 0}, {{79, 40}, R::LeftRight, 1}}},
        {MirrorAxes::Vertical, {{40, 3}, {41, 3}}, {{{40, 3}, R::None, 0}, {{41, 3}, R::None, 1}}},
        {MirrorAxes::Vertical, {{5, 5}, {5, 5}, {76, 5}}, {{{5, 5}, R::None, 0}, {{76, 5}, R::None, 2}}},
        {MirrorAxes::Vertical,
         {{0, 1}, {81, 1}, {3, 41}, {3, 0}, {3, 1}},
         {{{3, 1}, R::None, 4}, {{78, 1}, R::LeftRight, 4}}},
        {MirrorAxes::Horizontal, {{1, 1}}, {{{1, 1}, R::None, 0}, {{1, 40}, R::UpsideDown, 0}}},
        {MirrorAxes::Horizontal, {{7, 20}, {7, 21}}, {{{7, 20}, R::None, 0}, {{7, 21}, R::None, 1}}},
        {MirrorAxes::Both,
         {{1, 1}},
         {{{1, 1}, R::None, 0}, {{80, 1}, R::LeftRight, 0}, {{1, 40}, R::UpsideDown, 0}, {{80, 40}, R::Both, 0}}},
        // Images that fall on the gesture's own cells, or on another image, are not painted twice.
        {MirrorAxes::Both,
         {{40, 20}, {41, 21}},
         {{{40, 20}, R::None, 0}, {{41, 21}, R::None, 1}, {{41, 20}, R::LeftRight, 0}, {{40, 21}, R::LeftRight, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("axes " + std::to_string(int(c.axes)) + ", cells " + testing::PrintToString(c.cells));
        EXPECT_EQ(withMirrorImages(c.cells, c.axes), c.result);
    }
}

TEST(Clipping, KeepsOnlyWhatLiesInsideTheGrid)
{
    // Cells outside are dropped and the rest keep their order. The samples include cells just past
    // an edge, such as (81, 5) and (80, 41).
    const Cells cells{{0, 0}, {1, 1}, {81, 5}, {80, 40}, {80, 41}, {-3, 2}, {1, 40}, {80, 1}};
    EXPECT_EQ(clippedToGrid(cells), (Cells{{1, 1}, {80, 40}, {1, 40}, {80, 1}}));

    // Clamping moves a cell instead of dropping it, and treats column and row separately: (-5, 20)
    // keeps its row and becomes (1, 20), while (90, 50) is pulled in on both.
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
    // Clipping raises left and top to at least 1 and lowers right and bottom to at most 80 and 40.
    // A rectangle wholly outside ends up turned inside out: columns 81 to 85 become left 81 and
    // right 80. So the result has to be asked isEmpty before its sides are used.
    const RectCase rects[] = {
        {{1, 1, 80, 40}, {1, 1, 80, 40}, false},     {{-2, -2, 1, 1}, {1, 1, 1, 1}, false},
        {{79, 39, 90, 45}, {79, 39, 80, 40}, false}, {{81, 1, 85, 3}, {81, 1, 80, 3}, true},
        {{3, -4, 5, 0}, {3, 1, 5, 0}, true},
    };
    for (const RectCase& c : rects) {
        EXPECT_EQ(clippedToGrid(c.rect), c.clipped);
        EXPECT_EQ(clippedToGrid(c.rect).isEmpty(), c.empty);
    }
    // The corners may come in any order; the smaller column and row become left and top.
    EXPECT_EQ(CellRect::spanning({80, 1}, {3, 40}), (CellRect{3, 1, 80, 40}));
}

namespace {

// Cells drawn as "#" in rows of the rectangle from (1, 1) to the far corner.
std::vector<std::string> drawn(const Cells& cells, int width, int height)
{
    std::vector<std::string> rows(std::size_t(height), std::string(std::size_t(width), ' '));
    // Cells count from 1 and strings from 0, hence the subtraction. The cells must lie within the
    // given width and height, since the subscripts are not checked.
    for (const CellPosition& cell : cells) rows[std::size_t(cell.row - 1)][std::size_t(cell.column - 1)] = '#';
    return rows;
}

// Grows outwards from the first cell over all eight neighbours and then compares the number
// reached with the number given. An empty list counts as joined, and has to return early because
// front() needs a cell.
bool joinedAtSidesOrCorners(const Cells& cells)
{
    if (cells.empty()) return true;
    const std::set<std::pair<int, int>> all = asSet(cells);
    std::set<std::pair<int, int>> reached{{cells.front().column, cells.front().row}};
    std::vector<std::pair<int, int>> queue{*reached.begin()};
    while (!queue.empty()) {
        // This is a copy, not a reference, because the entry is removed on the next line and the
        // pushes below may move the vector's storage.
        const auto [column, row] = queue.back();
        queue.pop_back();
        for (int dc = -1; dc <= 1; ++dc)
            for (int dr = -1; dr <= 1; ++dr)
                if (all.count({column + dc, row + dr}) && reached.insert({column + dc, row + dr}).second)
                    queue.push_back({column + dc, row + dr});
    }
    return reached.size() == all.size();
}

}  // namespace

TEST(Ellipse, SmallShapes)
{
    struct Case {
        int width;
        int height;
        std::vector<std::string> area;
        std::vector<std::string> outline;
    };
    // The outline holds the cells with a side open to the outside. In the 5 x 5 shape (2, 2) has
    // all four side neighbours in the area, so it is hollow although the corner cell (1, 1) next
    // to it is missing.
    const Case cases[] = {
        {1, 1, {"#"}, {"#"}},
        {5, 1, {"#####"}, {"#####"}},
        {2, 3, {"##", "##", "##"}, {"##", "##", "##"}},
        {4, 4, {" ## ", "####", "####", " ## "}, {" ## ", "#  #", "#  #", " ## "}},
        {5, 5, {" ### ", "#####", "#####", "#####", " ### "}, {" ### ", "#   #", "#   #", "#   #", " ### "}},
        {7,
         7,
         {"  ###  ", " ##### ", "#######", "#######", "#######", " ##### ", "  ###  "},
         {"  ###  ", " #   # ", "#     #", "#     #", "#     #", " #   # ", "  ###  "}},
        {10, 3, {" ######## ", "##########", " ######## "}, {" ######## ", "#        #", " ######## "}},
        // A flat ellipse still reaches both ends of its rectangle.
        {20, 2, {std::string(20, '#'), std::string(20, '#')}, {std::string(20, '#'), std::string(20, '#')}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        EXPECT_EQ(drawn(ellipseArea({1, 1}, {c.width, c.height}), c.width, c.height), c.area);
        // The corners are swapped here, so this also checks that the outline does not depend on
        // their order.
        EXPECT_EQ(drawn(ellipseOutline({c.width, c.height}, {1, 1}), c.width, c.height), c.outline);
    }
}

// Every size the grid holds up to 24 x 24, and the largest: the ellipse touches all four sides, is
// the same turned either way, has a gapless border around cells whose every side neighbour is inside.
TEST(Ellipse, TouchesItsRectangleAndHasAGaplessBorder)
{
    std::vector<std::pair<int, int>> sizes;
    for (int width = 1; width <= 24; ++width)
        for (int height = 1; height <= 24; ++height) sizes.push_back({width, height});
    for (const std::pair<int, int>& large : {std::pair(80, 40), std::pair(79, 39), std::pair(80, 1), std::pair(1, 40),
                                             std::pair(80, 13), std::pair(33, 40)})
        sizes.push_back(large);
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        // Starting at (3, 2) shows that the shape does not depend on the grid's origin. The
        // largest size then ends at (82, 41), beyond the grid, and the checks below still want all
        // four sides touched, so the ellipse must come back unclipped.
        const CellPosition a{3, 2};
        const CellPosition b{3 + width - 1, 2 + height - 1};
        const Cells area = ellipseArea(a, b);
        const Cells outline = ellipseOutline(a, b);
        ASSERT_EQ(ellipseArea(b, a), area);
        // Uses the other diagonal of the same rectangle. The lists are compared as they are, so
        // the order of the cells must match too.
        ASSERT_EQ(ellipseOutline({a.column, b.row}, {b.column, a.row}), outline);
        ASSERT_FALSE(hasRepeats(area));
        ASSERT_FALSE(hasRepeats(outline));
        const std::set<std::pair<int, int>> inside = asSet(area);
        for (const CellPosition& cell : area) {
            ASSERT_TRUE(CellRect::spanning(a, b).contains(cell));
            // The opposite column is the sum of both sides less the column: with sides 3 and 7,
            // column 4 faces 10 - 4 = 6. The next line does the same for rows.
            ASSERT_TRUE(inside.count({a.column + b.column - cell.column, cell.row}));  // turned left to right
            ASSERT_TRUE(inside.count({cell.column, a.row + b.row - cell.row}));  // and upside down
        }
        const auto touches = [&](auto side) { return std::any_of(area.begin(), area.end(), side); };
        ASSERT_TRUE(touches([&](CellPosition c) { return c.column == a.column; }));
        ASSERT_TRUE(touches([&](CellPosition c) { return c.column == b.column; }));
        ASSERT_TRUE(touches([&](CellPosition c) { return c.row == a.row; }));
        ASSERT_TRUE(touches([&](CellPosition c) { return c.row == b.row; }));

        const std::set<std::pair<int, int>> border = asSet(outline);
        for (const CellPosition& cell : area) {
            // A missing neighbour at a corner does not open a cell; just the four sides count. The
            // check below goes both ways: an enclosed cell may not be in the outline, and an open
            // one must be.
            const bool enclosed = inside.count({cell.column - 1, cell.row}) &&
                inside.count({cell.column + 1, cell.row}) && inside.count({cell.column, cell.row - 1}) &&
                inside.count({cell.column, cell.row + 1});
            ASSERT_EQ(border.count({cell.column, cell.row}) == 1, !enclosed) << testing::PrintToString(cell);
        }
        // Corners have to count as joined here, because a border of this kind often steps
        // diagonally, as from (2, 1) to (1, 2) in a 4 x 4 ellipse.
        ASSERT_TRUE(joinedAtSidesOrCorners(outline));
    }
}

TEST(LineCharacters, FollowTheStepsOfAPath)
{
    struct Case {
        const char* name;
        Cells path;
        std::string characters;
    };
    // In these paths a cell takes the character of the step that leaves it, and the last cell that
    // of the step that reached it. In the shallow line the third cell is left diagonally, from (3,
    // 1) to (4, 2), so it gets the backslash. A turn from across to down, or back, gives a plus,
    // as does a single cell, which has no step. Rows grow downwards, so a line falling to the
    // right is a backslash from either end.
    const Case cases[] = {
        {"nothing", {}, ""},
        {"one cell", {{5, 5}}, "+"},
        {"across", lineCells({1, 1}, {4, 1}), "----"},
        {"back across", lineCells({4, 1}, {1, 1}), "----"},
        {"down", lineCells({2, 1}, {2, 3}), "|||"},
        {"falling", lineCells({1, 1}, {3, 3}), "\\\\\\"},
        {"falling back", lineCells({3, 3}, {1, 1}), "\\\\\\"},
        {"rising", lineCells({1, 3}, {3, 1}), "///"},
        {"rising back", lineCells({3, 1}, {1, 3}), "///"},
        {"shallow", lineCells({1, 1}, {5, 2}), "--\\--"},
        {"steep", lineCells({1, 1}, {2, 5}), "||\\||"},
        {"a corner", {{1, 1}, {2, 1}, {2, 2}, {2, 3}}, "-+||"},
        {"a corner the other way", {{2, 3}, {2, 2}, {2, 1}, {1, 1}}, "||+-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<unsigned char> characters = lineCharacters(c.path);
        EXPECT_EQ(std::string(characters.begin(), characters.end()), c.characters);
    }
}

TEST(LineCharacters, RectangleBorders)
{
    struct Case {
        CellRect rect;
        std::vector<std::string> rows;
    };
    // The ends of a rectangle one cell high or wide count as corners and get a plus, so a 2 x 2
    // one consists of corners alone.
    const Case cases[] = {
        {{1, 1, 1, 1}, {"+"}},
        {{1, 1, 4, 1}, {"+--+"}},
        {{1, 1, 1, 3}, {"+", "|", "+"}},
        {{1, 1, 2, 2}, {"++", "++"}},
        {{1, 1, 5, 4}, {"+---+", "|   |", "|   |", "+---+"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.rect));
        // The rows start out as spaces, so the comparison also shows that the inside stays
        // unpainted. The rectangles all begin at (1, 1), which lets a cell's position less one
        // serve as its index here.
        std::vector<std::string> rows(std::size_t(c.rect.height()), std::string(std::size_t(c.rect.width()), ' '));
        for (const CellPosition& cell : rectangleOutline({c.rect.left, c.rect.top}, {c.rect.right, c.rect.bottom}))
            rows[std::size_t(cell.row - 1)][std::size_t(cell.column - 1)] =
                char(rectangleOutlineCharacter(c.rect, cell));
        EXPECT_EQ(rows, c.rows);
    }
}
