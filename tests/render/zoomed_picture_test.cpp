// The zoomed back buffer against a plain weighted average of the source pixels each pixel covers.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <random>
#include <span>

#include "model/grid.h"

#include "render/picture_geometry.h"
#include "render/zoomed_picture.h"

using namespace opaltint;

namespace {

// The standard fixes the output of mt19937, so a seed gives the same picture on every run and a
// failure can be repeated. Alpha is set to 255 in each pixel, leaving only the colours random.
QImage randomImage(QSize size, unsigned seed)
{
    std::mt19937 random(seed);
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, 0xFF000000 | (random() & 0xFFFFFF));
    return image;
}

// Zoomed pixel (x, y) covers [x, x + 1) * 100 / zoom across and down: each source pixel counts by
// the area it shares with it; the average is rounded half up.
QRgb plainAverage(const QImage& source, int zoom, int x, int y)
{
    // Lengths are scaled by the zoom to stay whole numbers: a zoomed pixel is 100 units long and a
    // source pixel is zoom units. At 67 %, zoomed pixel 1 spans 100 to 200; source pixel 1 spans
    // 67 to 134 and shares 34, source pixel 2 spans 134 to 201 and shares 66. Pixels that do not
    // meet give 0.
    const auto overlap = [zoom](int zoomed, int s) {
        return std::max(
            0LL, std::min(100LL * zoomed + 100, 1LL * (s + 1) * zoom) - std::max(100LL * zoomed, 1LL * s * zoom));
    };
    long long sums[3] = {};
    long long total = 0;
    for (int t = 0; t < source.height(); ++t) {
        const long long wy = overlap(y, t);
        if (wy == 0) continue;
        for (int s = 0; s < source.width(); ++s) {
            const long long w = wy * overlap(x, s);
            if (w == 0) continue;
            const QRgb p = source.pixel(s, t);
            sums[0] += w * qRed(p);
            sums[1] += w * qGreen(p);
            sums[2] += w * qBlue(p);
            // The weights add up to 100 * 100 for a zoomed pixel fully over the source, but to
            // less where it hangs over the right or bottom edge. Dividing by the real total keeps
            // such pixels from darkening. A pixel wholly outside would divide by zero, so callers
            // stay within the picture.
            total += w;
        }
    }
    // Adding half the total before the integer division rounds half up: an average of 127.5 at
    // total 10000 is (1275000 + 5000) / 10000 = 128.
    return qRgb(int((sums[0] + total / 2) / total), int((sums[1] + total / 2) / total),
                int((sums[2] + total / 2) / total));
}

}  // namespace

TEST(ZoomedPicture, EveryPixelIsTheAverageOfTheSourcePixelsItCovers)
{
    // The sizes stay small because the plain average scans the source again for every zoomed
    // pixel. The last one is a single row, where nothing lies above or below to average with.
    const QSize sizes[] = {{37, 23}, {40, 30}, {9, 1}};
    for (const QSize size : sizes) {
        const QImage source = randomImage(size, unsigned(size.width()));
        for (const int zoom : kZoomSteps) {
            const QRect whole(0, 0, zoomedLength(size.width(), zoom), zoomedLength(size.height(), zoom));
            const QImage zoomed = zoomedPicture(source, zoom, whole);
            // The size is settled first, since the loops below read pixels up to the expected
            // width and height.
            ASSERT_EQ(zoomed.size(), whole.size());
            for (int y = 0; y < whole.height(); ++y)
                for (int x = 0; x < whole.width(); ++x)
                    ASSERT_EQ(zoomed.pixel(x, y), plainAverage(source, zoom, x, y))
                        << "zoom " << zoom << " size " << size.width() << " at " << x << ", " << y;
        }
    }
}

