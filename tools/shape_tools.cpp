// The shape tools.
#include "tools/shape_tools.h"

#include <QKeyEvent>

#include "document/document.h"
#include "document/shared_brush.h"
#include "model/geometry.h"

namespace opaltint {

ShapeTool::ShapeTool(ToolContext& context) : Tool(context)
{
    // A brush changed while dragging shows at once in the preview.
    connect(&context_.brush, &SharedBrush::changed, this, [this] { overlayChangedAt(preview_); });
}

// A shape starts only on the grid; a press on the border or beyond it starts nothing.
void ShapeTool::press(CellPosition cell, Qt::MouseButton)
{
    deactivate();
    if (!Grid::contains(cell.column, cell.row)) return;
    dragging_ = true;
    anchor_ = end_ = cell;
    showPreview(withMirror(shapeCells(anchor_, end_)));
}

void ShapeTool::move(CellPosition cell)
{
    if (!dragging_ || cell == end_) return;
    end_ = cell;
    showPreview(withMirror(shapeCells(anchor_, end_)));
}

void ShapeTool::release(CellPosition cell)
{
    if (!dragging_) return;
    move(cell);
    dragging_ = false;
    const std::vector<CellPosition> cells = std::move(preview_);
    showPreview({});
    context_.document.paint(cells, context_.brush.get().cell(), name());
}

bool ShapeTool::key(const QKeyEvent& event)
{
    if (!dragging_ || event.key() != Qt::Key_Escape) return false;
    deactivate();
    return true;
}

void ShapeTool::deactivate()
{
    dragging_ = false;
    showPreview({});
}

void ShapeTool::paintOverlay(CellOverlay& overlay) const
{
    const Cell look = context_.brush.get().cell();
    for (const CellPosition& cell : preview_) overlay.drawCell(cell, look);
}

// Only the cells that leave the preview or join it are repainted, never the whole picture.
void ShapeTool::showPreview(std::vector<CellPosition> cells)
{
    std::vector<CellPosition> changed = std::move(preview_);
    changed.insert(changed.end(), cells.begin(), cells.end());
    preview_ = std::move(cells);
    overlayChangedAt(changed);
}

std::vector<CellPosition> LineTool::shapeCells(CellPosition from, CellPosition to) const
{
    return clippedToGrid(lineCells(from, to));
}

std::vector<CellPosition> RectangleTool::shapeCells(CellPosition from, CellPosition to) const
{
    return rectangleOutline(from, clampedToGrid(to));
}

std::vector<CellPosition> FilledRectangleTool::shapeCells(CellPosition from, CellPosition to) const
{
    return rectangleArea(from, clampedToGrid(to));
}

}  // namespace opaltint
