// The Fill tool.
#include "tools/fill_tool.h"

#include "document/document.h"
#include "document/shared_brush.h"
#include "model/geometry.h"

namespace opaltint {

void FillTool::press(CellPosition cell, Qt::MouseButton)
{
    if (!Grid::contains(cell.column, cell.row)) return;
    const Cell look = context_.brush.get().cell();
    // A fill onto a cell that holds the brush already changes nothing, its mirror image neither.
    if (context_.document.grid().at(cell.column, cell.row) == look) return;
    const std::vector<CellPosition> region = floodFill(context_.document.grid(), cell);
    context_.document.paint(withMirror(region), look, name());
}

}  // namespace opaltint
