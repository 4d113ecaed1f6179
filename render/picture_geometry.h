// Where the picture's cells lie at a zoom and device pixel ratio: zoom steps, and the mapping
// between widget points, device pixels of the zoomed picture and cells.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <array>
#include <optional>

namespace opaltint {

// A zoom is a percentage of the back buffer's size: at 100 each device pixel of the back buffer
// is one device pixel on screen. Whole multiples of 100 repeat pixels (nearest neighbour); every
// other zoom averages the pixels it covers (smooth).
inline constexpr int kActualSize = 100;
inline constexpr std::array<int, 12> kZoomSteps{25, 33, 50, 67, 75, 100, 150, 200, 300, 400, 600, 800};
inline constexpr int kMinZoom = kZoomSteps.front();
inline constexpr int kMaxZoom = kZoomSteps.back();

// The next step above zoom, or kMaxZoom; the next step below, or kMinZoom.
int zoomIn(int zoom);
int zoomOut(int zoom);

constexpr bool zoomsSmoothly(int zoom) { return zoom % kActualSize != 0; }

// A length of device pixels at a zoom: every pixel that any part of the length reaches.
constexpr int zoomedLength(int length, int zoom) { return (length * zoom + kActualSize - 1) / kActualSize; }

// The picture as shown: a grid of 80 x 40 cells of a device cell size plus the border line, at a
// zoom, on a screen of a device pixel ratio. Widget points are logical pixels; a scroll offset is
// the widget point of the picture that shows at the widget's (0, 0). A device pixel of the zoomed
// picture shows the cell under its centre, so a point always hits the cell shown under it.
class PictureGeometry {
public:
    PictureGeometry(QSize deviceCellSize, qreal devicePixelRatio = 1, int zoom = kActualSize);

    QSize deviceCellSize() const { return deviceCellSize_; }
    qreal devicePixelRatio() const { return devicePixelRatio_; }
    int zoom() const { return zoom_; }
    PictureGeometry atZoom(int zoom) const { return {deviceCellSize_, devicePixelRatio_, zoom}; }

    // The picture in the back buffer's device pixels: 80 w + 1 by 40 h + 1.
    QSize devicePictureSize() const;
    // The picture at the zoom, in device pixels, and in widget points rounded up: a widget's size.
    QSize zoomedDeviceSize() const;
    QSize logicalSize() const;

    // The cell (column, row from 1) shown under a widget point; may lie beyond the grid (the caller
    // tests it with Grid::contains); none left of or above the picture.
    std::optional<QPoint> cellAt(QPointF point, QPoint scroll = {}) const;

    // The device pixels of the zoomed picture that show the cell. The cells' rectangles tile the
    // grid without gaps or overlaps at every zoom.
    QRect shownCellRect(int column, int row) const;
    // The same in widget points, for an outline around the cell as shown.
    QRectF cellOutline(int column, int row, QPoint scroll = {}) const;

    // The device pixels of the zoomed picture that a rectangle of the back buffer reaches.
    QRect zoomedDeviceRect(QRect deviceRect) const;

    // The widget points whose pixels change when a cell changes: what to update. At a smooth zoom
    // this reaches the pixels the cell shares with its neighbours.
    QRect cellUpdateRect(int column, int row, QPoint scroll = {}) const;
    // The device pixels of the zoomed picture that cover a rectangle of widget points, within the
    // picture: what a paint of that rectangle needs.
    QRect zoomedDeviceRectForWidget(QRect widgetRect, QPoint scroll = {}) const;
    // The widget point at which a device pixel of the zoomed picture shows.
    QPointF widgetPoint(QPoint zoomedDevicePoint, QPoint scroll = {}) const;

    // The largest step up to `largest` at which the whole picture fits in `room` widget points;
    // kMinZoom where none does.
    int fitZoom(QSize room, int largest = kMaxZoom) const;

    // The scroll offset that keeps the picture's point under `widgetPoint` there when the zoom
    // changes from this geometry's to `newZoom` (zooming around the pointer). It may lie beyond
    // what the scroll bars allow; they bound it.
    QPoint scrollKeeping(QPointF widgetPoint, QPoint scroll, int newZoom) const;

private:
    int shownStart(int source) const;  // the first zoomed pixel showing source pixel `source` or beyond
    int sourceAt(int zoomed) const;  // the source pixel under a zoomed pixel's centre

    QSize deviceCellSize_;
    qreal devicePixelRatio_;
    int zoom_;
};

}  // namespace opaltint
