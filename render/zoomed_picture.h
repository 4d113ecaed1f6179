// The back buffer shown at a zoom: pixels repeated at whole multiples of 100 %, averaged below.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include "render/grid_lines.h"
#include "render/picture_geometry.h"

class QPainter;

namespace opaltint {

// The part `area` (device pixels of the zoomed picture, see PictureGeometry) of `source` at
// `zoom`. At whole multiples of 100 % each pixel shows its source pixel repeated (nearest
// neighbour); at any other zoom it is the average of the source pixels it covers, weighted by how
// much of each it covers (smooth). Any part of the area is the same whatever area it is made in.
// The result carries the source's device pixel ratio; pixels beyond the zoomed source are black.
QImage zoomedPicture(const QImage& source, int zoom, QRect area);

// Paints what the widget rectangle `exposed` shows of the back buffer at the geometry's zoom,
// device pixel for device pixel; the painter paints on a widget of the geometry's device pixel
// ratio. Parts of `exposed` beyond the picture are left alone. The grid's lines show over the
// picture as shown, at every zoom one device pixel wide.
void paintZoomedPicture(QPainter& painter, const QImage& backBuffer, const PictureGeometry& geometry, QRect exposed,
                        QPoint scroll = {}, GridLines grid = {});

}  // namespace opaltint
