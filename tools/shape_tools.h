// Line, Rectangle and Filled Rectangle: press at one end or corner, drag to the other and release.
// While dragging, the cells to be drawn show over the picture as a preview.
#pragma once

#include "tools/tool.h"

namespace opaltint {

class ShapeTool : public Tool {
    Q_OBJECT
public:
    explicit ShapeTool(ToolContext& context);

    void press(CellPosition cell, Qt::MouseButton button) override;
    void move(CellPosition cell) override;
    void release(CellPosition cell) override;
    // Escape drops the shape being dragged.
    bool key(const QKeyEvent& event) override;
    void deactivate() override;
    void paintOverlay(CellOverlay& overlay) const override;

protected:
    // The shape's cells from the cell pressed to the cell the pointer is at, which may lie beyond the grid.
    virtual std::vector<CellPosition> shapeCells(CellPosition from, CellPosition to) const = 0;

private:
    void showPreview(std::vector<CellPosition> cells);

    bool dragging_ = false;
    CellPosition anchor_;
    CellPosition end_;
    std::vector<CellPosition> preview_;  // inside the grid, mirror images included
};

// The cells of the straight line between the two cells; the part beyond the grid is left out.
class LineTool : public ShapeTool {
    Q_OBJECT
public:
    using ShapeTool::ShapeTool;
    QString name() const override { return QStringLiteral("Line"); }

protected:
    std::vector<CellPosition> shapeCells(CellPosition from, CellPosition to) const override;
};

// The border cells of the rectangle; a corner dragged beyond the grid stops at its edge.
class RectangleTool : public ShapeTool {
    Q_OBJECT
public:
    using ShapeTool::ShapeTool;
    QString name() const override { return QStringLiteral("Rectangle"); }

protected:
    std::vector<CellPosition> shapeCells(CellPosition from, CellPosition to) const override;
};

// Every cell of the rectangle.
class FilledRectangleTool : public ShapeTool {
    Q_OBJECT
public:
    using ShapeTool::ShapeTool;
    QString name() const override { return QStringLiteral("Filled Rectangle"); }

protected:
    std::vector<CellPosition> shapeCells(CellPosition from, CellPosition to) const override;
};

}  // namespace opaltint
