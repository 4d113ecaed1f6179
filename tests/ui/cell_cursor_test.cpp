// The cell cursor: the arrow keys move it while Paint or Select is in use, Enter paints its cell,
// Shift and the arrows select a block for the block commands and say so, the cell report follows
// it, and its repaint leaves nothing behind.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/tool_test.h"

#include "ui/cell_cursor.h"

using opaltint::CellRect;

class CellCursorTest : public ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        canvas()->setFocus();
        pointerLeaves();
    }
    // The cells the cursor's frame shows in, as the user sees the canvas.
    std::vector<CellPosition> cursorCells()
    {
        const QImage image = shown();
        std::vector<CellPosition> cells;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == CellCursor::kFrameColor) {
                    const auto cell = canvas()->cellAt(QPointF(x + 0.5, y + 0.5) / image.devicePixelRatio());
                    if (cell && std::find(cells.begin(), cells.end(), *cell) == cells.end()) cells.push_back(*cell);
                }
        return cells;
    }
    void shiftKey(Qt::Key k) { key(k, {}, Qt::ShiftModifier); }
    const std::optional<CellRect>& selection() { return editor().tools().selectTool().selection(); }
    using CellCursor = opaltint::CellCursor;
};

TEST_F(CellCursorTest, ArrowsMoveItAndEnterPaintsItsCellOneStepAPress)
{
    EXPECT_TRUE(cursorCells().empty());
    // The first arrow shows it, at the top left while the pointer is away; it stops at the edges.
    key(Qt::Key_Right);
    EXPECT_EQ(cursorCells(), (std::vector<CellPosition>{{1, 1}}));
    for (const Qt::Key k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up, Qt::Key_Up}) key(k);
    EXPECT_EQ(cursorCells(), (std::vector<CellPosition>{{2, 1}}));
    EXPECT_EQ(statusBarText(), "Arrows move the cell cursor, Enter paints, Shift+arrows select, Escape hides it");

    key(Qt::Key_Return);
    EXPECT_EQ(paintedCells(), (std::vector<CellPosition>{{2, 1}}));
    EXPECT_EQ(grid().at(2, 1).ch, '#');
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(undoText(), "Paint");
    key(Qt::Key_Return);  // nothing changes: no step
    EXPECT_EQ(undoSteps(), 1);
    // Typed characters still make the brush character, and the cursor stays.
    type("x");
    EXPECT_EQ(brush().character(), 'x');
    key(Qt::Key_Down);
    key(Qt::Key_Enter, {}, Qt::KeypadModifier);
    EXPECT_EQ(grid().at(2, 2).ch, 'x');
    EXPECT_EQ(undoSteps(), 2);
    undo();
    EXPECT_EQ(paintedCells(), (std::vector<CellPosition>{{2, 1}}));

    // A press of the mouse hides it; the next arrow brings it to the cell under the pointer.
    clickCell(9, 9);
    EXPECT_TRUE(cursorCells().empty());
    moveTo(canvas()->cellRect({30, 7}).center(), Qt::NoButton);
    key(Qt::Key_Up);
    EXPECT_EQ(cursorCells(), (std::vector<CellPosition>{{30, 7}}));
    // Escape hides it; then Enter is the brush character again, as before.
    key(Qt::Key_Escape);
    EXPECT_TRUE(cursorCells().empty());
    key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(brush().character(), '\r');
    EXPECT_EQ(undoSteps(), 2);

    // The other drawing tools leave the arrows alone; choosing one hides the cursor and its hint.
    key(Qt::Key_Right);
    ASSERT_EQ(statusBarText(), "Arrows move the cell cursor, Enter paints, Shift+arrows select, Escape hides it");
    useTool("lineToolAction");
    EXPECT_TRUE(cursorCells().empty());
    EXPECT_EQ(statusBarText(), "");
    key(Qt::Key_Right);
    EXPECT_TRUE(cursorCells().empty());
}

