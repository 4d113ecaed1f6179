// Blocks in the editor: marking with the Select tool, Delete, Copy, Cut and Paste through the real
// clipboard, the floating block moved, flipped and put down, and Paste Text.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/gui_test.h"

#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStatusBar>

#include "io/cell_clipboard.h"
#include "io/drawing_file.h"
#include "io/export_text.h"
#include "model/block.h"
#include "model/charset.h"
#include "ui/block_commands.h"

using opaltint::Blanks;
using opaltint::Block;
using opaltint::Cell;
using opaltint::CellPosition;
using opaltint::CellRect;
using opaltint::Grid;

namespace {

// Drives the editor through its actions, keys and mouse events, then checks the grid, the drawn
// picture, the undo stack, the status bar and the clipboard. Expected pictures are computed from
// patterned() with Block's own copyFrom, flips and putDown, so the tests check how the editor uses
// a block rather than Block's rules themselves. The Blocks fixture supplies the gestures, and the
// free helpers fill and read the clipboard. Table tests call startOver where a block or selection
// from the case before must not carry over.
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;

// A picture whose every cell differs from its neighbours, in colours a brush can paint.
Grid patterned()
{
    // Foregrounds run over 9..16 and change with the column, backgrounds run over 1..8 and change
    // with the row. Cell (1, 1) is {10, 2, 'C'} and (2, 1) is {11, 2, 'D'}, so a block put down
    // one cell off, or flipped the wrong way, fails the comparison.
    Grid grid;
    for (int row = 1; row <= opaltint::kRows; ++row)
        for (int column = 1; column <= opaltint::kColumns; ++column)
            grid.at(column, row) = {9 + column % 8, 1 + row % 8, static_cast<unsigned char>('A' + (column + row) % 26)};
    return grid;
}

// A 3 x 2 block as another editor copies it: letters in two colours and one blank on black.
Block copiedBlock()
{
    // Positions are column then row, counted from 1, so the blank sits in the bottom right corner.
    // With one odd letter and one blank in opposite corners, either flip gives a different block,
    // and the blank shows whether Transparent Blanks took effect.
    Block block(3, 2, Cell{11, 2, 'x'});
    block.at(1, 1) = {13, 4, 'a'};
    block.at(3, 2) = {8, 1, ' '};
    return block;
}

void putOnClipboard(const Block& block)
{
    QGuiApplication::clipboard()->setMimeData(opaltint::blockMimeData(block, 1));
}

// Takes raw bytes and so bypasses the writer, which lets a test offer malformed data. The
// clipboard takes ownership of the QMimeData, so it is not deleted here.
void putOnClipboard(const QByteArray& cells)
{
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(opaltint::kCellClipboardMimeType.data()), cells);
    QGuiApplication::clipboard()->setMimeData(data);
}

// Gives nullopt when the clipboard lacks the cell format, which tests use to show that a command
// left the clipboard alone.
std::optional<Block> blockOnClipboard()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QString type = QString::fromLatin1(opaltint::kCellClipboardMimeType.data());
    if (data == nullptr || !data->hasFormat(type)) return std::nullopt;
    // The view passed to the reader points into this array, so it needs a name that keeps it alive
    // during the call.
    const QByteArray bytes = data->data(type);
    return opaltint::readCellClipboard(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

// The grid comes in by value: the block goes into a copy, and the caller's picture stays as it
// was. topLeft may lie off the picture, as in the paste cases that end at column -1 or row 0.
Grid putDownOn(Grid grid, const Block& block, CellPosition topLeft, Blanks blanks = Blanks::Cover)
{
    block.putDown(grid, topLeft, blanks, 1);
    return grid;
}

// Both ends of the rectangle are included, as in the editor's selections. This builds the expected
// picture after Delete and Cut.
Grid blanked(Grid grid, CellRect rect, Cell blank)
{
    for (int row = rect.top; row <= rect.bottom; ++row)
        for (int column = rect.left; column <= rect.right; ++column) grid.at(column, row) = blank;
    return grid;
}

}  // namespace

class Blocks : public EditorTest {
protected:
    // The base class sets up first, because the canvas is used right after it.
    void SetUp() override
    {
        EditorTest::SetUp();
        canvas()->setFocus();
    }

