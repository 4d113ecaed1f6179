// The Fill tool.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/fill_tool.h"

#include "document/document.h"
#include "document/shared_brush.h"
#include "model/geometry.h"

namespace opaltint {

void FillTool::press(CellPosition cell, Qt::MouseButton)
{
    if (!Grid::contains(cell.column, cell.row)) return;
    const Cell look = context_.brush.get().cell();
    const ToolOptions& options = context_.options;
    // A fill of whole cells onto a cell that holds the brush already changes nothing, its mirror
    // image neither.
    reportPaintedCell(cell);
    const Grid& grid = context_.document.grid();
    if (options.fillMatch == FillMatch::WholeCell && grid.at(cell.column, cell.row) == look) return;
    const std::vector<CellPosition> region = floodFill(grid, cell, options.fillMatch);
    reportLeftAlone(context_.document.paint(paintsFor(region, look), options.channels, name()));
}

}  // namespace opaltint