TEST_F(CellCursorTest, ShiftAndTheArrowsSelectTheBlockTheBlockCommandsUse)
{
    opaltint::Grid picture;
    for (int column = 1; column <= 6; ++column)
        for (int row = 1; row <= 4; ++row) picture.at(column, row) = {3, 1, 'o'};
    setPicture(picture);
    const int stepsBefore = undoSteps();
    key(Qt::Key_Right);
    key(Qt::Key_Right);  // at 2, 1
    for (const Qt::Key k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}) shiftKey(k);
    EXPECT_TRUE(action("selectToolAction")->isChecked());
    EXPECT_EQ(undoSteps(), stepsBefore);  // selecting changes no cell
    EXPECT_EQ(selection(), (CellRect{2, 1, 4, 2}));
    EXPECT_EQ(statusBarText(), "Selected 3 x 2 cells at 2, 1");  // as a drag of the mouse says
    EXPECT_EQ(cursorCells(), (std::vector<CellPosition>{{4, 2}}));
    // Back over the start: the block turns round the cell where the selecting began.
    for (int i = 0; i < 3; ++i) shiftKey(Qt::Key_Left);
    EXPECT_EQ(selection(), (CellRect{1, 1, 2, 2}));
    EXPECT_EQ(statusBarText(), "Selected 2 x 2 cells at 1, 1");

    action("deleteAction")->trigger();
    EXPECT_EQ(undoSteps(), stepsBefore + 1);
    for (const CellPosition cell : std::vector<CellPosition>{{1, 1}, {2, 1}, {1, 2}, {2, 2}})
        EXPECT_EQ(grid().at(cell.column, cell.row).ch, ' ');
    EXPECT_EQ(grid().at(3, 1).ch, 'o');

    // A plain arrow ends that selecting; the next Shift+arrow starts a block of its own.
    key(Qt::Key_Down);
    shiftKey(Qt::Key_Right);
    EXPECT_EQ(selection(), (CellRect{1, 3, 2, 3}));
    // Escape clears the selection first, then hides the cursor, then is the brush character.
    key(Qt::Key_Escape);
    EXPECT_EQ(selection(), std::nullopt);
    EXPECT_EQ(cursorCells(), (std::vector<CellPosition>{{2, 3}}));
    key(Qt::Key_Escape);
    EXPECT_TRUE(cursorCells().empty());
    key(Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_EQ(brush().character(), 0x1b);
}

TEST_F(CellCursorTest, TheCellReportFollowsTheCursorUntilTheMouseMoves)
{
    const auto report = [this] { return child<QLabel>(QStringLiteral("pointerCellLabel"))->text(); };
    const auto pointAt = [this](CellPosition cell) { moveTo(canvas()->cellRect(cell).center(), Qt::NoButton); };
    pointAt({30, 7});
    EXPECT_TRUE(report().startsWith("Cell 30, 7: ")) << report().toStdString();
    key(Qt::Key_Up);  // shows the cursor under the pointer
    key(Qt::Key_Left);
    EXPECT_TRUE(report().startsWith("Cell 29, 7: ")) << report().toStdString();
    key(Qt::Key_Return);  // and the cell as it now is
    EXPECT_TRUE(report().startsWith("Cell 29, 7: '#' ")) << report().toStdString();
    pointAt({5, 5});
    EXPECT_TRUE(report().startsWith("Cell 5, 5: ")) << report().toStdString();
    key(Qt::Key_Down);
    EXPECT_TRUE(report().startsWith("Cell 29, 8: ")) << report().toStdString();
    key(Qt::Key_Escape);  // hidden: the pointer's cell again
    EXPECT_TRUE(report().startsWith("Cell 5, 5: ")) << report().toStdString();
}

namespace {

// The canvas's repainted area while it lives, in widget points.
class Repainted : public QObject {
public:
    explicit Repainted(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
    ~Repainted() override { widget_->removeEventFilter(this); }
    Repainted(const Repainted&) = delete;
    Repainted& operator=(const Repainted&) = delete;
    QRegion region;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    QWidget* widget_;
};

}  // namespace

// At zooms that do not divide the cells, and at the run's device pixel ratio, the repaint covers
// every device pixel of the frame where it was, so that nothing of it stays on the screen.
TEST_F(CellCursorTest, ItsRepaintCoversTheFrameItLeaves)
{
    const qreal ratio = canvas()->devicePixelRatioF();
    const auto pointsAround = [ratio](QRect device) {
        return QRect(QPoint(int(std::floor(device.left() / ratio)), int(std::floor(device.top() / ratio))),
                     QPoint(int(std::ceil((device.right() + 1) / ratio)) - 1,
                            int(std::ceil((device.bottom() + 1) / ratio)) - 1));
    };
    const std::pair<Qt::Key, CellPosition> moves[] = {
        {Qt::Key_Right, {1, 0}}, {Qt::Key_Down, {0, 1}},  {Qt::Key_Right, {1, 0}},
        {Qt::Key_Down, {0, 1}},  {Qt::Key_Left, {-1, 0}}, {Qt::Key_Escape, {0, 0}},
    };
    CellPosition at{1, 1};  // and then where the cursor was hidden
    for (const int zoom : {67, 150, 33}) {
        draw()->setZoom(zoom);
        pointerLeaves();  // the zoom may bring a cell under the pointer
        key(Qt::Key_Right);
        QCoreApplication::processEvents();
        ASSERT_EQ(cursorCells(), std::vector{at}) << zoom;
        for (const auto& [k, step] : moves) {
            const CellPosition next{at.column + step.column, at.row + step.row};
            Repainted repainted(canvas());
            key(k);
            QCoreApplication::processEvents();
            EXPECT_TRUE((QRegion(pointsAround(canvas()->shownCellRect(at))) - repainted.region).isEmpty())
                << zoom << " from " << at.column << ", " << at.row;
            EXPECT_EQ(cursorCells(), k == Qt::Key_Escape ? std::vector<CellPosition>{} : std::vector{next}) << zoom;
            at = next;
        }
    }
}