    // Aims at the middle of the cell, so that rounding at an edge cannot pick a neighbour. The
    // position may be outside the picture, which the drags beyond its borders rely on.
    QPoint cellCenter(CellPosition cell)
    {
        return cellOrigin(cell.column, cell.row) +
            QPoint(canvas()->cellSize().width() / 2, canvas()->cellSize().height() / 2);
    }
    // Presses, moves by way of a cell about halfway, and releases on the last cell. From (3, 4) to
    // (6, 9) the stop is (4, 6). With both ends equal the gesture is a click on one cell.
    void drag(CellPosition from, CellPosition to)
    {
        pressAt(cellCenter(from));
        moveTo(cellCenter({(from.column + to.column) / 2, (from.row + to.row) / 2}));
        moveTo(cellCenter(to));
        releaseAt(cellCenter(to));
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Sends the key to the canvas itself, whichever widget has the focus.
        QTest::keyClick(canvas(), key, modifiers);
    }
    void useSelectTool() { action("selectToolAction")->trigger(); }
    void select(CellPosition from, CellPosition to)
    {
        useSelectTool();
        drag(from, to);
    }
    // What the window shows: the picture with the tool's overlay over it, without the outline of
    // the cell under the pointer.
    QImage shown()
    {
        // The pointer leaves first, because the outline of the cell under it would otherwise be
        // part of the grab. The conversion matters as well: QImage comparison takes the format
        // into account, and RGB32 pixels read back as 0xFFRRGGBB, the form of kBlack and kWhite.
        pointerLeaves();
        return canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The pixels of a rectangle of cells, less the outermost line of pixels where an outline goes.
    QRect insideOf(CellRect rect)
    {
        // Joins the pixel rectangles of two opposite corner cells, then takes one pixel off each
        // side.
        const QRect first = canvas()->cellRect({rect.left, rect.top});
        const QRect last = canvas()->cellRect({rect.right, rect.bottom});
        return first.united(last).adjusted(1, 1, -1, -1);
    }
    // A fresh start for each case of a table: the picture, and the Paint tool, which leaves no selection.
    void startOver(const Grid& picture)
    {
        // The tool changes before the picture does. Leaving the Select tool puts a floating block
        // down, and in the other order it could land in the new picture.
        action("paintToolAction")->trigger();
        setPicture(picture);
    }
};

TEST_F(Blocks, MarkingIsInclusiveAndAClickMarksOneCell)
{
    setPicture(patterned());
    struct Case {
        const char* name;
        CellPosition from;
        CellPosition to;
        CellRect marked;
    };
    // Each marked rectangle is left, top, right, bottom, whatever the direction of the drag. Ends
    // beyond the picture are brought back to its border: (90, 50) becomes (80, 40) and (-3, -3)
    // becomes (1, 1). The row from column 10 back to 1 reads as 10 x 1 cells at 1, 2.
    const Case cases[] = {
        {"down and right", {3, 4}, {6, 9}, {3, 4, 6, 9}},
        {"up and left", {6, 9}, {3, 4}, {3, 4, 6, 9}},
        {"a click", {5, 5}, {5, 5}, {5, 5, 5, 5}},
        {"one row", {10, 2}, {1, 2}, {1, 2, 10, 2}},
        {"beyond the bottom right", {78, 38}, {90, 50}, {78, 38, 80, 40}},
        {"beyond the top left", {2, 3}, {-3, -3}, {1, 1, 2, 3}},
        {"the corners", {80, 40}, {1, 1}, {1, 1, 80, 40}},
    };
    for (const Case& c : cases) {
        select(c.from, c.to);
        EXPECT_EQ(statusBarText(),
                  QStringLiteral("Selected %1 x %2 cells at %3, %4")
                      .arg(c.marked.width())
                      .arg(c.marked.height())
                      .arg(c.marked.left)
                      .arg(c.marked.top))
            << c.name;
        // The status bar gives the size and corner as text; copying shows that the same cells are
        // really the ones marked.
        action("copyAction")->trigger();
        EXPECT_EQ(blockOnClipboard(), Block::copyFrom(grid(), c.marked)) << c.name;
    }
    // Checked once after the whole table, since neither marking nor copying may change the
    // picture.
    EXPECT_EQ(grid(), patterned());
}

TEST_F(Blocks, TheOutlineIsDrawnOverThePictureAndNeverIntoIt)
{
    setPicture(patterned());
    // Taken before the selection is made, so it can serve as the reference for a picture without
    // an outline.
    const QImage picture = backBuffer();
    select({4, 3}, {9, 7});
    EXPECT_EQ(backBuffer(), picture);
    const QImage withOutline = shown();
    const QRect edge = canvas()->cellRect({4, 3}).united(canvas()->cellRect({9, 7}));
    // The outline runs along the outermost pixels of the marked cells, dashed black and white.
    QSet<QRgb> onEdge;
    // Gathers the colours along all four sides. Comparing the set with exactly black and white
    // fails both when a picture colour shows through the outline and when one of the two dash
    // colours is absent.
    for (int x = edge.left(); x <= edge.right(); ++x) {
        onEdge.insert(withOutline.pixel(x, edge.top()));
        onEdge.insert(withOutline.pixel(x, edge.bottom()));
    }
    for (int y = edge.top(); y <= edge.bottom(); ++y) {
        onEdge.insert(withOutline.pixel(edge.left(), y));
        onEdge.insert(withOutline.pixel(edge.right(), y));
    }
    EXPECT_EQ(onEdge, (QSet<QRgb>{kBlack, kWhite}));
    // One pixel further in, the window must equal the picture, so the outline is a single pixel
    // wide and nothing tints the marked cells.
    EXPECT_EQ(withOutline.copy(edge.adjusted(1, 1, -1, -1)), picture.copy(edge.adjusted(1, 1, -1, -1)));

    key(Qt::Key_Escape);
    // The window may be wider than the picture: the back colour shows beyond it.
    EXPECT_EQ(shown().copy(picture.rect()), picture);
    EXPECT_FALSE(action("copyAction")->isEnabled());
}

// A picture opened, or a new one, starts with nothing marked and nothing floating over it.
TEST_F(Blocks, OpenAndNewLeaveNothingOfThePictureBeforeSelected)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("other.drw"));
    opaltint::saveDrawingFile(file.toStdString(), patterned());
    const opaltint::SelectTool& tool = editor().tools().selectTool();
    // Covers Open and New, each with a plain selection and with a floating block.
    for (const bool open : {true, false}) {
        for (const bool floating : {false, true}) {
            SCOPED_TRACE(testing::Message() << (open ? "Open" : "New") << (floating ? ", a block floating" : ""));
            select({4, 3}, {9, 7});
            if (floating) {
                putOnClipboard(copiedBlock());
                action("pasteAction")->trigger();
            }
            editor().document().undoStack()->setClean();  // nothing to ask about
            if (open) {
                // Opens by path, so no file dialog has to be answered.
                editor().fileCommands().openFile(file);
            } else {
                action("newAction")->trigger();
            }
            EXPECT_FALSE(tool.selection().has_value());
            EXPECT_FALSE(tool.isFloating());
            // Compares pixels as well as the tool's state: a stale outline or block still drawn
            // over the new picture would fail here.
            EXPECT_EQ(shown().copy(backBuffer().rect()), backBuffer());
        }
    }
}

