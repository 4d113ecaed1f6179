// Lines along the cells' edges, composed into a part of the picture as shown: over the picture,
// never into the back buffer.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include "render/picture_geometry.h"

class QPainter;

namespace opaltint {

// Along the left edge of every `spacing`-th column and the top edge of every `spacing`-th row,
// from the second stretch on: the picture's own border closes the last one. Spacing 0 is no grid.
struct GridLines {
    // A grey that shows on black and on white.
    static constexpr QRgb kColor = 0xFF808080;
    int spacing = 0;
};

// Draws the lines into `part`, which holds the device pixels `area` of the zoomed picture at the
// geometry (as zoomedPicture makes it), one device pixel wide. Pixels of no line are left alone.
void drawGridLines(QImage& part, QRect area, const PictureGeometry& geometry, GridLines lines);

// Paints the device pixels `area` of a back buffer shown at 100 % at the geometry's device pixel
// ratio, as paintZoomedPicture places them, with the lines over them; the back buffer is left as it is.
// Into a painter's own image the lines go straight, else through a kept copy of the area.
void paintGriddedPicture(QPainter& painter, const QImage& backBuffer, QRect area, const PictureGeometry& geometry,
                         QPoint scroll, GridLines lines);

}  // namespace opaltint
