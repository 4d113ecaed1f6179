// The grid's lines, written straight into the pixels line by line while each line is still in the
// cache: through a painter, each vertical line was hundreds of one-pixel spans.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/grid_lines.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <vector>

#include "model/grid.h"

namespace opaltint {
namespace {

// The lines over the device pixels `area` of the zoomed picture, counted from the area's corner.
class GridRows {
public:
    GridRows(QRect area, const PictureGeometry& geometry, GridLines lines)
    {
        if (lines.spacing <= 0) return;
        const QRect cells = geometry.shownCellRect(1, 1) | geometry.shownCellRect(kColumns, kRows);
        const QRect drawn = area & cells;
        if (drawn.isEmpty()) return;
        for (int column = 1 + lines.spacing; column <= kColumns; column += lines.spacing) {
            const int x = geometry.shownCellRect(column, 1).left();
            if (x >= drawn.left() && x <= drawn.right()) across_.push_back(x - area.left());
        }
        down_.assign(std::size_t(area.height()), false);
        for (int row = 1 + lines.spacing; row <= kRows; row += lines.spacing) {
            const int y = geometry.shownCellRect(1, row).top();
            if (y >= drawn.top() && y <= drawn.bottom()) down_[std::size_t(y - area.top())] = true;
        }
        first_ = drawn.top() - area.top();
        last_ = drawn.bottom() - area.top();
        left_ = drawn.left() - area.left();
        right_ = drawn.right() - area.left();
    }

    bool isEmpty() const { return last_ < first_; }
    int first() const { return first_; }
    int last() const { return last_; }

    // Line y of the area, its pixels at `line`.
    void mark(QRgb* line, int y) const
    {
        if (y < first_ || y > last_) return;
        if (down_[std::size_t(y)]) {
            std::fill(line + left_, line + right_ + 1, GridLines::kColor);
            return;
        }
        for (const int x : across_) line[x] = GridLines::kColor;
    }

private:
    std::vector<int> across_;
    std::vector<bool> down_;
    int first_ = 0;
    int last_ = -1;
    int left_ = 0;
    int right_ = -1;
};

}  // namespace

void drawGridLines(QImage& part, QRect area, const PictureGeometry& geometry, GridLines lines)
{
    if (lines.spacing <= 0 || part.format() != QImage::Format_RGB32 || part.size() != area.size()) return;
    const GridRows rows(area, geometry, lines);
    uchar* const bits = part.bits();  // once: each scanLine() call would check for a copy to detach
    const qsizetype stride = part.bytesPerLine();
    for (int y = rows.first(); y <= rows.last(); ++y) rows.mark(reinterpret_cast<QRgb*>(bits + y * stride), y);
}

void paintGriddedPicture(QPainter& painter, const QImage& backBuffer, QRect area, const PictureGeometry& geometry,
                         QPoint scroll, GridLines lines)
{
    // Kept from paint to paint: a new image of the window's size each time cost as much as the lines.
    static thread_local QImage scratch;
    if (scratch.width() < area.width() || scratch.height() < area.height())
        scratch = QImage(area.size().expandedTo(scratch.size()), QImage::Format_RGB32);
    if (scratch.isNull()) return;
    scratch.setDevicePixelRatio(geometry.devicePixelRatio());
    const GridRows rows(area, geometry, lines);
    uchar* const bits = scratch.bits();
    const qsizetype stride = scratch.bytesPerLine();
    const uchar* const from = backBuffer.constBits() + area.left() * qsizetype(sizeof(QRgb));
    const qsizetype fromStride = backBuffer.bytesPerLine();
    const std::size_t lineBytes = std::size_t(area.width()) * sizeof(QRgb);
    // Each line copied and its lines written over it at once, while it is in the cache.
    for (int y = 0; y < area.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
        std::memcpy(line, from + (area.top() + y) * fromStride, lineBytes);
        rows.mark(line, y);
    }
    painter.drawImage(geometry.widgetPoint(area.topLeft(), scroll), scratch, QRectF(QPointF(0, 0), area.size()));
}

}  // namespace opaltint