TEST_F(Blocks, SelectAllTakesTheSelectToolAndTheWholePicture)
{
    setPicture(patterned());
    // Makes sure another tool is active at first, otherwise the check after Ctrl+A would prove
    // nothing about the change of tool.
    ASSERT_TRUE(action("paintToolAction")->isChecked());
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(action("selectToolAction")->isChecked());
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(blockOnClipboard(), Block::copyFrom(grid(), opaltint::kWholeGrid));
    key(Qt::Key_Escape);
    // The first Escape went to clearing the selection, which Copy's disabled state shows. The next
    // one finds nothing to clear and reaches the brush.
    EXPECT_FALSE(action("copyAction")->isEnabled());
    // With nothing to clear, Escape is the brush character again, as with the other tools.
    key(Qt::Key_Escape);
    EXPECT_EQ(brush().character(), 0x1b);
}

// Each command on a selection is one undo step, undone and redone exactly.
TEST_F(Blocks, CommandsOnTheSelectionAreOneStepEach)
{
    const CellRect marked{3, 4, 7, 6};
    const Cell blank{5, 2, ' '};  // the brush's colours, set below
    // Takes the flip as a pointer to member, so both directions share one recipe: copy the marked
    // cells, turn them, and put them back at the same corner.
    auto flipped = [&](void (Block::*turn)()) {
        Block block = Block::copyFrom(patterned(), marked);
        (block.*turn)();
        return putDownOn(patterned(), block, {marked.left, marked.top});
    };
    struct Case {
        const char* action;
        QString step;
        Grid after;
    };
    // Delete and Cut leave the same picture, blanks in the brush's colours. What sets them apart
    // is the step name and the clipboard, both checked below.
    const Case cases[] = {
        {"deleteAction", "Delete", blanked(patterned(), marked, blank)},
        {"cutAction", "Cut", blanked(patterned(), marked, blank)},
        {"flipHorizontalAction", "Flip Horizontal", flipped(&Block::flipHorizontal)},
        {"flipVerticalAction", "Flip Vertical", flipped(&Block::flipVertical)},
    };
    for (const Case& c : cases) {
        startOver(patterned());
        setBrush(5, 2);
        // Without this the block from the Cut row would still be there when the flips are checked,
        // and they would seem to have copied something.
        QGuiApplication::clipboard()->clear();
        select({marked.left, marked.top}, {marked.right, marked.bottom});
        // Counted after the picture is set and the cells are marked, so the difference is the
        // command's own step.
        const int before = undoSteps();
        action(c.action)->trigger();
        EXPECT_EQ(grid(), c.after) << c.action;
        EXPECT_EQ(backBuffer(), referencePicture()) << c.action;
        EXPECT_EQ(undoSteps(), before + 1) << c.action;
        EXPECT_EQ(undoText(), c.step) << c.action;
        // Cut is expected to leave the original cells on the clipboard; the other commands are
        // expected to leave no cells there.
        const std::optional<Block> cut =
            c.step == "Cut" ? std::optional(Block::copyFrom(patterned(), marked)) : std::nullopt;
        EXPECT_EQ(blockOnClipboard(), cut) << c.action;
        action("undoAction")->trigger();
        EXPECT_EQ(grid(), patterned()) << c.action;
        action("redoAction")->trigger();
        EXPECT_EQ(grid(), c.after) << c.action;
    }
}

