// The picture's geometry at a zoom. A zoomed device pixel X covers the back buffer's pixels from
// 100 X / zoom to 100 (X + 1) / zoom and shows the one under its centre, (X + 1/2) 100 / zoom.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/picture_geometry.h"

#include <algorithm>
#include <cmath>

#include "model/grid.h"

namespace opaltint {
namespace {

// Integer division rounding down or up, for any signs of the dividend and a positive divisor.
constexpr int floorDiv(long long value, long long divisor)
{
    // C++ division truncates toward zero, so a negative value is negated, rounded up and negated
    // back: -1 over 200 gives -((1 + 199) / 200) = -1, where plain division would give 0.
    return int(value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor));
}
constexpr int ceilDiv(long long value, long long divisor) { return -floorDiv(-value, divisor); }

// The 1e-9 absorbs floating-point error, so a product that lands a hair below 3 still floors to 3,
// and one a hair above 3 still rounds up to 3 in ceilOf.
int floorOf(qreal value) { return int(std::floor(value + 1e-9)); }
int ceilOf(qreal value) { return int(std::ceil(value - 1e-9)); }

}  // namespace

int zoomIn(int zoom)
{
    // The search is for a step strictly greater, so a zoom between steps moves to the next one:
    // 100 and 110 both give 150.
    const auto next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), zoom);
    return next == kZoomSteps.end() ? kMaxZoom : *next;
}

int zoomOut(int zoom)
{
    // This finds the first step not below zoom, and the one before it is strictly smaller: 100
    // gives 75, and 110 gives 100.
    const auto next = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), zoom);
    return next == kZoomSteps.begin() ? kMinZoom : *(next - 1);
}

// A ratio that is not positive becomes 1 and the zoom is clamped to the steps' range, so the
// methods below can divide by either without testing for zero.
PictureGeometry::PictureGeometry(QSize deviceCellSize, qreal devicePixelRatio, int zoom)
    : deviceCellSize_(deviceCellSize), devicePixelRatio_(devicePixelRatio > 0 ? devicePixelRatio : 1),
      zoom_(std::clamp(zoom, kMinZoom, kMaxZoom))
{}

QSize PictureGeometry::devicePictureSize() const
{
    return QSize(kColumns * deviceCellSize_.width() + 1, kRows * deviceCellSize_.height() + 1);
}

QSize PictureGeometry::zoomedDeviceSize() const
{
    const QSize picture = devicePictureSize();
    return QSize(zoomedLength(picture.width(), zoom_), zoomedLength(picture.height(), zoom_));
}

QSize PictureGeometry::logicalSize() const
{
    const QSize device = zoomedDeviceSize();
    return QSize(ceilOf(device.width() / devicePixelRatio_), ceilOf(device.height() / devicePixelRatio_));
}

// Numerator and denominator are doubled to keep the half pixel in integers. At zoom 50, pixel 0
// gives 100 / 100 = 1, so it shows source pixel 1.
int PictureGeometry::sourceAt(int zoomed) const { return floorDiv((2LL * zoomed + 1) * kActualSize, 2LL * zoom_); }

// The inverse of sourceAt, and it must use the same centre rule or hits and drawn cells would
// disagree. At zoom 50, source 2 gives 100 / 200 rounded up, so pixel 1.
int PictureGeometry::shownStart(int source) const
{
    // The centre of pixel X lies at or beyond `source` when (2 X + 1) 100 >= 2 source zoom.
    return std::max(0, ceilDiv(2LL * source * zoom_ - kActualSize, 2LL * kActualSize));
}

std::optional<QPoint> PictureGeometry::cellAt(QPointF point, QPoint scroll) const
{
    if (deviceCellSize_.isEmpty()) return std::nullopt;
    const int x = floorOf((point.x() + scroll.x()) * devicePixelRatio_);
    const int y = floorOf((point.y() + scroll.y()) * devicePixelRatio_);
    // Tested before the division by the cell size, which truncates toward zero and would put a
    // point just left of the picture in column 1.
    if (x < 0 || y < 0) return std::nullopt;
    return QPoint(sourceAt(x) / deviceCellSize_.width() + 1, sourceAt(y) / deviceCellSize_.height() + 1);
}

