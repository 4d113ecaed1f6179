// The options every painting tool obeys, on the tools themselves without a window: the channels
// and the cells they leave alone, Mirror's axes and its turned characters, line characters, the
// ellipses and what Fill matches. Each gesture stays one undo step, and one that changes nothing
// adds none.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QUndoStack>
#include <map>
#include <string>

#include "document/document.h"
#include "document/shared_brush.h"
#include "model/geometry.h"
#include "tests/printers.h"
#include "tools/tool_box.h"

using namespace opaltint;

namespace {

using Kind = ToolBox::Kind;
using Cells = std::vector<CellPosition>;

const Cell kPaper{11, 2, 'o'};  // green "o" on navy, the picture's every cell at start
const Cell kBrushCell{13, 4, '/'};  // maroon "/" on teal
const Channels kBackgroundOnly{false, false, true};

// Records what a tool draws over the picture.
class RecordingOverlay : public CellOverlay {
public:
    QPainter& painter() override { return painter_; }
    QRect cellRect(CellPosition cell) const override { return QRect(cell.column, cell.row, 1, 1); }
    void drawCell(CellPosition cell, Cell look) override { drawn[{cell.column, cell.row}] = look; }

    std::map<std::pair<int, int>, Cell> drawn;

private:
    QImage image_{1, 1, QImage::Format_RGB32};
    QPainter painter_{&image_};
};

class PaintingOptions : public ::testing::Test {
protected:
    void SetUp() override
    {
        context.showMessage = [this](const QString& text) { message = text.toStdString(); };
        setPicture([] {
            Grid grid;
            for (int row = 1; row <= kRows; ++row)
                for (int column = 1; column <= kColumns; ++column) grid.at(column, row) = kPaper;
            return grid;
        }());
        brush.change([](Brush& b) {
            b.pickForeground(kBrushCell.fg);
            b.pickBackground(kBrushCell.bg);
            b.setCharacter(kBrushCell.ch);
        });
    }

    void setPicture(const Grid& grid)
    {
        document.replacePicture(grid, QStringLiteral("Load"));
        document.undoStack()->clear();
    }
    const Grid& grid() const { return document.grid(); }
    int undoSteps() { return document.undoStack()->count(); }

    // A press on the first cell, a move to each further cell, and the release on the last.
    void drag(Kind kind, const Cells& cells)
    {
        Tool* tool = box.tool(kind);
        box.choose(tool);
        tool->press(cells.front(), Qt::LeftButton);
        for (auto cell = cells.begin() + 1; cell != cells.end(); ++cell) tool->move(*cell);
        tool->release(cells.back());
    }

    // The cells that differ from the picture at start, row by row.
    Cells changedCells() const
    {
        Cells cells;
        for (int row = 1; row <= kRows; ++row)
            for (int column = 1; column <= kColumns; ++column)
                if (grid().at(column, row) != kPaper) cells.push_back({column, row});
        return cells;
    }

    static Cells rowMajor(Cells cells)
    {
        std::sort(cells.begin(), cells.end(), [](CellPosition a, CellPosition b) {
            return std::pair(a.row, a.column) < std::pair(b.row, b.column);
        });
        cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
        return cells;
    }

    // The characters of one row of the picture, from one column to another.
    std::string characters(int row, int from, int to) const
    {
        std::string text;
        for (int column = from; column <= to; ++column) text += char(grid().at(column, row).ch);
        return text;
    }

    Document document;
    SharedBrush brush;
    ToolContext context{document, brush};
    ToolBox box{context};
    std::string message;
};

struct ToolCase {
    const char* name;
    Kind kind;
    Cells drag;
    Cells cells;  // what the gesture changes with every channel on
};

const ToolCase kToolCases[] = {
    {"Paint", Kind::Paint, {{2, 5}, {9, 5}}, lineCells({2, 5}, {9, 5})},
    {"Line", Kind::Line, {{2, 5}, {30, 30}, {9, 8}}, lineCells({2, 5}, {9, 8})},
    {"Rectangle", Kind::Rectangle, {{2, 2}, {6, 5}}, rectangleOutline({2, 2}, {6, 5})},
    {"FilledRectangle", Kind::FilledRectangle, {{6, 5}, {2, 2}}, rectangleArea({2, 2}, {6, 5})},
    {"Ellipse", Kind::Ellipse, {{2, 2}, {12, 9}}, ellipseOutline({2, 2}, {12, 9})},
    {"FilledEllipse", Kind::FilledEllipse, {{12, 9}, {2, 2}}, ellipseArea({2, 2}, {12, 9})},
    {"Fill", Kind::Fill, {{40, 20}}, rectangleArea({1, 1}, {kColumns, kRows})},
};

void PrintTo(const ToolCase& c, std::ostream* os) { *os << c.name; }

class EachTool : public PaintingOptions, public ::testing::WithParamInterface<ToolCase> {};

}  // namespace