TEST_F(Blocks, TheKeysOfTheCommandsActOnlyWhenThereIsASelection)
{
    setPicture(patterned());
    // Nothing selected: the key is the brush character, as before.
    QTest::sendKeyEvent(QTest::Click, canvas(), Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier);
    // 0x7F is the text carried by the key event above. With no selection it goes to the brush
    // instead of deleting.
    EXPECT_EQ(brush().character(), 0x7f);
    EXPECT_EQ(grid(), patterned());
    select({2, 2}, {3, 3});
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(undoText(), "Cut");
    EXPECT_EQ(blockOnClipboard(), Block::copyFrom(patterned(), {2, 2, 3, 3}));
    // The block floats at the selection's corner (2, 2), Right takes it to (3, 2) and Return puts
    // it down. So cell (3, 2) must now hold what (2, 2) held before the cut.
    key(Qt::Key_V, Qt::ControlModifier);
    key(Qt::Key_Right);
    key(Qt::Key_Return);
    EXPECT_EQ(undoText(), "Paste");
    EXPECT_EQ(grid().at(3, 2), patterned().at(2, 2));
    // No new selection is made here: the block just put down is still selected, so Delete blanks
    // it where it now lies.
    key(Qt::Key_Delete);
    EXPECT_EQ(undoText(), "Delete");
    EXPECT_EQ(grid().at(3, 2).ch, ' ');
}

TEST_F(Blocks, CopyPutsTheExactCellsAndTheirTextOnTheClipboard)
{
    Grid picture = patterned();
    picture.at(2, 2) = {9, 3, 0x80};  // shown as U+20AC in the text
    picture.at(3, 3) = {8, 1, ' '};
    setPicture(picture);
    select({2, 2}, {5, 3});
    action("copyAction")->trigger();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // The type is spelled out rather than taken from kCellClipboardMimeType. The other helpers use
    // the constant and would follow a change of it; this line would fail.
    EXPECT_TRUE(data->formats().contains("application/x-opaltint-cells"));
    EXPECT_TRUE(data->formats().contains("text/plain"));
    const Block block = Block::copyFrom(picture, {2, 2, 5, 3});
    EXPECT_EQ(blockOnClipboard(), block);
    // The text form must be what the exporter gives for the same cells, converted from the
    // picture's bytes to UTF-8. In that conversion byte 0x80 becomes U+20AC.
    const auto text = opaltint::exportText(block.cells(), block.width(), block.height(), 1);
    ASSERT_TRUE(text);
    EXPECT_EQ(data->text(), QString::fromUtf8(opaltint::utf8FromBytes(*text)));
    EXPECT_TRUE(data->text().contains(QChar(0x20AC)));
    EXPECT_EQ(statusBarText(), "Copied 4 x 2 cells");

    // Cells the sanity check refuses to send still copy exactly, without a text form.
    Grid refused = picture;
    // Foreground 1 on background 9 is bright on bright, a pair that the text export refuses. The
    // cells must still copy unchanged, and the status bar must give the reason for the absent
    // text.
    refused.at(2, 2) = {1, 9, 'Z'};
    setPicture(refused);
    select({2, 2}, {3, 2});
    action("copyAction")->trigger();
    EXPECT_EQ(blockOnClipboard(), Block::copyFrom(refused, {2, 2, 3, 2}));
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasText());
    EXPECT_EQ(statusBarText(), "Copied 2 x 1 cells, with no text form: Sanity Check Failed.");
}

