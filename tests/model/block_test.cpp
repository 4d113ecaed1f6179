// Blocks: copied out of the grid, flipped, and put down again, at the grid's edges and corners.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "model/block.h"
#include "tests/printers.h"

using namespace opaltint;

namespace {

// Checks copying a rectangle out of a Grid into a Block, flipping it in place and putting it down
// again. Two helpers supply the data: lettered() makes small blocks that can be read as text, and
// numbered() makes a grid whose cells tell where they came from. Coordinates start at 1 in grids
// and blocks alike. putDown returns the cells it changed, and the tests use that list both to
// count the effect and to undo it.
constexpr int kInkFG = 11;
constexpr int kInkBG = 4;

Cell ink(char ch) { return {kInkFG, kInkBG, static_cast<unsigned char>(ch)}; }

// A block whose cells are the letters of the rows, all in one ink.
Block lettered(const std::vector<std::string>& rows)
{
    // The first row sets the width, so there must be at least one row and none may be shorter than
    // the first. Cells count from 1 and strings from 0, hence the - 1 below.
    Block block(int(rows.front().size()), int(rows.size()));
    for (int row = 1; row <= block.height(); ++row)
        for (int column = 1; column <= block.width(); ++column) block.at(column, row) = ink(rows[row - 1][column - 1]);
    return block;
}

// A grid whose every cell differs from every other.
Grid numbered()
{
    Grid grid;
    // The column serves as foreground and the row as background, so a cell that ends up elsewhere
    // still names its origin: {80, 40, 'n'} came from the bottom right corner.
    for (int row = 1; row <= kRows; ++row)
        for (int column = 1; column <= kColumns; ++column) grid.at(column, row) = {column, row, 'n'};
    return grid;
}

}  // namespace

TEST(Block, SizesFromOneCellToTheWholePicture)
{
    const std::pair<int, int> good[] = {{1, 1}, {80, 40}, {80, 1}, {1, 40}};
    for (const auto& [width, height] : good) {
        const Block block(width, height);
        EXPECT_EQ(block.width(), width);
        EXPECT_EQ(block.height(), height);
        ASSERT_EQ(block.cells().size(), std::size_t(width * height));
        for (const Cell& cell : block.cells()) EXPECT_EQ(cell, kDefaultCell);
    }
    // Each side is tried just past its limits, 0 and 81 for the width, 0 and 41 for the height, so
    // one missing comparison is enough to fail.
    const std::pair<int, int> bad[] = {{0, 1}, {1, 0}, {81, 1}, {1, 41}, {-1, 5}};
    for (const auto& [width, height] : bad)
        EXPECT_THROW(Block(width, height), std::invalid_argument) << width << " x " << height;
    EXPECT_EQ(Block(3, 2, ink('z')).at(3, 2), ink('z'));
}

TEST(Block, CellsLieRowAfterRow)
{
    const Block block = lettered({"abc", "def"});
    std::string order;
    for (const Cell& cell : block.cells()) order += char(cell.ch);
    EXPECT_EQ(order, "abcdef");
    EXPECT_TRUE(block.contains(3, 2));
    EXPECT_FALSE(block.contains(4, 1));
    EXPECT_FALSE(block.contains(1, 3));
    EXPECT_FALSE(block.contains(0, 1));
}

