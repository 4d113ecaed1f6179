// The tools that draw with the mouse: Paint strokes, Line, Rectangle, Filled Rectangle and Fill, each
// as one undo step, with Mirror; their previews; and Pick with the mode rule.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/tool_test.h"

#include "model/charset.h"
#include "model/geometry.h"

namespace {

const opaltint::Cell kBrushCell{5, 2, '%'};  // red on navy

// The cells of a box's border, with (2, 2) and (5, 4) as corners.
const std::vector<CellPosition> kBoxOutline{{2, 2}, {3, 2}, {4, 2}, {5, 2}, {2, 3},
                                            {5, 3}, {2, 4}, {3, 4}, {4, 4}, {5, 4}};

// Gives steps + 1 cells, the first included, and goes down to the right only. A line drawn the
// other way is listed from its upper end: (80, 40) to (76, 36) is diagonal({76, 36}, 4).
std::vector<CellPosition> diagonal(CellPosition from, int steps)
{
    std::vector<CellPosition> cells;
    for (int i = 0; i <= steps; ++i) cells.push_back({from.column + i, from.row + i});
    return cells;
}

// The first list is taken by value and grown, so the caller's own list stays as it was. Cells in
// both lists appear twice in the result.
std::vector<CellPosition> joined(std::vector<CellPosition> a, const std::vector<CellPosition>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Column c goes to 81 - c in the same row: 1 to 80, 40 to 41. Shapes that cross the middle list
// some cells twice, as a full row does with all its 80, so expectBrushAt() relies on rowMajor() to
// give a cell once.
std::vector<CellPosition> withMirrorImages(const std::vector<CellPosition>& cells)
{
    std::vector<CellPosition> both = cells;
    for (const CellPosition& cell : cells) both.push_back({81 - cell.column, cell.row});
    return both;
}

}  // namespace

// Sets a known brush before each test, so that expectBrushAt() can compare whole cells with
// kBrushCell. A test that changes the brush on the way does not disturb the next one, since
// GoogleTest builds a new fixture object for each test.
class DrawingTools : public ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        setBrush(kBrushCell.fg, kBrushCell.bg);
        setCharacter(kBrushCell.ch);
    }

    // The picture holds the brush cell at exactly these cells and is blank elsewhere.
    void expectBrushAt(const std::vector<CellPosition>& cells)
    {
        // The list of positions is compared first, which finds cells painted too many or missing;
        // then the content, which finds a wrong colour or character. The ASSERT ends only this
        // helper, not the test that called it.
        const std::vector<CellPosition> expected = rowMajor(cells);
        EXPECT_EQ(paintedCells(), expected);
        for (const CellPosition& cell : expected) ASSERT_EQ(grid().at(cell.column, cell.row), kBrushCell);
    }
};

