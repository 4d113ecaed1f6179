// The tool interface and what its tools share.
#include "tools/tool.h"

#include <QPainter>
#include <algorithm>

#include "model/geometry.h"

namespace opaltint {

void drawCellOutline(QPainter& painter, QRect cell)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(cell.adjusted(1, 1, -2, -2));
    painter.restore();
}

void Tool::overlayChangedAt(std::span<const CellPosition> cells)
{
    if (cells.empty()) return;
    // Sorted by row and then column, neighbours in a row joined: the banded rectangles a region is
    // made of, so the canvas repaints just these cells with one update however many there are.
    std::vector<CellPosition> sorted(cells.begin(), cells.end());
    std::sort(sorted.begin(), sorted.end(),
              [](CellPosition a, CellPosition b) { return a.row != b.row ? a.row < b.row : a.column < b.column; });
    std::vector<QRect> runs;
    for (const CellPosition& cell : sorted) {
        if (!runs.empty() && runs.back().top() == cell.row && runs.back().right() + 1 >= cell.column)
            runs.back().setRight(std::max(runs.back().right(), cell.column));
        else
            runs.push_back(QRect(cell.column, cell.row, 1, 1));
    }
    QRegion region;
    region.setRects(runs.data(), int(runs.size()));
    emit overlayChanged(region);
}

std::vector<CellPosition> Tool::withMirror(std::span<const CellPosition> cells) const
{
    return context_.mirror ? withMirrorImages(cells) : clippedToGrid(cells);
}

}  // namespace opaltint