TEST(Block, CopiesTheCellsOfARectangleCutToTheGrid)
{
    struct Case {
        CellRect rect;
        CellRect inside;
    };
    // Rectangles name their first and last cells, both included, so {78, 2, 80, 3} is 3 wide and 2
    // high. A part outside the grid is cut off before copying: {-3, -1, 2, 1} leaves {1, 1, 2, 1},
    // and the block's first cell is then grid cell 1,1.
    const Case cases[] = {
        {{1, 1, 1, 1}, {1, 1, 1, 1}},      {{80, 40, 80, 40}, {80, 40, 80, 40}}, {{1, 1, 80, 40}, {1, 1, 80, 40}},
        {{78, 2, 80, 3}, {78, 2, 80, 3}},  {{79, 39, 82, 44}, {79, 39, 80, 40}}, {{-3, -1, 2, 1}, {1, 1, 2, 1}},
        {{80, -5, 85, 1}, {80, 1, 80, 1}},
    };
    const Grid grid = numbered();
    for (const Case& c : cases) {
        const Block block = Block::copyFrom(grid, c.rect);
        ASSERT_EQ(block.width(), c.inside.width());
        ASSERT_EQ(block.height(), c.inside.height());
        for (int row = 1; row <= block.height(); ++row)
            for (int column = 1; column <= block.width(); ++column)
                EXPECT_EQ(block.at(column, row), grid.at(c.inside.left + column - 1, c.inside.top + row - 1));
    }
    // Nothing is left of these after the cut, and a block of no cells cannot exist, so they throw
    // instead of returning an empty one.
    EXPECT_THROW(Block::copyFrom(grid, {81, 1, 90, 2}), std::invalid_argument);
    EXPECT_THROW(Block::copyFrom(grid, {1, -3, 5, 0}), std::invalid_argument);
}

TEST(Block, TakesTheTopLeftOfADecodedGrid)
{
    const Grid grid = numbered();
    const Block block(grid, 5, 2);
    EXPECT_EQ(block, Block::copyFrom(grid, {1, 1, 5, 2}));
    EXPECT_EQ(Block(grid, kColumns, kRows), Block::copyFrom(grid, kWholeGrid));
    // Unlike copyFrom, this constructor takes a size and does not cut it to the grid; 81 columns
    // are an error.
    EXPECT_THROW(Block(grid, 81, 1), std::invalid_argument);
}

TEST(Block, Flips)
{
    struct Case {
        std::vector<std::string> rows;
        std::vector<std::string> horizontal;
        std::vector<std::string> vertical;
    };
    // Characters with a mirror image or an upside-down twin turn into it: b, d, p and q among these.
    const Case cases[] = {
        {{"a"}, {"a"}, {"a"}},
        {{"abc"}, {"cda"}, {"apc"}},
        {{"a", "b", "c"}, {"a", "d", "c"}, {"c", "p", "a"}},
        {{"ab", "cd"}, {"da", "bc"}, {"cq", "ap"}},
        {{"abcd", "efgh", "ijkl"}, {"bcda", "hgfe", "lkji"}, {"ijkl", "efgh", "apcq"}},
        {{"/(<[{", "^'Mn."}, {"}]>)\\", ".nM'^"}, {"v,Wu.", "\\(<[{"}},
    };
    for (const Case& c : cases) {
        // Each direction starts from a fresh block, because a flip changes the block it is called
        // on.
        Block horizontal = lettered(c.rows);
        horizontal.flipHorizontal();
        EXPECT_EQ(lettersOf(horizontal), c.horizontal);
        Block vertical = lettered(c.rows);
        vertical.flipVertical();
        EXPECT_EQ(lettersOf(vertical), c.vertical);
    }
    // After both flips cell 1,1 holds what was at 80,40. Its 'n' has become 'u' through the
    // vertical flip alone, since the horizontal one leaves 'n' as it is.
    Block whole = Block::copyFrom(numbered(), kWholeGrid);
    whole.flipHorizontal();
    whole.flipVertical();
    EXPECT_EQ(whole.at(1, 1), (Cell{80, 40, 'u'}));
    EXPECT_EQ(whole.at(80, 1), (Cell{1, 40, 'u'}));
    EXPECT_EQ(whole.at(1, 40), (Cell{80, 1, 'u'}));
}

