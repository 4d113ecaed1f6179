// The shape tools.
#include "tools/shape_tools.h"

#include <QKeyEvent>
#include <utility>

#include "document/document.h"
#include "document/shared_brush.h"
#include "model/geometry.h"

namespace opaltint {

ShapeTool::ShapeTool(ToolContext& context, QString name, ShapeCells shapeCells)
    : Tool(context), name_(std::move(name)), shapeCells_(shapeCells)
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
    showPreview(withMirror(shapeCells_(anchor_, end_)));
}

void ShapeTool::move(CellPosition cell)
{
    if (!dragging_ || cell == end_) return;
    end_ = cell;
    showPreview(withMirror(shapeCells_(anchor_, end_)));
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

// The mirror rule then leaves out what lies beyond the grid.
ShapeTool makeLineTool(ToolContext& context) { return ShapeTool(context, QStringLiteral("Line"), &lineCells); }

ShapeTool makeRectangleTool(ToolContext& context)
{
    return ShapeTool(context, QStringLiteral("Rectangle"),
                     [](CellPosition from, CellPosition to) { return rectangleOutline(from, clampedToGrid(to)); });
}

ShapeTool makeFilledRectangleTool(ToolContext& context)
{
    return ShapeTool(context, QStringLiteral("Filled Rectangle"),
                     [](CellPosition from, CellPosition to) { return rectangleArea(from, clampedToGrid(to)); });
}

}  // namespace opaltint
