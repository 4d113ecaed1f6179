// Grid edits that record exactly what they changed.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>

#include "model/cell_change.h"
#include "tests/printers.h"

using namespace opaltint;

// Six positions yield two records. The second (1, 1) finds the cell already holding a, so nothing
// changes there, and (81, 40), (0, 1) and (1, 41) lie outside the 80 by 40 grid. Painting b over
// (1, 1) afterwards is a real change and adds the third record.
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

    // The list now holds (1, 1) default to a, (80, 40) default to a, (1, 1) a to b. Undo has to
    // walk it from the back, so that (1, 1) goes from b to a to default; from the front it would
    // end as a. Redo walks from the front for the same reason and ends on b.
    undoChanges(grid, changes);
    EXPECT_EQ(grid, Grid{});
    redoChanges(grid, changes);
    EXPECT_EQ(grid.at(1, 1), b);
    EXPECT_EQ(grid.at(80, 40), a);
}

TEST(CellChange, SetCellRecordsOneRealChange)
{
    const Cell ink{12, 3, '*'};
    struct Case {
        const char* name;
        CellPosition position;
        Cell cell;
        // Stands both for the value setCell returns and for whether a record is added; the two
        // have to agree.
        bool changed;
    };
    const Case cases[] = {
        {"top-left corner", {1, 1}, ink, true},           {"bottom-right corner", {80, 40}, ink, true},
        {"already equal", {40, 20}, kDefaultCell, false}, {"left of the grid", {0, 1}, ink, false},
        {"right of the grid", {81, 40}, ink, false},      {"above the grid", {1, 0}, ink, false},
        {"below the grid", {80, 41}, ink, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Grid grid;
        CellChanges changes;
        EXPECT_EQ(setCell(grid, c.position, c.cell, changes), c.changed);
        if (c.changed) {
            // The casts are needed because a record keeps its coordinates in bytes and brace
            // initialisation refuses to narrow an int. Columns up to 80 and rows up to 40 fit.
            EXPECT_EQ(
                changes,
                (CellChanges{{std::uint8_t(c.position.column), std::uint8_t(c.position.row), kDefaultCell, c.cell}}));
            EXPECT_EQ(grid.at(c.position.column, c.position.row), c.cell);
        } else {
            EXPECT_TRUE(changes.empty());
            EXPECT_EQ(grid, Grid{});
        }
    }
}

TEST(CellChange, UndoAndRedoWalkALongHistoryBackAndForth)
{
    std::mt19937 random(5);
    Grid grid;
    // A cell that is not the default before the history starts. The edits below reach rows 1 to 3
    // and 38 to 40, so this one has to survive all the undoing and redoing untouched.
    grid.at(40, 20) = {1, 1, 'x'};
    std::vector<CellChanges> history;
    // Holds one grid more than there are steps: states[i] is the picture before step i and
    // states[i + 1] the picture after it. Both loops below rely on that offset.
    std::vector<Grid> states{grid};
    for (int step = 0; step < 200; ++step) {
        std::vector<CellPosition> positions;
        // The offsets choose one of six patches, 4 columns by 3 rows. The largest values are 1 + 3
        // + 76 = 80 and 1 + 2 + 37 = 40, so the positions stay inside the grid and reach its last
        // column and row.
        for (int n = 1 + int(random() % 6); n > 0; --n)  // near each other, so that edits overlap
            positions.push_back({1 + int(random() % 4) + (step % 3) * 38, 1 + int(random() % 3) + (step % 2) * 37});
        // Just 3 x 2 x 2 = 12 different cells can come up, so a step often paints a cell with what
        // it already holds, which must leave no record.
        const Cell cell{int(random() % 3), int(random() % 2), static_cast<unsigned char>('a' + random() % 2)};
        CellChanges changes;
        paintCells(grid, positions, cell, changes);
        history.push_back(std::move(changes));
        states.push_back(grid);
    }
    // The condition compares i and then lowers it, so the body runs from the last step down to 0
    // and the unsigned index does not wrap inside it.
    for (std::size_t i = history.size(); i-- > 0;) {
        undoChanges(grid, history[i]);
        ASSERT_EQ(grid, states[i]) << "undo of step " << i;
    }
    for (std::size_t i = 0; i < history.size(); ++i) {
        redoChanges(grid, history[i]);
        ASSERT_EQ(grid, states[i + 1]) << "redo of step " << i;
    }
}

// Records for the same cell are joined into one, and a cell that ends as it began drops out. In
// the case with repeats, (3, 3) goes default to a, a to b, b to c, c to a, which leaves the single
// record default to a.
TEST(CellChange, MergeKeepsTheFirstBeforeAndTheLastAfterOfEachCell)
{
    const Cell a{1, 2, 'a'}, b{1, 2, 'b'}, c{1, 2, 'c'};
    struct Case {
        const char* name;
        CellChanges earlier;
        // Where a cell comes up again, its before value equals the after value of its previous
        // record. The replay at the end of the loop needs that, since it runs both lists one after
        // the other on the same grid.
        CellChanges later;
        CellChanges merged;
    };
    const Case cases[] = {
        {"apart",
         {{1, 1, kDefaultCell, a}},
         {{2, 1, kDefaultCell, b}},
         {{1, 1, kDefaultCell, a}, {2, 1, kDefaultCell, b}}},
        {"typed over",
         {{1, 1, kDefaultCell, a}, {2, 1, kDefaultCell, b}},
         {{1, 1, a, c}},
         {{1, 1, kDefaultCell, c}, {2, 1, kDefaultCell, b}}},
        {"typed and rubbed out",
         {{80, 40, kDefaultCell, a}, {79, 40, kDefaultCell, b}},
         {{80, 40, a, kDefaultCell}},
         {{79, 40, kDefaultCell, b}}},
        {"repeats within one list",
         {{3, 3, kDefaultCell, a}, {3, 3, a, b}},
         {{3, 3, b, c}, {3, 3, c, a}},
         {{3, 3, kDefaultCell, a}}},
        {"nothing earlier", {}, {{80, 1, kDefaultCell, c}}, {{80, 1, kDefaultCell, c}}},
        {"nothing later", {{1, 40, kDefaultCell, b}}, {}, {{1, 40, kDefaultCell, b}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The merge writes into its first argument, so it works on a copy; the earlier list is
        // still needed for the replay.
        CellChanges merged = c.earlier;
        mergeChanges(merged, c.later);
        EXPECT_EQ(merged, c.merged);

        Grid grid;  // the merged step undoes and redoes like the two steps it replaces
        redoChanges(grid, c.earlier);
        redoChanges(grid, c.later);
        const Grid after = grid;
        undoChanges(grid, merged);
        EXPECT_EQ(grid, Grid{});
        redoChanges(grid, merged);
        EXPECT_EQ(grid, after);
    }
}

// Foregrounds 1 to 8 and backgrounds 9 to 16 are the bright ones. Painting a colour that would
// leave bright on bright gives no result, even when the cell already holds such a pair; painting
// the character alone leaves the colours as they are and goes through.
TEST(Channels, PaintOnlyThePartsThatAreOnAndNeverMakeABrightPair)
{
    const Cell plain{9, 2, 'a'};  // black on navy
    const Cell look{11, 4, 'b'};  // green on teal
    const Cell brightForeground{3, 2, 'a'};  // lime on navy
    const Cell brightBackground{9, 12, 'a'};  // black on aqua
    const Cell brightPair{3, 12, 'a'};  // only a loaded drawing holds one
    struct Case {
        const char* name;
        Cell target;
        Cell look;
        // The three flags stand for character, foreground and background, in that order.
        Channels channels;
        // An empty result means the cell must be left alone. That differs from painting with no
        // channel on, which gives back the target unchanged.
        std::optional<Cell> result;
    };
    const Case cases[] = {
        {"all", plain, look, kAllChannels, look},
        {"character", plain, look, {true, false, false}, Cell{9, 2, 'b'}},
        {"foreground", plain, look, {false, true, false}, Cell{11, 2, 'a'}},
        {"background", plain, look, {false, false, true}, Cell{9, 4, 'a'}},
        {"both colours", plain, look, {false, true, true}, Cell{11, 4, 'a'}},
        {"none", plain, look, {false, false, false}, plain},
        {"a bright background under a bright foreground",
         brightForeground,
         Cell{9, 12, 'b'},
         {false, false, true},
         std::nullopt},
        {"a bright foreground over a bright background",
         brightBackground,
         Cell{3, 2, 'b'},
         {true, true, false},
         std::nullopt},
        {"a bright background under a normal foreground",
         brightBackground,
         Cell{9, 13, 'b'},
         {false, false, true},
         Cell{9, 13, 'a'}},
        {"a new character in a pair already there", brightPair, look, {true, false, false}, Cell{3, 12, 'b'}},
        {"another bright foreground in a pair already there",
         brightPair,
         Cell{5, 2, 'b'},
         {false, true, false},
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(paintedThrough(c.target, c.look, c.channels), c.result);
    }
}

TEST(Channels, PaintingCellsRecordsTheChangesAndGathersTheCellsLeftAlone)
{
    Grid grid;
    grid.at(1, 1) = {9, 1, 'o'};  // a normal foreground
    grid.at(2, 1) = {3, 1, 'x'};  // a bright foreground; so is that of the default cell, (4, 1)
    grid.at(3, 1) = {3, 1, 'y'};
    const Cell brightBackground{9, 12, '#'};
    const std::vector<CellPaint> paints{
        {{1, 1}, brightBackground}, {{2, 1}, brightBackground}, {{2, 1}, brightBackground},  {{3, 1}, brightBackground},
        {{4, 1}, brightBackground}, {{0, 1}, brightBackground}, {{1, 41}, brightBackground},
    };
    CellChanges changes;
    CellSet leftAlone;
    // With the background channel alone, (1, 1) can take background 12 because its foreground 9 is
    // a normal one. The bright foregrounds at (2, 1), (3, 1) and (4, 1) cannot, so those cells are
    // gathered instead of changed.
    paintCells(grid, paints, {false, false, true}, changes, leftAlone);
    EXPECT_EQ(changes, (CellChanges{{1, 1, Cell{9, 1, 'o'}, Cell{9, 12, 'o'}}}));
    // Seven paints leave three cells: (2, 1) is named twice but has one place in the set, and the
    // two positions outside the grid are neither recorded nor gathered.
    EXPECT_EQ(leftAlone.count(), 3u);
    EXPECT_TRUE(leftAlone.test(std::size_t(Grid::indexOf(2, 1))));
    EXPECT_TRUE(leftAlone.test(std::size_t(Grid::indexOf(3, 1))));
    EXPECT_TRUE(leftAlone.test(std::size_t(Grid::indexOf(4, 1))));

    Grid all;
    CellChanges allChanges;
    CellSet none;
    // Through all channels the paint brings its own normal foreground 9 along, so (2, 1) no longer
    // ends up bright on bright and is painted like (1, 1).
    paintCells(all, std::span(paints).first(2), kAllChannels, allChanges, none);
    EXPECT_EQ(allChanges.size(), 2u);
    EXPECT_EQ(all.at(2, 1), brightBackground);
    EXPECT_TRUE(none.none());
}
