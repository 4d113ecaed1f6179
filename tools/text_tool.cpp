// The Text tool.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/text_tool.h"

#include <QKeyEvent>
#include <QPainter>

#include "document/document.h"
#include "document/shared_brush.h"
#include "model/charset.h"

namespace opaltint {
namespace {

constexpr unsigned char kDelete = 0x7F;

// Control characters make no text: Tab, Ctrl+letter and the like are not written.
bool isWritten(unsigned char byte) { return byte >= ' ' && byte != kDelete; }

}  // namespace

void TextTool::press(CellPosition cell, Qt::MouseButton)
{
    if (!Grid::contains(cell.column, cell.row)) return;
    jumpTo(cell);
}

bool TextTool::key(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Escape) {
        emit leaveRequested();
        return true;
    }
    if (!caret_) {
        // Nothing to type into yet: the key is taken all the same, so that it does not change the brush.
        if (!event.text().isEmpty()) context_.showMessage(tr("Click a cell to type there"));
        return !event.text().isEmpty();
    }
    const CellPosition at = *caret_;
    switch (event.key()) {
    case Qt::Key_Left:
        jumpTo({std::max(1, at.column - 1), at.row});
        return true;
    case Qt::Key_Right:
        jumpTo({std::min(kColumns, at.column + 1), at.row});
        return true;
    case Qt::Key_Up:
        jumpTo({at.column, std::max(1, at.row - 1)});
        return true;
    case Qt::Key_Down:
        jumpTo({at.column, std::min(kRows, at.row + 1)});
        return true;
    case Qt::Key_Home:
        jumpTo({1, at.row});
        return true;
    case Qt::Key_End:
        jumpTo({kColumns, at.row});
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        moveCaret({lineStart_, std::min(kRows, at.row + 1)});
        return true;
    case Qt::Key_Backspace:
        // After a character typed into the last column, the caret still stands on it: that one goes.
        if (!typedIntoLastColumn_ && at.column == 1) return true;
        if (!typedIntoLastColumn_) moveCaret({at.column - 1, at.row});
        typedIntoLastColumn_ = false;
        write({context_.brush.get().foreground(), context_.brush.get().background(), ' '});
        return true;
    default:
        break;
    }
    if (event.text().isEmpty()) return false;
    for (const char32_t c : event.text().toUcs4()) {
        const auto byte = byteFromUnicode(c);
        if (byte && isWritten(*byte)) typeCharacter(*byte);
    }
    return true;
}

void TextTool::deactivate()
{
    context_.document.endEdit();
    typedIntoLastColumn_ = false;
    if (caret_) emit overlayChanged(QRegion(caret_->column, caret_->row, 1, 1));
    caret_.reset();
}

void TextTool::paintOverlay(CellOverlay& overlay) const
{
    if (caret_) drawCellOutline(overlay.painter(), overlay.cellRect(*caret_));
}

void TextTool::jumpTo(CellPosition cell)
{
    context_.document.endEdit();
    lineStart_ = cell.column;
    moveCaret(cell);
}

void TextTool::moveCaret(CellPosition cell)
{
    typedIntoLastColumn_ = false;
    if (caret_) emit overlayChanged(QRegion(caret_->column, caret_->row, 1, 1));
    caret_ = cell;
    emit overlayChanged(QRegion(cell.column, cell.row, 1, 1));
}

// The run of typing is one edit: the step shows at once, and the caret's jump ends it.
void TextTool::write(Cell cell)
{
    if (!context_.document.isEditing()) context_.document.beginEdit(name(), Document::StepShows::AtOnce);
    context_.document.editCells(std::span(&*caret_, 1), cell);
    reportPaintedCell(*caret_);
}

// The caret stops at the last column: what is typed there replaces that cell.
void TextTool::typeCharacter(unsigned char byte)
{
    const Brush& brush = context_.brush.get();
    write({brush.foreground(), brush.background(), byte});
    if (caret_->column < kColumns)
        moveCaret({caret_->column + 1, caret_->row});
    else
        typedIntoLastColumn_ = true;
}

}  // namespace opaltint