TEST(ZoomedPicture, WholeNumberZoomsRepeatEachPixel)
{
    const QImage source = randomImage({21, 13}, 5);
    for (const int factor : {1, 2, 3, 4, 6, 8}) {
        const QImage zoomed = zoomedPicture(source, 100 * factor, QRect(0, 0, 21 * factor, 13 * factor));
        // Integer division finds the source pixel: at factor 3, x 6, 7 and 8 all show source
        // column 2.
        for (int y = 0; y < zoomed.height(); ++y)
            for (int x = 0; x < zoomed.width(); ++x)
                ASSERT_EQ(zoomed.pixel(x, y), source.pixel(x / factor, y / factor)) << factor;
    }
}

// A paint may ask for only a piece of the picture, so averages must depend on a pixel's place in
// the whole and not on where the piece begins; otherwise seams would show.
TEST(ZoomedPicture, APartIsTheSameAsThatPartOfTheWhole)
{
    const QImage source = randomImage({81, 45}, 9);
    std::mt19937 random(3);
    for (const int zoom : kZoomSteps) {
        const QRect whole(0, 0, zoomedLength(81, zoom), zoomedLength(45, zoom));
        const QImage all = zoomedPicture(source, zoom, whole);
        for (int i = 0; i < 20; ++i) {
            const int left = int(random() % unsigned(whole.width()));
            const int top = int(random() % unsigned(whole.height()));
            // The 1 keeps the part from being empty and the remainder keeps it inside the whole:
            // when left is the last column, the remainder by 1 is 0 and the width is 1.
            const QRect part(left, top, 1 + int(random() % unsigned(whole.width() - left)),
                             1 + int(random() % unsigned(whole.height() - top)));
            ASSERT_EQ(zoomedPicture(source, zoom, part), all.copy(part)) << zoom;
        }
    }
}

TEST(ZoomedPicture, ShowsBlackBeyondTheSourceAndKeepsItsRatio)
{
    QImage source = randomImage({10, 10}, 2);
    source.setDevicePixelRatio(2);
    // The source is 20 by 20 pixels at 200 %, so this area has only its first 5 columns and rows
    // on it. Pixel 0 is zoomed pixel 15, from source pixel 7; pixel 4 is 19, from 9; pixel 5 is
    // 20, the first beyond. The ratio does not enter into these positions.
    const QImage zoomed = zoomedPicture(source, 200, QRect(15, 15, 10, 10));
    EXPECT_EQ(zoomed.devicePixelRatio(), 2);
    EXPECT_EQ(zoomed.pixel(0, 0), source.pixel(7, 7));
    EXPECT_EQ(zoomed.pixel(4, 4), source.pixel(9, 9));
    EXPECT_EQ(zoomed.pixel(5, 0), qRgb(0, 0, 0));
    EXPECT_EQ(zoomed.pixel(9, 9), qRgb(0, 0, 0));
}

// A paint at any ratio and scroll offset puts the zoomed pixels on the widget's device pixels.
TEST(ZoomedPicture, PaintsDevicePixelForDevicePixel)
{
    for (const qreal ratio : {1.0, 2.0}) {
        const PictureGeometry actual(QSize(4, 5), ratio);
        const QImage source = randomImage(actual.devicePictureSize(), 4);
        for (const int zoom : {50, 67, 100, 200}) {
            const PictureGeometry geometry = actual.atZoom(zoom);
            const QPoint scroll(6, 9);
            const QRect exposed(3, 2, 50, 40);
            QImage widget(QSize(70, 60) * int(ratio), QImage::Format_RGB32);
            widget.setDevicePixelRatio(ratio);
            widget.fill(Qt::white);
            {
                // The block ends the painter, so drawing is finished before the widget's pixels
                // are read.
                QPainter painter(&widget);
                paintZoomedPicture(painter, source, geometry, exposed, scroll);
            }
            const QRect area = geometry.zoomedDeviceRectForWidget(exposed, scroll);
            const QImage expected = zoomedPicture(source, zoom, area);
            // Picture pixels become widget points, lose the scroll offset and become device pixels
            // again: at ratio 2 an area starting at (18, 22) gives (9 - 6, 11 - 9) = (3, 2)
            // points, so pixel (6, 4).
            const QPoint at = ((area.topLeft() / ratio) - scroll) * ratio;
            EXPECT_EQ(widget.copy(QRect(at, area.size())), expected) << ratio << " " << zoom;
            // The pixel diagonally outside the exposed corner must still be the white fill, which
            // shows that the paint did not spill over.
            EXPECT_EQ(widget.pixel(at - QPoint(1, 1)), qRgb(255, 255, 255));
        }
    }
}