TEST_P(EachTool, PaintsOnlyThePartsWhoseChannelIsOnAsOneStep)
{
    const ToolCase& c = GetParam();
    struct ChannelCase {
        const char* name;
        Channels channels;
        Cell painted;
    };
    const ChannelCase channelCases[] = {
        {"all", kAllChannels, kBrushCell},
        {"background", kBackgroundOnly, {kPaper.fg, kBrushCell.bg, kPaper.ch}},
        {"foreground", {false, true, false}, {kBrushCell.fg, kPaper.bg, kPaper.ch}},
        {"character", {true, false, false}, {kPaper.fg, kPaper.bg, kBrushCell.ch}},
        {"colours", {false, true, true}, {kBrushCell.fg, kBrushCell.bg, kPaper.ch}},
    };
    for (const ChannelCase& channels : channelCases) {
        SCOPED_TRACE(channels.name);
        SetUp();
        box.setChannels(channels.channels);
        drag(c.kind, c.drag);
        EXPECT_EQ(changedCells(), rowMajor(c.cells));
        for (const CellPosition& cell : c.cells) ASSERT_EQ(grid().at(cell.column, cell.row), channels.painted);
        EXPECT_EQ(undoSteps(), 1);
        document.undoStack()->undo();
        EXPECT_TRUE(changedCells().empty());
    }
    SetUp();
    box.setChannels({false, false, false});
    drag(c.kind, c.drag);
    EXPECT_TRUE(changedCells().empty());
    EXPECT_EQ(undoSteps(), 0);
}

// Cells with a bright foreground keep their background when it would be bright; the status bar
// counts them, each once however often the gesture crosses it.
TEST_P(EachTool, LeavesCellsThatWouldBeBrightOnBrightAndSaysHowMany)
{
    const ToolCase& c = GetParam();
    Grid picture = grid();
    const Cells bright = {c.cells[1], c.cells[2]};
    for (const CellPosition& cell : bright) picture.at(cell.column, cell.row).fg = 3;  // lime
    setPicture(picture);
    brush.change([](Brush& b) {
        b.toggleInverse();
        b.pickBackground(12);  // aqua, bright
    });
    box.setChannels(kBackgroundOnly);
    box.setFillMatch(FillMatch::Background);  // so that the bright cells join Fill's region
    Cells gesture = c.drag;
    if (c.kind == Kind::Paint) gesture = {c.drag.front(), c.drag.back(), c.drag.front(), c.drag.back()};
    drag(c.kind, gesture);
    for (const CellPosition& cell : c.cells) {
        const Cell& now = grid().at(cell.column, cell.row);
        const bool kept = std::find(bright.begin(), bright.end(), cell) != bright.end();
        ASSERT_EQ(now, (kept ? picture.at(cell.column, cell.row) : Cell{kPaper.fg, 12, kPaper.ch}))
            << testing::PrintToString(cell);
    }
    EXPECT_EQ(message, "Kept 2 cells as they were: bright on bright cannot be sent");
    EXPECT_EQ(undoSteps(), 1);
}

INSTANTIATE_TEST_SUITE_P(Tools, EachTool, ::testing::ValuesIn(kToolCases),
                         [](const ::testing::TestParamInfo<ToolCase>& info) { return std::string(info.param.name); });

TEST_F(PaintingOptions, MirrorPaintsInEachAxisWithTurnedCharacters)
{
    struct Case {
        MirrorAxes axes;
        std::map<std::pair<int, int>, char> painted;
    };
    const Case cases[] = {
        {MirrorAxes::Vertical, {{{3, 2}, '/'}, {{78, 2}, '\\'}}},
        {MirrorAxes::Horizontal, {{{3, 2}, '/'}, {{3, 39}, '\\'}}},
        {MirrorAxes::Both, {{{3, 2}, '/'}, {{78, 2}, '\\'}, {{3, 39}, '\\'}, {{78, 39}, '/'}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.axes));
        SetUp();
        box.setMirror(true);
        box.setMirrorAxes(c.axes);
        drag(Kind::Paint, {{3, 2}});
        std::map<std::pair<int, int>, char> painted;
        for (const CellPosition& cell : changedCells()) {
            const Cell& now = grid().at(cell.column, cell.row);
            EXPECT_EQ(now.fg, kBrushCell.fg);
            EXPECT_EQ(now.bg, kBrushCell.bg);
            painted[{cell.column, cell.row}] = char(now.ch);
        }
        EXPECT_EQ(painted, c.painted);
        EXPECT_EQ(undoSteps(), 1);
        box.setMirror(false);
    }
    EXPECT_EQ(box.mirrorAxes(), MirrorAxes::Both);  // kept for the next time Mirror is on
    EXPECT_EQ(box.options().mirror, MirrorAxes::None);
}