QRect PictureGeometry::shownCellRect(int column, int row) const
{
    const int w = deviceCellSize_.width();
    const int h = deviceCellSize_.height();
    // Each cell ends one pixel before the next one's start, so rounding leaves no gap. With w = 7
    // at zoom 50, column 1 takes pixels 0 to 2 and column 2 takes 3 to 6.
    return QRect(QPoint(shownStart(w * (column - 1)), shownStart(h * (row - 1))),
                 QPoint(shownStart(w * column) - 1, shownStart(h * row) - 1));
}

QRectF PictureGeometry::cellOutline(int column, int row, QPoint scroll) const
{
    const QRect shown = shownCellRect(column, row);
    const qreal r = devicePixelRatio_;
    return QRectF(shown.left() / r - scroll.x(), shown.top() / r - scroll.y(), shown.width() / r, shown.height() / r);
}

QRect PictureGeometry::zoomedDeviceRect(QRect deviceRect) const
{
    if (deviceRect.isEmpty()) return {};
    // Unlike shownStart, this counts pixels touched at all, so neighbours may overlap: at zoom
    // 150, source pixel 0 reaches 0 to 1 and source pixel 1 reaches 1 to 2.
    const auto first = [this](int source) { return floorDiv(1LL * source * zoom_, kActualSize); };
    const auto last = [this](int sourceEnd) { return ceilDiv(1LL * sourceEnd * zoom_, kActualSize) - 1; };
    return QRect(QPoint(first(deviceRect.left()), first(deviceRect.top())),
                 QPoint(last(deviceRect.right() + 1), last(deviceRect.bottom() + 1)));
}

QRect PictureGeometry::cellUpdateRect(int column, int row, QPoint scroll) const
{
    const int w = deviceCellSize_.width();
    const int h = deviceCellSize_.height();
    const QRect zoomed = zoomedDeviceRect(QRect(w * (column - 1), h * (row - 1), w, h));
    if (zoomed.isEmpty()) return {};
    const qreal r = devicePixelRatio_;
    // Edges round outward to whole widget points before the scroll is subtracted. At ratio 1.5,
    // device pixels 8 to 15 become points 5 to 10.
    return QRect(
        QPoint(floorOf(zoomed.left() / r) - scroll.x(), floorOf(zoomed.top() / r) - scroll.y()),
        QPoint(ceilOf((zoomed.right() + 1) / r) - 1 - scroll.x(), ceilOf((zoomed.bottom() + 1) / r) - 1 - scroll.y()));
}

QRect PictureGeometry::zoomedDeviceRectForWidget(QRect widgetRect, QPoint scroll) const
{
    if (widgetRect.isEmpty()) return {};
    const qreal r = devicePixelRatio_;
    // QRect's right and bottom are inclusive, hence the 1 added before scaling and taken off after
    // rounding up.
    const QRect device(
        QPoint(floorOf((widgetRect.left() + scroll.x()) * r), floorOf((widgetRect.top() + scroll.y()) * r)),
        QPoint(ceilOf((widgetRect.right() + 1 + scroll.x()) * r) - 1,
               ceilOf((widgetRect.bottom() + 1 + scroll.y()) * r) - 1));
    return device & QRect(QPoint(0, 0), zoomedDeviceSize());
}

QPointF PictureGeometry::widgetPoint(QPoint zoomedDevicePoint, QPoint scroll) const
{
    return QPointF(zoomedDevicePoint.x() / devicePixelRatio_ - scroll.x(),
                   zoomedDevicePoint.y() / devicePixelRatio_ - scroll.y());
}

int PictureGeometry::fitZoom(QSize room, int largest) const
{
    // Steps are tried from the largest down, so the first that fits in both directions is the
    // answer.
    for (auto step = kZoomSteps.rbegin(); step != kZoomSteps.rend(); ++step) {
        if (*step > largest) continue;
        const QSize size = atZoom(*step).logicalSize();
        if (size.width() <= room.width() && size.height() <= room.height()) return *step;
    }
    return kMinZoom;
}

QPoint PictureGeometry::scrollKeeping(QPointF widgetPoint, QPoint scroll, int newZoom) const
{
    // Clamped as the constructor clamps, so the offset matches the zoom that will really apply.
    // From 100 to 200 with the pointer at 50 and scroll 10, the picture point 60 moves to 120 and
    // the new scroll is 70.
    const qreal factor = qreal(std::clamp(newZoom, kMinZoom, kMaxZoom)) / zoom_;
    const QPointF picturePoint = (widgetPoint + QPointF(scroll)) * factor;
    const QPointF kept = picturePoint - widgetPoint;
    return kept.toPoint();
}

}  // namespace opaltint
