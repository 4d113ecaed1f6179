// Line, Rectangle, Filled Rectangle, Ellipse and Filled Ellipse: press at one end or corner, drag to
// the other and release. While dragging, the cells to be drawn show over the picture as a preview.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/tool.h"

namespace opaltint {

class ShapeTool : public Tool {
    Q_OBJECT
public:
    // The shape's cells from the cell pressed to the cell the pointer is at, which may lie beyond the
    // grid; what falls outside it is left out.
    using ShapeCells = std::vector<CellPosition> (*)(CellPosition from, CellPosition to);
    // The line character of each of those cells, for drawing with line characters; a shape without
    // such a function always draws with the brush character.
    using ShapeCharacters = std::vector<unsigned char> (*)(CellPosition from, CellPosition to,
                                                           std::span<const CellPosition> cells);

    ShapeTool(ToolContext& context, QString name, ShapeCells shapeCells, ShapeCharacters shapeCharacters = nullptr);

    QString name() const override { return name_; }
    void press(CellPosition cell, Qt::MouseButton button) override;
    void move(CellPosition cell) override;
    void release(CellPosition cell) override;
    // Escape drops the shape being dragged.
    bool key(const QKeyEvent& event) override;
    void deactivate() override;
    void paintOverlay(CellOverlay& overlay) const override;

private:
    // The cells of the shape being dragged, mirror images included, with the looks they take.
    std::vector<CellPaint> shapePaints() const;
    void showPreview(std::vector<CellPaint> paints);

    QString name_;
    ShapeCells shapeCells_;
    ShapeCharacters shapeCharacters_;
    bool dragging_ = false;
    CellPosition anchor_;
    CellPosition end_;
    std::vector<CellPaint> preview_;  // inside the grid, mirror images included
    CellMarks previewMarks_;  // its cells
};

// The cells of the straight line between the two cells.
ShapeTool makeLineTool(ToolContext& context);
// The border cells of the rectangle; a corner dragged beyond the grid stops at its edge.
ShapeTool makeRectangleTool(ToolContext& context);
// Every cell of the rectangle, a corner beyond the grid stopping at its edge too.
ShapeTool makeFilledRectangleTool(ToolContext& context);
// The border cells, and every cell, of the ellipse that fits the rectangle between the two corners,
// which stop at the grid's edge as the rectangles' do.
ShapeTool makeEllipseTool(ToolContext& context);
ShapeTool makeFilledEllipseTool(ToolContext& context);

}  // namespace opaltint