TEST_F(PaintingOptions, LineCharactersFollowEachStepOfLineAndRectangle)
{
    box.setLineCharacters(true);
    drag(Kind::Line, {{1, 1}, {5, 2}});
    EXPECT_EQ(characters(1, 1, 5), "--\\oo");
    EXPECT_EQ(characters(2, 1, 5), "ooo--");
    EXPECT_EQ(undoSteps(), 1);

    box.setMirror(true);
    drag(Kind::Rectangle, {{2, 4}, {6, 6}});
    EXPECT_EQ(characters(4, 1, 7), "o+---+o");
    EXPECT_EQ(characters(5, 1, 7), "o|ooo|o");
    EXPECT_EQ(characters(6, 1, 7), "o+---+o");
    EXPECT_EQ(characters(4, 74, 80), "o+---+o");  // the mirror image of line characters is themselves
    drag(Kind::Line, {{1, 10}, {3, 12}});
    EXPECT_EQ(characters(10, 1, 1) + characters(11, 2, 2) + characters(12, 3, 3), "\\\\\\");
    EXPECT_EQ(characters(10, 80, 80) + characters(11, 79, 79) + characters(12, 78, 78), "///");
    EXPECT_EQ(grid().at(1, 10).fg, kBrushCell.fg);
    EXPECT_EQ(undoSteps(), 3);

    // The filled shapes, and the outlines with the option off, draw with the brush character.
    box.setMirror(false);
    drag(Kind::FilledRectangle, {{10, 20}, {12, 20}});
    EXPECT_EQ(characters(20, 10, 12), "///");
    box.setLineCharacters(false);
    drag(Kind::Line, {{10, 22}, {12, 22}});
    EXPECT_EQ(characters(22, 10, 12), "///");
}

TEST_F(PaintingOptions, ShapePreviewShowsTheCellsAsTheChannelsWillLeaveThem)
{
    Grid picture = grid();
    picture.at(4, 3) = {3, 2, 'x'};  // a bright foreground
    setPicture(picture);
    brush.change([](Brush& b) {
        b.toggleInverse();
        b.pickBackground(12);
    });
    box.setChannels(kBackgroundOnly);
    Tool* line = box.tool(Kind::Line);
    box.choose(line);
    line->press({2, 3}, Qt::LeftButton);
    line->move({5, 3});
    RecordingOverlay overlay;
    line->paintOverlay(overlay);
    EXPECT_EQ(overlay.drawn.size(), 4u);
    EXPECT_EQ((overlay.drawn[{2, 3}]), (Cell{kPaper.fg, 12, kPaper.ch}));
    EXPECT_EQ((overlay.drawn[{4, 3}]), (Cell{3, 2, 'x'}));
    EXPECT_EQ(grid(), picture);  // nothing is painted before the release

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_TRUE(line->key(escape));
    line->release({5, 3});
    EXPECT_EQ(grid(), picture);
    EXPECT_EQ(undoSteps(), 0);
}

TEST_F(PaintingOptions, EllipseCornersBeyondTheGridStopAtItsEdge)
{
    drag(Kind::Ellipse, {{70, 35}, {200, 90}});
    EXPECT_EQ(changedCells(), ellipseOutline({70, 35}, {kColumns, kRows}));
    setPicture(Grid{});
    drag(Kind::FilledEllipse, {{90, 5}, {70, 5}});  // a press beyond the grid starts nothing
    EXPECT_EQ(grid(), Grid{});
    EXPECT_EQ(undoSteps(), 0);
}

TEST_F(PaintingOptions, FillMatchesTheWholeCellTheBackgroundOrTheCharacter)
{
    // Column 10 holds other characters on the same background; column 20 the same character on
    // another background.
    Grid picture = grid();
    for (int row = 1; row <= kRows; ++row) {
        picture.at(10, row) = {kPaper.fg, kPaper.bg, 'x'};
        picture.at(20, row) = {kPaper.fg, 5, kPaper.ch};
    }
    struct Case {
        FillMatch match;
        int firstColumn;
        int lastColumn;
    };
    const Case cases[] = {{FillMatch::WholeCell, 1, 9}, {FillMatch::Background, 1, 19}, {FillMatch::Character, 1, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.match));
        setPicture(picture);
        box.setFillMatch(c.match);
        box.setChannels(kBackgroundOnly);
        drag(Kind::Fill, {{1, 1}});
        for (int column = 1; column <= kColumns; ++column) {
            const bool filled = column >= c.firstColumn && column <= c.lastColumn;
            const Cell& was = picture.at(column, 7);
            ASSERT_EQ(grid().at(column, 7), (filled ? Cell{was.fg, kBrushCell.bg, was.ch} : was)) << column;
        }
        EXPECT_EQ(undoSteps(), 1);
    }
    // The same character on both sides of column 10 joins across 20 when only characters match.
    setPicture(picture);
    drag(Kind::Fill, {{30, 1}});
    EXPECT_EQ(grid().at(11, 1).bg, kBrushCell.bg);
    EXPECT_EQ(grid().at(20, 1).bg, kBrushCell.bg);
    EXPECT_EQ(grid().at(9, 1).bg, kPaper.bg);
}
