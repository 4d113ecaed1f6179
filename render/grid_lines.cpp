// The grid's lines, written straight into the pixels line by line while the part is still in the
// cache: through a painter, each vertical line was hundreds of one-pixel spans.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/grid_lines.h"

#include <algorithm>
#include <vector>

#include "model/grid.h"

namespace opaltint {

void drawGridLines(QImage& part, QRect area, const PictureGeometry& geometry, GridLines lines)
{
    if (lines.spacing <= 0 || part.format() != QImage::Format_RGB32 || part.size() != area.size()) return;
    const QRect cells = geometry.shownCellRect(1, 1) | geometry.shownCellRect(kColumns, kRows);
    const QRect drawn = area & cells;
    if (drawn.isEmpty()) return;
    // The lines' columns and rows inside the part, counted from its corner.
    std::vector<int> across;
    for (int column = 1 + lines.spacing; column <= kColumns; column += lines.spacing) {
        const int x = geometry.shownCellRect(column, 1).left();
        if (x >= drawn.left() && x <= drawn.right()) across.push_back(x - area.left());
    }
    std::vector<bool> down(std::size_t(area.height()), false);
    for (int row = 1 + lines.spacing; row <= kRows; row += lines.spacing) {
        const int y = geometry.shownCellRect(1, row).top();
        if (y >= drawn.top() && y <= drawn.bottom()) down[std::size_t(y - area.top())] = true;
    }
    const int left = drawn.left() - area.left();
    const int right = drawn.right() - area.left();
    uchar* const bits = part.bits();  // once: each scanLine() call would check for a copy to detach
    const qsizetype stride = part.bytesPerLine();
    for (int y = drawn.top() - area.top(); y <= drawn.bottom() - area.top(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
        if (down[std::size_t(y)]) {
            std::fill(line + left, line + right + 1, GridLines::kColor);
            continue;
        }
        for (const int x : across) line[x] = GridLines::kColor;
    }
}

}  // namespace opaltint
