// The Paint tool.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/paint_tool.h"

#include "document/document.h"
#include "document/shared_brush.h"
#include "model/geometry.h"

namespace opaltint {

QString paintedCellReport(CellPosition cell, int foreground, int background)
{
    return PaintTool::tr("Drew pixel at %1, %2 with FG %3 and BG %4")
        .arg(cell.column)
        .arg(cell.row)
        .arg(foreground)
        .arg(background);
}

// Any button paints, and a double click paints the cell once more with the same result. A press
// beyond the grid paints nothing, but a drag from there paints once it comes in.
void PaintTool::press(CellPosition cell, Qt::MouseButton)
{
    endStroke();
    stroking_ = true;
    last_ = cell;
    paint(std::span(&cell, 1));
}

// A fast move skips cells between two events: the line from the last cell fills them in.
void PaintTool::move(CellPosition cell)
{
    if (!stroking_ || cell == last_) return;
    const std::vector<CellPosition> crossed = lineCells(last_, cell);
    last_ = cell;
    paint(std::span(crossed).subspan(1));  // the first was painted by the event before
}

void PaintTool::release(CellPosition cell)
{
    move(cell);
    endStroke();
}

void PaintTool::deactivate() { endStroke(); }

void PaintTool::endStroke()
{
    if (!stroking_) return;
    stroking_ = false;
    context_.document.endEdit();
}

void PaintTool::paint(std::span<const CellPosition> cells)
{
    // Undo in the middle of a stroke closes its step; the rest of the stroke is a step of its own.
    if (!context_.document.isEditing()) {
        context_.document.beginEdit(name());
        reportedLeftAlone_ = 0;
    }
    const Brush& brush = context_.brush.get();
    const int leftAlone = context_.document.editCells(paintsFor(cells, brush.cell()), context_.options.channels);
    if (leftAlone > reportedLeftAlone_) reportLeftAlone(leftAlone);
    reportedLeftAlone_ = leftAlone;
    // The report names the last cell the pointer reached inside the grid.
    for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
        if (!Grid::contains(it->column, it->row)) continue;
        reportPaintedCell(*it);
        break;
    }
}

}  // namespace opaltint
