// The tool interface and what its tools share.
#include "tools/tool.h"

#include <QPainter>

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
    std::size_t first = 0;
    while (first < cells.size()) {
        // A run: neighbours in one row, walked left or right.
        std::size_t last = first;
        const int step = first + 1 < cells.size() ? cells[first + 1].column - cells[first].column : 0;
        if (step == 1 || step == -1) {
            while (last + 1 < cells.size() && cells[last + 1].row == cells[first].row &&
                   cells[last + 1].column - cells[last].column == step)
                ++last;
        }
        const int left = std::min(cells[first].column, cells[last].column);
        const int right = std::max(cells[first].column, cells[last].column);
        emit overlayChanged(QRect(QPoint(left, cells[first].row), QPoint(right, cells[first].row)));
        first = last + 1;
    }
}

std::vector<CellPosition> Tool::withMirror(std::span<const CellPosition> cells) const
{
    return context_.mirror ? withMirrorImages(cells) : clippedToGrid(cells);
}

}  // namespace opaltint
