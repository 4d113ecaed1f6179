// The cell cursor.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cell_cursor.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "tools/tool_box.h"

namespace opaltint {

namespace {

// Turns arrow keys, Enter and Escape into cursor moves, paint clicks and block selections. key()
// is the way in: an arrow shows the cursor or moves it through moveTo, and with Shift
// selectToCursor then spans the block from anchor_. Changes go out as signals, while paint() keeps
// no state and draws the frame where its caller says.
constexpr int kFrameWidth = 2;  // device pixels inside a black edge
// Seven pixels: 1 of black edge, 2 of frame, 1 left of the cell's own picture, then 2 and 1 again.
constexpr int kFramedCell = 2 * kFrameWidth + 3;  // a cell smaller than this is filled whole, to be seen

std::optional<CellPosition> stepOf(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return CellPosition{-1, 0};
    case Qt::Key_Right:
        return CellPosition{1, 0};
    case Qt::Key_Up:
        return CellPosition{0, -1};
    case Qt::Key_Down:
        return CellPosition{0, 1};
    default:
        return std::nullopt;
    }
}

}  // namespace

CellCursor::CellCursor(ToolBox& tools, QObject* parent) : QObject(parent), tools_(tools)
{
    // A change between Paint and Select keeps the cursor and its anchor, which selectToCursor
    // still needs after it switches tools.
    connect(&tools_, &ToolBox::currentChanged, this, [this] {
        if (!inUse()) hide();
    });
}

bool CellCursor::inUse() const
{
    const Tool* tool = tools_.current();
    return tool == tools_.tool(ToolBox::Kind::Paint) || tool == tools_.tool(ToolBox::Kind::Select);
}

bool CellCursor::paintsNow() const { return tools_.current() == tools_.tool(ToolBox::Kind::Paint); }

bool CellCursor::key(const QKeyEvent& event, std::optional<CellPosition> pointerCell)
{
    if (!inUse()) return false;
    // Keypad keys carry this modifier; unmasked, the keypad's Enter and arrows would be turned
    // away by the next test.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers & ~Qt::ShiftModifier) return false;  // Ctrl and Alt keys are others'
    const bool selecting = modifiers == Qt::ShiftModifier;
    if (const auto step = stepOf(event.key())) {
        if (!shown_) {
            shown_ = true;
            if (pointerCell) cell_ = *pointerCell;
            anchor_.reset();
            emit changedAt(cell_);
            emit moved(cell_);
            emit shownFirst();
        } else {
            // Set before the move, so that the starting cell is in the block: Shift+Right at
            // column 5 anchors 5, moves to 6 and selects both.
            if (selecting && !anchor_) anchor_ = cell_;
            moveTo({std::clamp(cell_.column + step->column, 1, kColumns), std::clamp(cell_.row + step->row, 1, kRows)});
        }
        if (selecting)
            selectToCursor();
        else
            anchor_.reset();
        return true;
    }
    if (!shown_ || selecting) return false;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        if (!paintsNow()) return false;
        // One gesture, as a click on the cell is: one undo step, or none where nothing changes.
        Tool* paint = tools_.current();
        paint->press(cell_, Qt::LeftButton);
        paint->release(cell_);
        return true;
    }
    case Qt::Key_Escape:
        hide();
        return true;
    default:
        return false;
    }
}

void CellCursor::hide()
{
    anchor_.reset();
    if (!shown_) return;
    // Cleared before the signals, so that a slot asking cell() already finds no cursor; cell_
    // stays for the next showing.
    shown_ = false;
    emit changedAt(cell_);
    emit hidden();
}

void CellCursor::moveTo(CellPosition cell)
{
    if (cell == cell_) return;
    emit changedAt(cell_);
    cell_ = cell;
    emit changedAt(cell_);
    emit moved(cell_);
}

// The block the selecting began at and the cursor's cell span; Paint hands over to Select.
void CellCursor::selectToCursor()
{
    // Still unset when this key press has just shown the cursor: the block is then that one cell.
    if (!anchor_) anchor_ = cell_;
    SelectTool& select = tools_.selectTool();
    if (tools_.current() != &select) tools_.choose(&select);
    select.select(CellRect::spanning(*anchor_, cell_));
    select.reportSelection();
}

void CellCursor::paint(QPainter& painter, QRect shownCell)
{
    const QColor frame = QColor::fromRgb(kFrameColor);
    if (shownCell.width() < kFramedCell || shownCell.height() < kFramedCell) {
        painter.fillRect(shownCell, frame);
        return;
    }
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    // A one-pixel pen covers one pixel more than the rectangle's width and height, hence the -1.
    painter.drawRect(shownCell.adjusted(0, 0, -1, -1));
    const QRect inside = shownCell.adjusted(1, 1, -1, -1);
    painter.fillRect(QRect(inside.left(), inside.top(), inside.width(), kFrameWidth), frame);
    // bottom() is the last row inside: with top 0 and height 10 it is 9, so the band starts at 9 +
    // 1 - 2 = 8.
    painter.fillRect(QRect(inside.left(), inside.bottom() + 1 - kFrameWidth, inside.width(), kFrameWidth), frame);
    painter.fillRect(QRect(inside.left(), inside.top(), kFrameWidth, inside.height()), frame);
    painter.fillRect(QRect(inside.right() + 1 - kFrameWidth, inside.top(), kFrameWidth, inside.height()), frame);
    painter.restore();
}

}  // namespace opaltint