// One gesture and the cells it must change on a blank picture. Points between the first and the
// last are moves with the button held, and a single point is a click. The expected cells may stand
// in any order, because expectBrushAt() sorts them.
struct GestureCase {
    const char* name;
    const char* tool;
    std::vector<CellPosition> drag;  // pressed on the first cell, released on the last
    std::vector<CellPosition> cells;
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// GestureCase. Without it a failure would print the struct's raw bytes.
void PrintTo(const GestureCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test beside the one DrawingTools already has.
class EachGesture : public DrawingTools, public ::testing::WithParamInterface<GestureCase> {};

// Becomes part of the test's name, so the names in the table must be unique and hold only letters,
// digits and underscores.
std::string caseName(const ::testing::TestParamInfo<GestureCase>& info) { return info.param.name; }

// Built before main() runs, in order of definition, so kBoxOutline has to stay above it.
// PaintWidelySpacedMoves shows how a stroke joins distant moves: 11 cells down the diagonal from
// (5, 5) to (15, 15), nothing for the repeated point, 9 cells up column 15 from row 14 to row 6,
// then 61 cells along row 5 from column 15 to 75.
const GestureCase kGestures[] = {
    {"PaintClick", "paintToolAction", {{3, 7}}, {{3, 7}}},
    {"PaintOneFastMove", "paintToolAction", {{2, 2}, {12, 2}}, ToolTest::rowCells(2, 2, 12)},
    {"PaintWidelySpacedMoves",
     "paintToolAction",
     {{5, 5}, {15, 15}, {15, 15}, {15, 5}, {75, 5}},
     joined(joined(diagonal({5, 5}, 10),
                   {{15, 14}, {15, 13}, {15, 12}, {15, 11}, {15, 10}, {15, 9}, {15, 8}, {15, 7}, {15, 6}}),
            ToolTest::rowCells(5, 15, 75))},
    {"PaintAcrossTheWholeWidth", "paintToolAction", {{1, 40}, {80, 40}}, ToolTest::rowCells(40, 1, 80)},
    {"LineAlongARow", "lineToolAction", {{2, 3}, {30, 20}, {9, 3}}, ToolTest::rowCells(3, 2, 9)},
    {"LineSlanting", "lineToolAction", {{80, 40}, {76, 36}}, diagonal({76, 36}, 4)},
    {"LineOfOneCell", "lineToolAction", {{1, 1}}, {{1, 1}}},
    {"RectangleOutline", "rectangleToolAction", {{5, 4}, {20, 20}, {2, 2}}, kBoxOutline},
    {"RectangleOfOneRow", "rectangleToolAction", {{4, 9}, {1, 9}}, ToolTest::rowCells(9, 1, 4)},
    {"FilledRectangle",
     "filledRectangleToolAction",
     {{2, 4}, {5, 2}},
     joined(joined(ToolTest::rowCells(2, 2, 5), ToolTest::rowCells(3, 2, 5)), ToolTest::rowCells(4, 2, 5))},
    {"FilledRectangleAtTheCorner",
     "filledRectangleToolAction",
     {{80, 40}, {79, 39}},
     {{79, 39}, {80, 39}, {79, 40}, {80, 40}}},
    {"Ellipse", "ellipseToolAction", {{2, 2}, {30, 30}, {12, 8}}, opaltint::ellipseOutline({2, 2}, {12, 8})},
    {"FilledEllipseAtTheCorner",
     "filledEllipseToolAction",
     {{80, 40}, {74, 35}},
     opaltint::ellipseArea({74, 35}, {80, 40})},
    {"FillOfTheBlankPicture",
     "fillToolAction",
     {{40, 20}},
     [] {
         // A blank picture is one region of equal cells, so a Fill anywhere in it takes all 3,200.
         std::vector<CellPosition> all;
         for (int row = 1; row <= 40; ++row) all = joined(all, ToolTest::rowCells(row, 1, 80));
         return all;
     }()},
};

TEST_P(EachGesture, ChangesItsCellsAsOneNamedStepThatUndoAndRedoTakeBackAndBringAgain)
{
    const GestureCase& c = GetParam();
    useTool(c.tool);
    // Taken from the tool itself, so the undo text is checked against the name the tool goes by
    // and not against a copy in the table.
    const QString name = currentTool()->name();
    drag(c.drag);
    expectBrushAt(c.cells);
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(undoText(), name);
    const opaltint::Grid drawn = grid();
    const QImage drawnPicture = backBuffer();
    EXPECT_EQ(drawnPicture, referencePicture());

    // The buffer is checked along with the grid after undo and redo: a step that put the cells
    // back without drawing them again would pass on the grid alone.
    undo();
    EXPECT_EQ(grid(), opaltint::Grid{});
    EXPECT_EQ(backBuffer(), referencePicture());
    redo();
    EXPECT_EQ(grid(), drawn);
    EXPECT_EQ(backBuffer(), drawnPicture);
}

TEST_P(EachGesture, WithMirrorAlsoChangesTheMirroredCells)
{
    const GestureCase& c = GetParam();
    useTool(c.tool);
    action(QStringLiteral("mirrorAction"))->trigger();
    drag(c.drag);
    expectBrushAt(withMirrorImages(c.cells));
    // Both halves belong to one step. LineAlongARow paints columns 2 to 9 and 72 to 79, and the
    // single undo below must clear them all.
    EXPECT_EQ(undoSteps(), 1);
    undo();
    EXPECT_EQ(grid(), opaltint::Grid{});
}

INSTANTIATE_TEST_SUITE_P(Tools, EachGesture, ::testing::ValuesIn(kGestures), caseName);

TEST_F(DrawingTools, GesturesThatChangeNothingAddNoStep)
{
    struct Case {
        const char* tool;
        std::vector<CellPosition> cells;
    };
    opaltint::Grid picture;
    // Row 10 already holds the brush across its whole width, and the painting gestures below stay
    // in that row; even the rectangles are one row high. Pick and Text click on a blank cell: Pick
    // changes only the brush, and Text waits for a key.
    for (int column = 1; column <= 80; ++column) picture.at(column, 10) = kBrushCell;
    const Case cases[] = {
        {"paintToolAction", {{5, 10}}},
        {"paintToolAction", {{1, 10}, {80, 10}, {40, 10}}},
        {"lineToolAction", {{3, 10}, {70, 10}}},
        {"rectangleToolAction", {{3, 10}, {70, 10}}},
        {"filledRectangleToolAction", {{70, 10}, {3, 10}}},
        {"fillToolAction", {{30, 10}}},  // a cell equal to the brush
        {"pickToolAction", {{30, 5}}},
        {"textToolAction", {{30, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        setPicture(picture);
        // Puts the count at zero and the stack in its clean state, so that a step or a modified
        // mark found afterwards comes from the gesture and not from setPicture().
        editor().document().undoStack()->clear();
        useTool(c.tool);
        drag(c.cells);
        EXPECT_EQ(grid(), picture);
        EXPECT_EQ(undoSteps(), 0);
        EXPECT_FALSE(draw()->isWindowModified());
    }
}

// The mirrored cell is blank, so a Fill that went on to mirror an unchanged cell would fill its region.
TEST_F(DrawingTools, WithMirrorAFillOfACellThatHoldsTheBrushChangesNothing)
{
    opaltint::Grid picture;
    for (int row = 1; row <= 40; ++row)
        for (int column = 1; column <= 40; ++column) picture.at(column, row) = kBrushCell;
    action(QStringLiteral("mirrorAction"))->trigger();
    useTool("fillToolAction");
    // A cell inside the half, one in the far corner and one at the axis. Their mirror images (51,
    // 10), (80, 1) and (41, 40) lie in the blank half, where a Fill would take 1,600 cells.
    for (const CellPosition at : {CellPosition{30, 10}, CellPosition{1, 1}, CellPosition{40, 40}}) {
        SCOPED_TRACE(testing::Message() << at.column << ", " << at.row);
        setPicture(picture);
        editor().document().undoStack()->clear();
        drag({at});
        EXPECT_EQ(grid(), picture);
        EXPECT_EQ(undoSteps(), 0);
        EXPECT_FALSE(draw()->isWindowModified());
    }
}

TEST_F(DrawingTools, APressOnTheBorderOrBeyondDrawsNothingWithAnyTool)
{
    // The first x past the 80 columns, which is the border line itself; the point below lies three
    // pixels past the line under the grid.
    const QPoint border(80 * canvas()->cellSize().width(), 5);
    const QPoint below(5, 40 * canvas()->cellSize().height() + 3);
    for (const char* name : {"paintToolAction", "lineToolAction", "rectangleToolAction", "filledRectangleToolAction",
                             "fillToolAction", "pickToolAction", "textToolAction"}) {
        useTool(name);
        for (const QPoint at : {border, below}) {
            clickAt(at);
        }
        EXPECT_EQ(grid(), opaltint::Grid{}) << name;
        // Pick would leave its trace in the brush and not in the picture, so the grid check alone
        // would miss it.
        EXPECT_EQ(brush().cell(), kBrushCell) << name;
    }
}

TEST_F(DrawingTools, PaintReportsEachCellItReachesAndEveryButtonPaints)
{
    drag({{3, 7}, {6, 7}});
    // The report names the cell the stroke came to last, not the one it was pressed on.
    EXPECT_EQ(statusLine()->text(), "Drew pixel at 6, 7 with FG 5 and BG 2");
    setPicture(opaltint::Grid{});
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        drag({{10, 1}, {12, 1}}, button);
        expectBrushAt(rowCells(1, 10, 12));
        setPicture(opaltint::Grid{});
    }
}

// The status line tells of the last painting, whichever tool did it, in Paint's words.
TEST_F(DrawingTools, EveryPaintingToolReportsItsLastCellInTheStatusLine)
{
    // The reported cell is where the gesture ended: the last corner or end point for shapes, the
    // clicked cell for Fill, and for Text the cell that took the character.
    const struct {
        const char* tool;
        std::vector<CellPosition> gesture;
        const char* report;
    } cases[] = {
        {"lineToolAction", {{10, 3}, {14, 5}}, "Drew pixel at 14, 5 with FG 5 and BG 2"},
        {"rectangleToolAction", {{10, 3}, {15, 8}}, "Drew pixel at 15, 8 with FG 5 and BG 2"},
        {"filledEllipseToolAction", {{20, 10}, {26, 14}}, "Drew pixel at 26, 14 with FG 5 and BG 2"},
        {"fillToolAction", {{30, 20}}, "Drew pixel at 30, 20 with FG 5 and BG 2"},
        {"textToolAction", {{7, 9}}, "Drew pixel at 7, 9 with FG 5 and BG 2"},
    };
    for (const auto& c : cases) {
        useTool("paintToolAction");
        // Puts a different report in the status line first, so a tool that reports nothing is
        // caught by the old text. From the second round on (2, 2) already holds the brush, and
        // Paint still has to report it.
        drag({{2, 2}});
        ASSERT_EQ(statusLine()->text(), "Drew pixel at 2, 2 with FG 5 and BG 2");
        useTool(c.tool);
        drag(c.gesture);
        // A click with Text paints nothing until a character is typed. The string_view makes this
        // a comparison of characters; == on two char pointers would compare addresses.
        if (std::string_view(c.tool) == "textToolAction") type("A");
        EXPECT_EQ(statusLine()->text(), c.report) << c.tool;
    }
}

TEST_F(DrawingTools, PaintMovesInsideOneCellPaintNothingMore)
{
    const QPoint inside = cellPoint({4, 4});
    pressAt(inside);
    setCharacter('*');  // a move that painted again would show this character
    // Goes up to the cell's width less 2 pixels to the right, which stays in the cell only while
    // cellPoint() lies at most one pixel from its left edge.
    for (int dx = 0; dx < canvas()->cellSize().width() - 1; ++dx) moveTo(inside + QPoint(dx, 1));
    releaseAt(inside);
    EXPECT_EQ(grid().at(4, 4), kBrushCell);
    EXPECT_EQ(paintedCells().size(), 1u);
}

TEST_F(DrawingTools, AStrokeEndsAtAReleaseOutsideTheWindowOrWhenItsReleaseWentElsewhere)
{
    pressAt(cellPoint({75, 5}));
    // Past the right edge at the same height, so the stroke runs along row 5 and is cut at column
    // 80.
    const QPoint outside(canvas()->width() + 40, cellPoint({75, 5}).y());
    moveTo(outside);
    releaseAt(outside);
    moveTo(cellPoint({75, 20}), Qt::NoButton);  // a hover after the stroke
    expectBrushAt(rowCells(5, 75, 80));
    EXPECT_EQ(undoSteps(), 1);

    // The release never came (another window took the mouse): the next move without the button ends it.
    pressAt(cellPoint({1, 30}));
    moveTo(cellPoint({3, 30}));
    moveTo(cellPoint({3, 35}), Qt::NoButton);
    moveTo(cellPoint({20, 35}), Qt::NoButton);
    // Had the stroke gone on without the button, it would have painted down column 3 through (3,
    // 31) and along row 35 to (20, 35).
    EXPECT_EQ(grid().at(3, 31), opaltint::kDefaultCell);
    EXPECT_EQ(grid().at(20, 35), opaltint::kDefaultCell);
    // The stroke that lost its release still counts as a finished step and keeps the cells it
    // painted, such as (2, 30).
    EXPECT_EQ(undoSteps(), 2);
    EXPECT_EQ(grid().at(2, 30), kBrushCell);
}

TEST_F(DrawingTools, AnUndoInTheMiddleOfAStrokeLeavesTheRestAsAStepOfItsOwn)
{
    clickCell(1, 1);
    pressAt(cellPoint({10, 10}));
    moveTo(cellPoint({12, 10}));
    // Takes back (10, 10) to (12, 10) but not the stroke's position. The next move goes on from
    // column 12, which is not painted again, so only 13 and 14 are added, as a new step.
    undo();  // Ctrl+Z while the button is held
    moveTo(cellPoint({14, 10}));
    releaseAt(cellPoint({14, 10}));
    expectBrushAt({{1, 1}, {13, 10}, {14, 10}});
    undo();
    expectBrushAt({{1, 1}});
    undo();
    EXPECT_EQ(grid(), opaltint::Grid{});
}

TEST_F(DrawingTools, ShapesPreviewOverThePictureWhileDraggingAndNeverInIt)
{
    for (const char* name : {"lineToolAction", "rectangleToolAction", "filledRectangleToolAction"}) {
        SCOPED_TRACE(name);
        setPicture(opaltint::Grid{});
        useTool(name);
        pressAt(cellPoint({2, 2}));
        moveTo(cellPoint({8, 6}));
        // Removes the outline of the cell under the pointer, so the two pictures of the window
        // differ only if the shape does. The preview must stay although the pointer has left.
        pointerLeaves();
        EXPECT_EQ(grid(), opaltint::Grid{});
        EXPECT_EQ(backBuffer(), referencePicture());
        const QImage preview = shown();
        releaseAt(cellPoint({8, 6}));
        pointerLeaves();
        // What the preview showed is what was drawn, cell for cell.
        EXPECT_EQ(preview, shown());
        EXPECT_EQ(shown(), backBuffer().copy(canvas()->rect()));
        // Guards against comparing two empty pictures: even the line from (2, 2) to (8, 6) has 7
        // cells.
        EXPECT_GT(paintedCells().size(), 4u);
    }
}

TEST_F(DrawingTools, APreviewFollowsThePointerAndEscapeDropsIt)
{
    useTool("lineToolAction");
    pointerLeaves();
    // The window without preview or pointer outline, to which it must return after Escape and
    // after the change of tool.
    const QImage blank = shown();
    pressAt(cellPoint({2, 2}));
    moveTo(cellPoint({30, 2}));
    moveTo(cellPoint({2, 10}));
    pointerLeaves();
    const QImage preview = shown();
    EXPECT_EQ(preview.copy(cellArea({30, 2})), blank.copy(cellArea({30, 2})));  // the old end is gone
    EXPECT_NE(preview.copy(cellArea({2, 10})), blank.copy(cellArea({2, 10})));
    canvas()->setFocus();
    key(Qt::Key_Escape, QStringLiteral("\x1b"));
    pointerLeaves();
    EXPECT_EQ(shown(), blank);
    // The button was still down when Escape came; its release must not draw the dropped line after
    // all.
    releaseAt(cellPoint({2, 10}));
    EXPECT_EQ(grid(), opaltint::Grid{});
    EXPECT_EQ(brush().character(), kBrushCell.ch);  // Escape went to the shape, not the brush
    // A tool chosen in the middle of a drag drops the preview as well.
    pressAt(cellPoint({2, 2}));
    moveTo(cellPoint({9, 9}));
    // The release that follows reaches Paint, which saw no press and so must paint nothing.
    useTool("paintToolAction");
    releaseAt(cellPoint({9, 9}));
    pointerLeaves();
    EXPECT_EQ(grid(), opaltint::Grid{});
    EXPECT_EQ(shown(), blank);
}

// What the canvas repaints, from the paint events it gets.
class PaintedArea : public QObject {
public:
    // Counting begins here, so paints still pending from earlier must be handled before this
    // object is made. Qt removes the filter by itself when the object is destroyed.
    explicit PaintedArea(QWidget* canvas) { canvas->installEventFilter(this); }
    // Adds up over all paint events, so an area painted twice counts twice.
    std::int64_t pixels = 0;

protected:
    // Sums the rectangles of the region instead of taking its bounding box, which for a slanting
    // line would be nearly the whole picture. Returning false lets the event go on to the canvas,
    // which still paints.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                pixels += std::int64_t(rect.width()) * rect.height();
        return false;
    }
};

TEST_F(DrawingTools, APreviewMoveRepaintsTheCellsOfTheOldAndTheNewShapeOnly)
{
    useTool("lineToolAction");
    pressAt(cellPoint({1, 20}));
    moveTo(cellPoint({80, 1}));
    // Delivers the paints of the first preview before the counter is installed; otherwise they
    // would be counted with those of the next move.
    QCoreApplication::processEvents();
    PaintedArea painted(canvas());
    moveTo(cellPoint({80, 40}));
    QCoreApplication::processEvents();
    const std::int64_t cell = std::int64_t(canvas()->cellSize().width()) * canvas()->cellSize().height();
    // Either line has 80 cells, as both span all columns. More than 80 cells' worth of pixels
    // therefore means that the old line was repainted as well as the new one.
    EXPECT_GT(painted.pixels, 80 * cell);
    // Two lines of 80 cells and the cell under the pointer, where the picture has 3,200.
    EXPECT_LE(painted.pixels, (80 + 80 + 1) * cell);
    releaseAt(cellPoint({80, 40}));
}

TEST_F(DrawingTools, ShapesDraggedBeyondTheGridStopAtItsEdgeOrAreCutThere)
{
    const QPoint beyond(canvas()->width() + 30, canvas()->height() + 30);
    useTool("rectangleToolAction");
    pressAt(cellPoint({77, 38}));
    moveTo(beyond);
    releaseAt(beyond);
    // The far corner is held at (80, 40), so the box is 4 columns by 3 rows: 12 cells less the 2
    // inside.
    expectBrushAt({{77, 38}, {78, 38}, {79, 38}, {80, 38}, {77, 39}, {80, 39}, {77, 40}, {78, 40}, {79, 40}, {80, 40}});

    setPicture(opaltint::Grid{});
    useTool("lineToolAction");
    const int w = canvas()->cellSize().width();
    pressAt(cellPoint({76, 3}));
    // Cell 85 starts at 84 * w. The line from 76 to 85 keeps its five cells inside the grid. No
    // move comes before the release, so the release itself must set the end point.
    releaseAt(QPoint(84 * w + 1, cellPoint({76, 3}).y()));  // column 85 of a grid that has 80
    expectBrushAt(rowCells(3, 76, 80));
}

TEST_F(DrawingTools, FillTakesTheRegionOfEqualCellsWithItsFourNeighboursOnly)
{
    // A wall of X cells around (2..4, 2..4); the corners' diagonal neighbours stay outside.
    opaltint::Grid picture;
    const opaltint::Cell wall{3, 1, 'X'};
    // Draws the four sides at once, 16 cells in all, with the corners written twice.
    for (int i = 1; i <= 5; ++i) {
        picture.at(i, 1) = picture.at(i, 5) = picture.at(1, i) = picture.at(5, i) = wall;
    }
    picture.at(3, 3) = opaltint::Cell{8, 1, 'o'};  // unequal by its character alone
    setPicture(picture);
    const int steps = undoSteps();
    useTool("fillToolAction");
    clickCell(2, 2);
    for (int row = 1; row <= 40; ++row)
        for (int column = 1; column <= 80; ++column) {
            // The 3 x 3 inside without its middle: 8 cells, joined side by side around (3, 3). The
            // loop checks all other cells too, so a leak through the wall would be found anywhere
            // in the picture.
            const bool inside = column >= 2 && column <= 4 && row >= 2 && row <= 4 && !(column == 3 && row == 3);
            ASSERT_EQ(grid().at(column, row), inside ? kBrushCell : picture.at(column, row)) << column << "," << row;
        }
    clickCell(1, 1);  // the wall is one region of its own
    // (5, 5) is the corner opposite the click, reached only by following the wall round. The
    // inside is not equal to the wall, so the Fill does not cross it.
    EXPECT_EQ(grid().at(5, 5), kBrushCell);
    EXPECT_EQ(grid().at(3, 3).ch, 'o');
    EXPECT_EQ(undoSteps(), steps + 2);
}

TEST_F(DrawingTools, TextAndPickAreNotMirrored)
{
    action(QStringLiteral("mirrorAction"))->trigger();
    useTool("textToolAction");
    clickCell(3, 3);
    type("ab");
    // Mirrored text would also have painted columns 78 and 77 of row 3.
    EXPECT_EQ(paintedCells(), (std::vector<CellPosition>{{3, 3}, {4, 3}}));
}

// A cell to pick, the mode before the click, and what brush and mode must be after it. The two
// modes differ in each case of the table, so the click has to switch and not just leave the mode
// alone.
struct PickCase {
    const char* name;
    opaltint::Cell cell;
    bool inverseBefore;
    int foreground;
    int background;
    bool inverseAfter;
    QString report;
};

void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

class PickRule : public ToolTest, public ::testing::WithParamInterface<PickCase> {};

// The rule itself is tested on its own (tests/tools/pick_tool_test.cpp); here, that a click takes
// it to the brush, the Inverse button, the character box and the status bar, and leaves the picture.
const PickCase kPicks[] = {
    {"BrightBackgroundSwitchesToInverse", {13, 10, 'B'}, false, 13, 10, true, "Picked 'B' with FG 13 and BG 10"},
    {"BrightForegroundSwitchesToNormal", {3, 2, 'f'}, true, 3, 2, false, "Picked 'f' with FG 3 and BG 2"},
};

TEST_P(PickRule, TheCellBecomesTheBrushInTheModeItsColoursNeed)
{
    const PickCase& c = GetParam();
    opaltint::Grid picture;
    picture.at(6, 6) = c.cell;
    setPicture(picture);
    // Counted after setPicture(), so whatever that adds to the stack is not taken for a step made
    // by the pick.
    const int steps = undoSteps();
    // The button toggles, so it is clicked only when the brush is not yet in the mode the case
    // starts from.
    if (brush().inverse() != c.inverseBefore) clickWidget(button("inverseButton"));
    useTool("pickToolAction");
    clickCell(6, 6);
    EXPECT_EQ(brush().foreground(), c.foreground);
    EXPECT_EQ(brush().background(), c.background);
    EXPECT_EQ(brush().character(), c.cell.ch);
    EXPECT_EQ(brush().inverse(), c.inverseAfter);
    EXPECT_EQ(button("inverseButton")->text(), c.inverseAfter ? "Inverse (on)" : "Inverse (off)");
    // The cell holds a byte and the box shows text, so the byte is turned into its Unicode
    // character before comparing.
    EXPECT_EQ(characterBox()->text(), QString(QChar(opaltint::unicodeFromByte(c.cell.ch))));
    EXPECT_EQ(statusBarText(), c.report);
    EXPECT_EQ(grid(), picture);
    EXPECT_EQ(undoSteps(), steps);
}

INSTANTIATE_TEST_SUITE_P(Tools, PickRule, ::testing::ValuesIn(kPicks),
                         [](const ::testing::TestParamInfo<PickCase>& info) { return info.param.name; });