// Paste floats the block at the selection, or at the top-left cell; it moves by drags and keys,
// and goes down as one step where it ends, cut to the picture. The status bar says how to move it
// only while it floats.
TEST_F(Blocks, APastedBlockFloatsUntilItIsPutDown)
{
    // A 3 x 2 block is small enough to move about, yet large enough to be partly cut off at a
    // border.
    const Block block = copiedBlock();
    enum class Step { Right, Left, Down, Up, Enter, Escape };
    struct Case {
        const char* name;
        // With a selection the block starts at its top-left corner, otherwise at (1, 1). The
        // selection's size does not matter: a 3 x 5 one and a single cell both get the whole 3 x 2
        // block.
        std::optional<CellRect> selection;
        std::vector<Step> keys;
        std::optional<std::pair<CellPosition, CellPosition>> dragged;
        bool clickOutside;
        std::optional<CellPosition> putAt;  // nothing when it is dropped
    };
    // A drag moves the block by its own distance: from (2, 1) to (12, 6) is 10 and 5, so (1, 1)
    // becomes (11, 6). Moves stop while part of the block is on the picture. Four Lefts from
    // column 1 end at -1, where the block's third column lies on column 1, and the drag seven rows
    // up ends at row 0, where its second row lies on row 1.
    const Case cases[] = {
        {"Enter, at the top-left cell", std::nullopt, {Step::Enter}, std::nullopt, false, CellPosition{1, 1}},
        {"at the selection", CellRect{10, 5, 12, 9}, {Step::Enter}, std::nullopt, false, CellPosition{10, 5}},
        {"arrow keys",
         CellRect{10, 5, 10, 5},
         {Step::Right, Step::Right, Step::Down, Step::Up, Step::Left, Step::Down, Step::Enter},
         std::nullopt,
         false,
         CellPosition{11, 6}},
        {"dragged",
         std::nullopt,
         {Step::Enter},
         std::pair{CellPosition{2, 1}, CellPosition{12, 6}},
         false,
         CellPosition{11, 6}},
        {"a click outside", std::nullopt, {}, std::nullopt, true, CellPosition{1, 1}},
        {"Escape drops it", CellRect{10, 5, 10, 5}, {Step::Right, Step::Escape}, std::nullopt, false, std::nullopt},
        {"cut off at the corner", CellRect{79, 39, 80, 40}, {Step::Enter}, std::nullopt, false, CellPosition{79, 39}},
        {"cut off at the left, one column still on the picture",
         std::nullopt,
         {Step::Left, Step::Left, Step::Left, Step::Left, Step::Enter},
         std::nullopt,
         false,
         CellPosition{-1, 1}},
        {"dragged off the top, one row still on the picture",
         std::nullopt,
         {Step::Enter},
         std::pair{CellPosition{1, 2}, CellPosition{1, -5}},
         false,
         CellPosition{1, 0}},
    };
    for (const Case& c : cases) {
        startOver(patterned());
        useSelectTool();
        if (c.selection) drag({c.selection->left, c.selection->top}, {c.selection->right, c.selection->bottom});
        putOnClipboard(block);
        // Taken after the selection and before the paste, so that floating, moving and dropping
        // would all show up if they added steps.
        const int before = undoSteps();
        action("pasteAction")->trigger();
        EXPECT_EQ(grid(), patterned()) << c.name;  // floating, not yet in the picture
        EXPECT_EQ(statusBarText(), "Pasted 3 x 2 cells: arrows or drag to move, Enter to put down, Escape to drop")
            << c.name;
        if (c.dragged) drag(c.dragged->first, c.dragged->second);
        // Cell (40, 30) is well clear of the block in its starting place, so the click counts as
        // one outside it.
        if (c.clickOutside) clickCell(40, 30);
        for (const Step step : c.keys) {
            // Indexed by the value of Step, so the order here must match the enum's.
            const Qt::Key keys[] = {Qt::Key_Right, Qt::Key_Left,   Qt::Key_Down,
                                    Qt::Key_Up,    Qt::Key_Return, Qt::Key_Escape};
            key(keys[int(step)]);
        }
        const Grid expected = c.putAt ? putDownOn(patterned(), block, *c.putAt) : patterned();
        EXPECT_EQ(grid(), expected) << c.name;
        EXPECT_EQ(statusBarText(), "") << c.name;  // the words on moving the block are gone with it
        EXPECT_EQ(backBuffer(), referencePicture()) << c.name;
        EXPECT_EQ(undoSteps(), before + (c.putAt ? 1 : 0)) << c.name;
        // A dropped block added no step. Undo would then take back something from before the
        // paste.
        if (!c.putAt) continue;
        EXPECT_EQ(undoText(), "Paste") << c.name;
        action("undoAction")->trigger();
        EXPECT_EQ(grid(), patterned()) << c.name;
        action("redoAction")->trigger();
        EXPECT_EQ(grid(), expected) << c.name;
    }
}

// The click that puts the block down must not also start a new selection. If it did, Copy would
// take the single cell (40, 30) instead of the 3 x 2 block.
TEST_F(Blocks, AClickOutsideOnlyPutsTheBlockDownAndThenItIsTheSelection)
{
    setPicture(patterned());
    useSelectTool();
    putOnClipboard(copiedBlock());
    action("pasteAction")->trigger();
    clickCell(40, 30);
    action("copyAction")->trigger();
    EXPECT_EQ(blockOnClipboard(), copiedBlock());
    EXPECT_EQ(statusBarText(), "Copied 3 x 2 cells");
}

