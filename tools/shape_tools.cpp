// The shape tools.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/shape_tools.h"

#include <QKeyEvent>
#include <utility>

#include "document/document.h"
#include "document/shared_brush.h"
#include "model/geometry.h"

namespace opaltint {

ShapeTool::ShapeTool(ToolContext& context, QString name, ShapeCells shapeCells, ShapeCharacters shapeCharacters)
    : Tool(context), name_(std::move(name)), shapeCells_(shapeCells), shapeCharacters_(shapeCharacters)
{
    // A brush changed while dragging shows at once in the preview.
    connect(&context_.brush, &SharedBrush::changed, this, [this] {
        if (dragging_) showPreview(shapePaints());
    });
}

// A shape starts only on the grid; a press on the border or beyond it starts nothing.
void ShapeTool::press(CellPosition cell, Qt::MouseButton)
{
    deactivate();
    if (!Grid::contains(cell.column, cell.row)) return;
    dragging_ = true;
    anchor_ = end_ = cell;
    showPreview(shapePaints());
}

void ShapeTool::move(CellPosition cell)
{
    if (!dragging_ || cell == end_) return;
    end_ = cell;
    showPreview(shapePaints());
}

void ShapeTool::release(CellPosition cell)
{
    if (!dragging_) return;
    move(cell);
    dragging_ = false;
    const std::vector<CellPaint> paints = std::move(preview_);
    showPreview({});
    reportLeftAlone(context_.document.paint(paints, context_.options.channels, name()));
    // The cell where the gesture ended, or where it stopped at the grid's edge.
    reportPaintedCell(clampedToGrid(end_));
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

std::vector<CellPaint> ShapeTool::shapePaints() const
{
    const std::vector<CellPosition> cells = shapeCells_(anchor_, end_);
    const Cell look = context_.brush.get().cell();
    if (!context_.options.lineCharacters || shapeCharacters_ == nullptr) return paintsFor(cells, look);
    const std::vector<unsigned char> characters = shapeCharacters_(anchor_, end_, cells);
    std::vector<CellPaint> paints;
    paints.reserve(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) paints.push_back({cells[i], {look.fg, look.bg, characters[i]}});
    return paintsFor(paints);
}

// Each cell as painting will leave it: through the channels, or as it is where they leave it alone.
void ShapeTool::paintOverlay(CellOverlay& overlay) const
{
    const Channels channels = context_.options.channels;
    const Grid& grid = context_.document.grid();
    for (const CellPaint& paint : preview_) {
        const Cell& below = grid.at(paint.position.column, paint.position.row);
        overlay.drawCell(paint.position,
                         channels.all() ? paint.look : paintedThrough(below, paint.look, channels).value_or(below));
    }
}

// Only the cells that leave the preview or join it are repainted, never the whole picture.
void ShapeTool::showPreview(std::vector<CellPaint> paints)
{
    CellMarks marks;
    for (const CellPaint& paint : paints) marks.mark(paint.position);
    CellMarks changed = marks;
    changed |= previewMarks_;
    previewMarks_ = marks;
    preview_ = std::move(paints);
    overlayChangedAt(changed);
}

namespace {

// The corner the pointer is at, kept on the grid so that the shape's far side stays in view.
CellPosition farCorner(CellPosition to) { return clampedToGrid(to); }

}  // namespace

// The mirror rule then leaves out what lies beyond the grid.
ShapeTool makeLineTool(ToolContext& context)
{
    return ShapeTool(
        context, ShapeTool::tr("Line"), &lineCells,
        [](CellPosition, CellPosition, std::span<const CellPosition> cells) { return lineCharacters(cells); });
}

ShapeTool makeRectangleTool(ToolContext& context)
{
    return ShapeTool(
        context, ShapeTool::tr("Rectangle"),
        [](CellPosition from, CellPosition to) { return rectangleOutline(from, farCorner(to)); },
        [](CellPosition from, CellPosition to, std::span<const CellPosition> cells) {
            const CellRect rect = CellRect::spanning(from, farCorner(to));
            std::vector<unsigned char> characters;
            characters.reserve(cells.size());
            for (const CellPosition& cell : cells) characters.push_back(rectangleOutlineCharacter(rect, cell));
            return characters;
        });
}

ShapeTool makeFilledRectangleTool(ToolContext& context)
{
    return ShapeTool(context, ShapeTool::tr("Filled Rectangle"),
                     [](CellPosition from, CellPosition to) { return rectangleArea(from, farCorner(to)); });
}

ShapeTool makeEllipseTool(ToolContext& context)
{
    return ShapeTool(context, ShapeTool::tr("Ellipse"),
                     [](CellPosition from, CellPosition to) { return ellipseOutline(from, farCorner(to)); });
}

ShapeTool makeFilledEllipseTool(ToolContext& context)
{
    return ShapeTool(context, ShapeTool::tr("Filled Ellipse"),
                     [](CellPosition from, CellPosition to) { return ellipseArea(from, farCorner(to)); });
}

}  // namespace opaltint
