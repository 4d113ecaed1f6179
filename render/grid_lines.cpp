// The grid's lines, written straight into the pixels line by line while each line is still in the
// cache: through a painter, each vertical line was hundreds of one-pixel spans.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/grid_lines.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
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

// The image the painter writes into at once, when the lines can go straight into it as the kept copy
// would have shown them: a raster image, opaque drawing, no turn or zoom beyond the device pixel ratio.
QImage* directTarget(QPainter& painter, qreal devicePixelRatio)
{
    QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster || engine->paintDevice() == nullptr ||
        engine->paintDevice()->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(engine->paintDevice());
    const QImage::Format format = image->format();
    if (!image->isDetached() ||
        (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
         format != QImage::Format_ARGB32_Premultiplied))
        return nullptr;
    if (painter.opacity() != 1 ||
        (painter.compositionMode() != QPainter::CompositionMode_SourceOver &&
         painter.compositionMode() != QPainter::CompositionMode_Source))
        return nullptr;
    const QTransform& transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxScale || transform.m11() != devicePixelRatio ||
        transform.m22() != devicePixelRatio)
        return nullptr;
    return image;
}

// Where the painter would put the area's pixels in `image`, or nothing when its clip is its own
// (not only the region being painted) or the corner falls between device pixels.
std::optional<QPoint> deviceCorner(QPainter& painter, QPointF to)
{
    if (painter.hasClipping()) return std::nullopt;
    const QPointF corner = painter.deviceTransform().map(to);
    const QPoint rounded(int(std::lround(corner.x())), int(std::lround(corner.y())));
    if (QPointF(rounded) != corner) return std::nullopt;
    return rounded;
}

// The lines written straight into the image's pixels that hold the area from `corner` on, only
// within the region the painter keeps to.
void drawGridLinesInPlace(QImage& image, QRegion systemClip, QRect area, QPoint corner, const PictureGeometry& geometry,
                          GridLines lines)
{
    QRegion shown = area.translated(corner - area.topLeft()) & image.rect();
    if (!systemClip.isEmpty()) shown &= systemClip;
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const QRect& pixels : shown) {
        const GridRows rows(pixels.translated(area.topLeft() - corner), geometry, lines);
        for (int y = rows.first(); y <= rows.last(); ++y)
            rows.mark(reinterpret_cast<QRgb*>(bits + (pixels.top() + y) * stride) + pixels.left(), y);
    }
}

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
    // Where the painter writes into an image, the picture drawn as without the grid and the lines
    // over it there: no copy of the area first.
    const QPointF to = geometry.widgetPoint(area.topLeft(), scroll);
    if (QImage* image = directTarget(painter, geometry.devicePixelRatio())) {
        if (const std::optional<QPoint> corner = deviceCorner(painter, to)) {
            painter.drawImage(to, backBuffer, QRectF(area));
            drawGridLinesInPlace(*image, painter.paintEngine()->systemClip(), area, *corner, geometry, lines);
            return;
        }
    }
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