// The window shows the floating block as it will be put down, over the picture and not in it.
TEST_F(Blocks, TheFloatingBlockShowsAsItWillBePutDown)
{
    for (const bool transparent : {false, true}) {
        startOver(patterned());
        action("transparentBlanksAction")->setChecked(transparent);
        putOnClipboard(copiedBlock());
        // Taken before the paste, this shows that neither floating nor moving the block touches
        // the picture.
        const QImage picture = backBuffer();
        action("pasteAction")->trigger();
        key(Qt::Key_Down);
        key(Qt::Key_Right);
        EXPECT_EQ(backBuffer(), picture);
        const QImage floating = shown();
        // After one step down and one to the right, the old place and the new one overlap in row
        // 2.
        const QRect old = insideOf({1, 1, 3, 2});
        const QRect placed = insideOf({2, 2, 4, 3});
        // Compares just the first row of the old place. The height of one cell less a pixel,
        // starting one pixel down, ends at the last line of row 1, right above the moved block's
        // outline.
        EXPECT_EQ(floating.copy(QRect(old.topLeft(), QSize(old.width(), canvas()->cellSize().height() - 1))),
                  picture.copy(QRect(old.topLeft(), QSize(old.width(), canvas()->cellSize().height() - 1))))
            << "where it was";
        // Key_Enter is the key on the numeric keypad and Key_Return the main one. Other tests put
        // blocks down with Return, so both are covered.
        key(Qt::Key_Enter);
        EXPECT_EQ(floating.copy(placed), backBuffer().copy(placed)) << "transparent " << transparent;
        // The block's blank at (3, 2) lands on (4, 3) once the corner is at (2, 2). Transparent
        // Blanks leaves the picture's cell there, otherwise the blank and its colours replace it.
        EXPECT_EQ(grid().at(4, 3), transparent ? patterned().at(4, 3) : (Cell{8, 1, ' '}));
    }
}

TEST_F(Blocks, AtAnyZoomTheFloatingBlockCoversExactlyItsCells)
{
    // Below 100 percent, and at 75 above all, cell edges need not fall on whole pixels, so a block
    // drawn slightly too large would spill onto its neighbours.
    for (const int zoom : {200, 50, 75}) {
        startOver(patterned());
        canvas()->setZoom(zoom);
        // Grabbed at the same zoom and before the paste, so that the floating block is the one
        // difference between the two images.
        const QImage before = shown();
        putOnClipboard(copiedBlock());
        action("pasteAction")->trigger();
        key(Qt::Key_Down);
        const QImage floating = shown();
        // Nothing drawn beyond the block's cells and their outline.
        const QRect block = canvas()->cellRect({1, 2}).united(canvas()->cellRect({3, 3}));
        // Painting the block's area in one flat colour in both copies takes it out of the
        // comparison, and what remains is the picture around it.
        QImage outside = floating, beforeOutside = before;
        for (QImage* image : {&outside, &beforeOutside}) {
            QPainter painter(image);
            painter.fillRect(block, Qt::magenta);
        }
        EXPECT_EQ(outside, beforeOutside) << zoom;
        key(Qt::Key_Enter);
        // At whole multiples the block floats exactly as it is then drawn.
        if (zoom % 100 == 0) {
            // The outermost pixels are left out because the block stays selected after it is put
            // down, and its outline is still drawn there.
            EXPECT_EQ(floating.copy(block.adjusted(1, 1, -1, -1)), shown().copy(block.adjusted(1, 1, -1, -1))) << zoom;
        }
    }
    canvas()->setZoom(100);
}

TEST_F(Blocks, FlipsAndTransparentBlanksApplyToTheFloatingBlock)
{
    struct Case {
        bool horizontal;
        bool vertical;
        bool transparent;
    };
    // The columns are horizontal, vertical, transparent. The last row mixes the two features: the
    // horizontal flip moves the blank from (3, 2) to (1, 2), so it is picture cell (20, 11) that
    // must show through.
    const Case cases[] = {
        {true, false, false}, {false, true, false}, {true, true, false}, {false, false, true}, {true, false, true}};
    for (const Case& c : cases) {
        startOver(patterned());
        useSelectTool();
        drag({20, 10}, {20, 10});
        putOnClipboard(copiedBlock());
        // Set for every case, on or off, because startOver does not touch this option.
        action("transparentBlanksAction")->setChecked(c.transparent);
        action("pasteAction")->trigger();
        if (c.horizontal) action("flipHorizontalAction")->trigger();
        if (c.vertical) action("flipVerticalAction")->trigger();
        EXPECT_EQ(grid(), patterned());  // the flips change only the floating block
        key(Qt::Key_Return);
        Block expected = copiedBlock();
        if (c.horizontal) expected.flipHorizontal();
        if (c.vertical) expected.flipVertical();
        EXPECT_EQ(grid(),
                  putDownOn(patterned(), expected, {20, 10}, c.transparent ? Blanks::Transparent : Blanks::Cover))
            << c.horizontal << c.vertical << c.transparent;
        // The flips of a floating block are part of the paste and do not appear as steps of their
        // own.
        EXPECT_EQ(undoText(), "Paste");
    }
}