TEST(Block, PutDownCutsOffWhatFallsOutsideAndReturnsTheChanges)
{
    struct Case {
        CellPosition topLeft;
        std::map<std::pair<int, int>, char> placed;  // grid cell -> letter of the block
    };
    // A block cell lands at top left + its own position - 1. With the top left at 0,0 only 'd', at
    // 2,2 in the block, reaches the grid, at 0 + 2 - 1 = 1 both ways. At -1,5 the two columns fall
    // on -1 and 0, so nothing is placed.
    const Case cases[] = {
        {{1, 1}, {{{1, 1}, 'a'}, {{2, 1}, 'b'}, {{1, 2}, 'c'}, {{2, 2}, 'd'}}},
        {{79, 39}, {{{79, 39}, 'a'}, {{80, 39}, 'b'}, {{79, 40}, 'c'}, {{80, 40}, 'd'}}},
        {{0, 0}, {{{1, 1}, 'd'}}},
        {{80, 40}, {{{80, 40}, 'a'}}},
        {{80, 0}, {{{80, 1}, 'c'}}},
        {{0, 40}, {{{1, 40}, 'b'}}},
        {{40, 0}, {{{40, 1}, 'c'}, {{41, 1}, 'd'}}},
        {{-1, 5}, {}},
        {{81, 1}, {}},
        {{5, 41}, {}},
    };
    const Block block = lettered({"ab", "cd"});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.topLeft));
        Grid grid;
        const CellChanges changes = block.putDown(grid, c.topLeft);
        EXPECT_EQ(changes.size(), c.placed.size());
        // Looks at the whole grid and not just the target, so a cell that wraps round to the other
        // edge is caught as well.
        for (int row = 1; row <= kRows; ++row) {
            for (int column = 1; column <= kColumns; ++column) {
                const auto placed = c.placed.find({column, row});
                ASSERT_EQ(grid.at(column, row), placed == c.placed.end() ? kDefaultCell : ink(placed->second))
                    << column << "," << row;
            }
        }
        // The changes must hold the earlier cells completely enough to bring back the empty grid.
        undoChanges(grid, changes);
        EXPECT_EQ(grid, Grid());
    }
}

TEST(Block, PutDownLeavesEqualCellsOutOfTheChanges)
{
    Grid grid = numbered();
    const Block block = Block::copyFrom(grid, {10, 10, 14, 12});
    // Putting a block back where it was copied from writes equal cells, and these do not count as
    // changes.
    EXPECT_TRUE(block.putDown(grid, {10, 10}).empty());
    const CellChanges moved = block.putDown(grid, {11, 10});  // one column on: every cell differs
    EXPECT_EQ(moved.size(), std::size_t(15));
    // The block is 5 by 3, so 15 cells change. Grid cell 11,10 receives the block's first cell,
    // copied from 10,10; the change lists the position, then the cell before and the cell after.
    EXPECT_EQ(moved.front(), (CellChange{11, 10, {11, 10, 'n'}, {10, 10, 'n'}}));
}

TEST(Block, TransparentBlanksLetThePictureBelowShow)
{
    constexpr int kBack = 3;
    struct Case {
        const char* name;
        Cell cell;
        bool covers;  // with transparent blanks
    };
    // A blank is a space or byte 0 whose background is the back index. Its foreground does not
    // matter, as it would not show, and 0xA0 counts as a character although it looks empty.
    const Case cases[] = {
        {"space on the back index", {kInkFG, kBack, ' '}, false},
        {"byte 0 on the back index", {kInkFG, kBack, 0}, false},
        {"space on the back index in another foreground", {1, kBack, ' '}, false},
        {"space on another background", {kInkFG, kBack + 1, ' '}, true},
        {"character on the back index", {kInkFG, kBack, 'x'}, true},
        {"non-breaking space on the back index", {kInkFG, kBack, 0xA0}, true},
    };
    const Cell below{2, 2, '~'};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isBlankOn(c.cell, kBack), !c.covers);
        // Two cells wide on purpose: put down at 80,40 the second would land in column 81, so only
        // the cell under test can add a change.
        Block block(2, 1, c.cell);
        block.at(2, 1) = ink('k');
        for (const Blanks blanks : {Blanks::Cover, Blanks::Transparent}) {
            Grid grid;
            // Differs from each case's cell, so covering it is sure to be recorded as a change.
            grid.at(80, 40) = below;
            const CellChanges changes = block.putDown(grid, {80, 40}, blanks, kBack);
            // Blanks::Cover puts down blanks like other cells; only Blanks::Transparent makes the
            // result depend on the cell.
            const bool covered = blanks == Blanks::Cover || c.covers;
            EXPECT_EQ(grid.at(80, 40), covered ? c.cell : below);
            EXPECT_EQ(changes.size(), covered ? 1u : 0u);  // the second cell falls outside
        }
    }
}
