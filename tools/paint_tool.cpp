// The Paint tool.
#include "tools/paint_tool.h"

#include "document/document.h"
#include "document/shared_brush.h"

namespace opaltint {

QString paintedCellReport(CellPosition cell, int foreground, int background)
{
    return QStringLiteral("Drew pixel at %1, %2 with FG %3 and BG %4")
        .arg(cell.column)
        .arg(cell.row)
        .arg(foreground)
        .arg(background);
}

// Any button paints, and a double click paints the cell once more with the same result.
void PaintTool::press(CellPosition cell, Qt::MouseButton)
{
    if (!Grid::contains(cell.column, cell.row)) return;
    const Brush& brush = context_.brush.get();
    context_.document.paint(std::span(&cell, 1), brush.cell(), name());
    context_.reportStatus(paintedCellReport(cell, brush.foreground(), brush.background()));
}

}  // namespace opaltint