TEST_F(Blocks, ChangingToolPutsTheFloatingBlockDown)
{
    setPicture(patterned());
    putOnClipboard(copiedBlock());
    // Pasting while the Paint tool is active switches to the Select tool, which the next check
    // confirms.
    action("pasteAction")->trigger();
    EXPECT_TRUE(action("selectToolAction")->isChecked());
    action("paintToolAction")->trigger();
    EXPECT_EQ(grid(), putDownOn(patterned(), copiedBlock(), {1, 1}));
    EXPECT_EQ(statusBarText(), "");  // the words on moving the block are gone with it
    // The block is down and the selection went with the tool, so there is nothing to copy.
    EXPECT_FALSE(action("copyAction")->isEnabled());
    clickCell(30, 30);  // and the canvas paints again
    EXPECT_EQ(undoText(), "Paint");
}

TEST_F(Blocks, MalformedCellsOnTheClipboardAreRefusedWithAMessage)
{
    // Each bad sample but the first starts from valid data and differs in one respect, so that a
    // refusal can be pinned to the one fault.
    const std::string good = opaltint::writeCellClipboard(copiedBlock());
    std::string nextVersion = good;
    nextVersion[4] = 2;
    std::string wide = good;
    wide[6] = 81;
    struct Case {
        std::string bytes;
        QString message;
    };
    // Byte positions in the messages count from 0: the X in OTCX is byte 3, and the altered
    // version and width are at 4 and 6. The shortened data has 27 bytes, so the first one lacking
    // is byte 27.
    const Case cases[] = {
        {"OTCX", "byte 3: not a block of OpalTint cells"},
        {nextVersion, "byte 4: version 2 is not the version this editor reads (1)"},
        {wide, "byte 6: width 81 is outside 1..80"},
        {good.substr(0, good.size() - 1), "byte 27: the data ends before cell 6 of 6 is complete"},
    };
    setPicture(patterned());
    for (const Case& c : cases) {
        putOnClipboard(QByteArray(c.bytes.data(), qsizetype(c.bytes.size())));
        // Set up before the paste, because the message box appears while the action runs and the
        // answer has to be ready by then.
        const auto seen = answerNextMessageBox();
        action("pasteAction")->trigger();
        ASSERT_TRUE(seen->shown) << c.message.toStdString();
        EXPECT_EQ(seen->text, "The cells on the clipboard cannot be pasted: " + c.message);
        EXPECT_EQ(seen->caption, "OpalTint");
        EXPECT_EQ(seen->icon, QMessageBox::NoIcon);
        key(Qt::Key_Return);  // nothing floats to put down
        EXPECT_EQ(grid(), patterned());
        // The one step is from setPicture before the loop; no refused paste may add another.
        EXPECT_EQ(undoSteps(), 1);
    }
}