// The grid's lines go along the left and top edges of every so many cells, one device pixel wide,
// and nowhere else; a paint made of several exposed pieces shows the same as one of the whole.
TEST(ZoomedPicture, TheGridLiesAlongTheCellEdgesInWhateverPiecesItIsPainted)
{
    const auto paint = [](const QImage& source, const PictureGeometry& geometry, std::span<const QRect> exposed,
                          GridLines grid) {
        QImage widget(geometry.zoomedDeviceSize(), QImage::Format_RGB32);
        widget.setDevicePixelRatio(geometry.devicePixelRatio());
        // White makes a gap visible: a strip that no exposed piece covers would stay white and
        // differ from the expected picture.
        widget.fill(Qt::white);
        QPainter painter(&widget);
        for (const QRect& rect : exposed) paintZoomedPicture(painter, source, geometry, rect, {}, grid);
        return widget;
    };
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        const PictureGeometry actual(QSize(4, 5), ratio);
        const QImage source = randomImage(actual.devicePictureSize(), 5);
        for (const int zoom : {50, 67, 100, 200}) {
            const PictureGeometry geometry = actual.atZoom(zoom);
            const QSize size = geometry.logicalSize();
            const QRect whole[] = {QRect(QPoint(0, 0), size)};
            // The cuts need not fall on cell edges. At ratio 1 and 100 % the picture is 321 by
            // 201, cut at x 108, the left edge of column 28, and at y 99, inside a row. The three
            // pieces together cover the whole once.
            const int x = size.width() / 3 + 1;
            const int y = size.height() / 2 - 1;
            const QRect pieces[] = {QRect(0, 0, x, y), QRect(x, 0, size.width() - x, y),
                                    QRect(0, y, size.width(), size.height() - y)};
            for (const int spacing : {1, 5}) {
                SCOPED_TRACE(testing::Message() << ratio << " " << zoom << " " << spacing);
                // The expected picture is a paint without a grid, with the lines then set pixel by
                // pixel at the edges that shownCellRect gives.
                QImage expected = paint(source, geometry, whole, {});
                const QRect first = geometry.shownCellRect(1, 1);
                const QRect last = geometry.shownCellRect(kColumns, kRows);
                // Starting at 1 + spacing leaves the picture's own left edge without a line:
                // spacing 5 draws at columns 6, 11 and so on up to 76. Lines run from the first
                // cell to the last, so the border beyond the last cell is not crossed.
                for (int column = 1 + spacing; column <= kColumns; column += spacing)
                    for (int down = first.top(); down <= last.bottom(); ++down)
                        expected.setPixel(geometry.shownCellRect(column, 1).left(), down, GridLines::kColor);
                for (int row = 1 + spacing; row <= kRows; row += spacing)
                    for (int across = first.left(); across <= last.right(); ++across)
                        expected.setPixel(across, geometry.shownCellRect(1, row).top(), GridLines::kColor);
                EXPECT_EQ(paint(source, geometry, whole, {spacing}), expected);
                // A line that meets a cut must be neither lost, doubled nor shifted by the piece
                // it falls in. At ratio 1.5 a cut at a whole point can fall in the middle of a
                // device pixel.
                EXPECT_EQ(paint(source, geometry, pieces, {spacing}), expected);
            }
        }
    }
}