TEST_F(Blocks, PasteTextReadsPercentCodeOrPlainTextOrSaysWhyNot)
{
    struct Case {
        const char* name;
        QString text;
        const char* action;
        QString refusal;  // empty when the text is taken
        // A sample of cells rather than the whole picture, chosen where colours change, a new line
        // begins or a short line is filled up.
        std::vector<std::pair<CellPosition, Cell>> cells;
    };
    // The block is as wide as its longest line and shorter lines are filled with blanks. In
    // percent code that gives {8, 1, ' '} after the C; in plain text it gives a blank in the
    // brush's colours after "hi". Positions in the refusals count from 0: in "%ch%cqA" the unknown
    // code starts at 3, and in "AB[y(a,)]" the closing parenthesis is at 7.
    const Case cases[] = {
        {"percent code",
         "%ch%crAB%r%cBC",
         "pasteTextAction",
         {},
         {{{1, 1}, {5, 1, 'A'}}, {{2, 1}, {5, 1, 'B'}}, {{1, 2}, {5, 2, 'C'}}, {{2, 2}, {8, 1, ' '}}}},
        {"only text on the clipboard: Paste reads it too",
         "%ch%crAB%r%cBC",
         "pasteAction",
         {},
         {{{1, 1}, {5, 1, 'A'}}, {{1, 2}, {5, 2, 'C'}}}},
        {"plain text in the brush colours",
         "hi\nyou\n",
         "pasteTextAction",
         {},
         {{{1, 1}, {3, 2, 'h'}}, {{2, 1}, {3, 2, 'i'}}, {{3, 1}, {3, 2, ' '}}, {{3, 2}, {3, 2, 'u'}}}},
        {"the euro sign", QString::fromUtf8("%cg\u20AC"), "pasteTextAction", {}, {{{1, 1}, {11, 1, 0x80}}}},
        {"an unknown code",
         "%ch%cqA",
         "pasteTextAction",
         "The text cannot be pasted: byte 3: unknown code \"%cq\"",
         {}},
        {"a bad repeat form",
         "AB[y(a,)]",
         "pasteAction",
         "The text cannot be pasted: byte 7: a repeat form needs a count from 1",
         {}},
        {"a character no cell holds",
         QString::fromUtf8("%cgA\u4E00"),
         "pasteTextAction",
         "The text cannot be pasted: byte 4: U+4E00 is a character no picture cell can hold",
         {}},
        // Its byte 0x9F stands for U+0178: never pasted as that.
        {"U+009F, which has no byte",
         QString::fromUtf8("%cgA\u009F"),
         "pasteTextAction",
         "The text cannot be pasted: byte 4: U+009F is a character no picture cell can hold",
         {}},
    };
    for (const Case& c : cases) {
        startOver(patterned());
        setBrush(3, 2);
        // Replaces whatever the case before left on the clipboard with text alone, so Paste finds
        // no cells and has to read the text.
        QGuiApplication::clipboard()->setText(c.text);
        const int before = undoSteps();
        std::shared_ptr<SeenMessage> seen;
        // Only a refusal brings up a message box, so an answer is prepared just for those cases.
        if (!c.refusal.isEmpty()) seen = answerNextMessageBox();
        action(c.action)->trigger();
        // Puts an accepted block down at (1, 1). After a refusal nothing floats, and the checks
        // below show that the key changed neither the picture nor the undo stack.
        key(Qt::Key_Return);
        if (seen) {
            ASSERT_TRUE(seen->shown) << c.name;
            EXPECT_EQ(seen->text, c.refusal) << c.name;
            EXPECT_EQ(grid(), patterned()) << c.name;
            EXPECT_EQ(undoSteps(), before) << c.name;
            continue;
        }
        // Turning one side into a std::string makes this compare the characters; two const char
        // pointers would compare addresses. The undo text names the command used, even when both
        // read the same text.
        EXPECT_EQ(undoText(), c.action == std::string("pasteAction") ? "Paste" : "Paste Text") << c.name;
        for (const auto& [at, cell] : c.cells) EXPECT_EQ(grid().at(at.column, at.row), cell) << c.name;
        action("undoAction")->trigger();
        EXPECT_EQ(grid(), patterned()) << c.name;
    }
}

TEST_F(Blocks, TheEditAndToolsMenusHoldTheCommandsWithTheirKeys)
{
    struct Case {
        const char* menu;
        const char* action;
        QString text;
        QKeySequence keys;
    };
    // An empty QKeySequence means that the command must have no shortcut.
    const Case cases[] = {
        {"editMenu", "cutAction", "Cut", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"editMenu", "copyAction", "Copy", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"editMenu", "pasteAction", "Paste", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {"editMenu", "pasteTextAction", "Paste Text", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)},
        {"editMenu", "deleteAction", "Delete", QKeySequence(Qt::Key_Delete)},
        {"editMenu", "selectAllAction", "Select All", QKeySequence(Qt::CTRL | Qt::Key_A)},
        {"editMenu", "flipHorizontalAction", "Flip Horizontal", {}},
        {"editMenu", "flipVerticalAction", "Flip Vertical", {}},
        {"editMenu", "transparentBlanksAction", "Transparent Blanks", {}},
        {"toolsMenu", "selectToolAction", "Select", QKeySequence(Qt::Key_F10)},
    };
    for (const Case& c : cases) {
        QAction* a = action(c.action);
        ASSERT_NE(a, nullptr) << c.action;
        EXPECT_TRUE(child<QMenu>(c.menu)->actions().contains(a)) << c.action;
        // The & marks the menu's access key. text() returns a copy, so removing it here does not
        // change the action.
        EXPECT_EQ(a->text().remove('&'), c.text) << c.action;
        EXPECT_EQ(a->shortcut(), c.keys) << c.action;
    }
    key(Qt::Key_F10);
    EXPECT_TRUE(action("selectToolAction")->isChecked());
    EXPECT_FALSE(action("paintToolAction")->isChecked());
    clickCell(5, 5);  // marks, and paints nothing
    // This test sets no picture, so the undo stack is still empty unless the click painted.
    EXPECT_EQ(undoSteps(), 0);
    EXPECT_TRUE(action("copyAction")->isEnabled());
}
