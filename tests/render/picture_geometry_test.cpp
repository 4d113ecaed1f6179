// Zoom steps and the mapping between widget points and cells, checked against zoomed pictures.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <ostream>
#include <vector>

#include "model/grid.h"
#include "render/picture_geometry.h"
#include "render/zoomed_picture.h"

using namespace opaltint;

// GoogleTest finds a PrintTo through argument-dependent lookup, and QPoint is a global type, so
// this overload has to stay outside the unnamed namespace below. With it a failed comparison of
// cells or corners shows coordinates such as (81, 41).
inline void PrintTo(const QPoint& point, std::ostream* os) { *os << "(" << point.x() << ", " << point.y() << ")"; }

namespace {

struct Screen {
    QSize cell;  // device pixels
    qreal ratio;
};
// Even and odd cell sizes at ratios 1 and 2. Odd sizes matter because their scaled edges fall
// inside pixels: at 50 % a cell 11 wide covers 5.5 device pixels, and at ratio 2 a cell 7 wide is
// 3.5 widget points.
const Screen kScreens[] = {{{8, 18}, 1}, {{16, 34}, 2}, {{11, 15}, 1}, {{7, 13}, 2}};
const QPoint kScrolls[] = {{0, 0}, {13, 7}};

// A back buffer whose every pixel tells the cell it lies in along one axis: red is 255 in odd
// cells, green three times the cell's number. The border line counts as column 81 or row 41.
QImage cellCodedPicture(const PictureGeometry& geometry, bool columns)
{
    QImage image(geometry.devicePictureSize(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Integer division numbers the cells from 1: with cells 8 wide, x 0 to 7 gives 1 and x
            // 640 gives 81. Three times 81 is 243, so the green value still fits a byte.
            const int cell =
                columns ? x / geometry.deviceCellSize().width() + 1 : y / geometry.deviceCellSize().height() + 1;
            image.setPixel(x, y, qRgb(cell % 2 ? 255 : 0, 3 * cell, 0));
        }
    }
    return image;
}

// The parts of the zoomed picture a test looks at: its top-left corner and its bottom-right one.
std::vector<QRect> sampleAreas(const PictureGeometry& geometry)
{
    const QRect picture(QPoint(0, 0), geometry.zoomedDeviceSize());
    const QSize size(240, 160);
    // QRect::bottomRight() is the last pixel inside, hence the minus 1 that makes the second area
    // end exactly there. The intersection matters at small zooms: in a picture 161 wide the left
    // edge would be 160 - 239 = -79, outside the picture.
    return {QRect(picture.topLeft(), size) & picture,
            QRect(picture.bottomRight() - QPoint(size.width() - 1, size.height() - 1), size) & picture};
}

}  // namespace

TEST(Zoom, StepsFromAQuarterToEightTimes)
{
    // At the ends a further step changes nothing: 25 stays 25 and 800 stays 800. The last cases
    // start off the steps: 175 goes to the step on either side, 200 or 150, while 10 and 1000 come
    // back to 25 and 800 in both directions.
    const struct {
        int from;
        int in;
        int out;
    } kCases[] = {
        {25, 33, 25},    {33, 50, 25},    {75, 100, 67},   {100, 150, 75}, {150, 200, 100},  {200, 300, 150},
        {600, 800, 400}, {800, 800, 600}, {175, 200, 150}, {10, 25, 25},   {1000, 800, 800},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(zoomIn(c.from), c.in) << c.from;
        EXPECT_EQ(zoomOut(c.from), c.out) << c.from;
    }
    // A step down, and 150 %, which repeats no whole number of times.
    for (int zoom : kZoomSteps) EXPECT_EQ(zoomsSmoothly(zoom), zoom < 100 || zoom == 150) << zoom;
}

TEST(PictureGeometry, SizesThePictureAtAZoomInDevicePixelsAndWidgetPoints)
{
    // The sizes are 80 by 40 cells plus one border pixel: 80 * 8 + 1 = 641. Zooming rounds up, so
    // a partly covered last pixel counts: 641 at 33 % is 211.53, so 212. Dividing by the ratio
    // rounds up again: 1281 / 2 is 640.5, so 641 points.
    const struct {
        Screen screen;
        int zoom;
        QSize device;
        QSize logical;
    } kCases[] = {
        {{{8, 18}, 1}, 100, {641, 721}, {641, 721}},    {{{8, 18}, 1}, 200, {1282, 1442}, {1282, 1442}},
        {{{8, 18}, 1}, 50, {321, 361}, {321, 361}},     {{{8, 18}, 1}, 33, {212, 238}, {212, 238}},
        {{{16, 34}, 2}, 100, {1281, 1361}, {641, 681}}, {{{16, 34}, 2}, 50, {641, 681}, {321, 341}},
        {{{8, 18}, 1}, 5, {161, 181}, {161, 181}},  // below the smallest step: 25 %
    };
    for (const auto& c : kCases) {
        const PictureGeometry geometry(c.screen.cell, c.screen.ratio, c.zoom);
        EXPECT_EQ(geometry.zoomedDeviceSize(), c.device) << c.zoom;
        EXPECT_EQ(geometry.logicalSize(), c.logical) << c.zoom;
    }
}

TEST(PictureGeometry, FitsThePictureWithTheLargestStepThatShowsItWhole)
{
    // A room 641 wide takes 100 %, and one point less drops to 75 %. Both directions must fit, so
    // 1366 by 700 is held back by the height of 721. The largest argument caps the zoom however
    // big the room is, and a room too small for any step still gets 25.
    const struct {
        Screen screen;
        QSize room;
        int largest;
        int zoom;
    } kCases[] = {
        {{{8, 18}, 1}, {641, 721}, kMaxZoom, 100}, {{{8, 18}, 1}, {640, 721}, kMaxZoom, 75},
        {{{8, 18}, 1}, {1366, 700}, kMaxZoom, 75}, {{{8, 18}, 1}, {1282, 1442}, kMaxZoom, 200},
        {{{8, 18}, 1}, {5000, 5000}, 100, 100},    {{{8, 18}, 1}, {100, 100}, kMaxZoom, 25},
        {{{8, 18}, 1}, {330, 400}, kMaxZoom, 50},  {{{16, 34}, 2}, {641, 681}, kMaxZoom, 100},
        {{{16, 34}, 2}, {641, 680}, kMaxZoom, 75},
    };
    for (const auto& c : kCases) {
        const PictureGeometry geometry(c.screen.cell, c.screen.ratio);
        EXPECT_EQ(geometry.fitZoom(c.room, c.largest), c.zoom) << c.room.width() << " x " << c.room.height();
    }
}

// At every zoom, ratio and scroll offset, the cell a point maps to is the cell its pixel shows:
// exactly where pixels repeat, and as the larger share of a pixel that averages two cells.
TEST(PictureGeometry, APointHitsTheCellShownUnderIt)
{
    for (const Screen& screen : kScreens) {
        for (const bool columns : {true, false}) {
            const QImage coded = cellCodedPicture(PictureGeometry(screen.cell, screen.ratio), columns);
            for (const int zoom : kZoomSteps) {
                const PictureGeometry geometry(screen.cell, screen.ratio, zoom);
                for (const QRect& area : sampleAreas(geometry)) {
                    // Only the area is zoomed, so pixel (x, y) of the whole zoomed picture is
                    // found in this image at (x - area.left(), y - area.top()).
                    const QImage shown = zoomedPicture(coded, zoom, area);
                    for (const QPoint scroll : kScrolls) {
                        int checked = 0;
                        for (int y = area.top(); y <= area.bottom(); ++y) {
                            for (int x = area.left(); x <= area.right(); ++x) {
                                // A point inside device pixel (x, y), in widget points.
                                const QPointF point =
                                    geometry.widgetPoint({x, y}, scroll) + QPointF(0.3, 0.6) / screen.ratio;
                                const auto cell = geometry.cellAt(point, scroll);
                                ASSERT_TRUE(cell);
                                const int hit = columns ? cell->x() : cell->y();
                                if (hit > (columns ? kColumns : kRows)) continue;  // the border, not a cell
                                const QRgb pixel = shown.pixel(x - area.left(), y - area.top());
                                // Red blends 255 and 0 by area, so equal shares give 127.5, which
                                // may come out as 127 or 128. Neither cell has the larger share
                                // there, so the hit is not judged.
                                if (qRed(pixel) == 127 || qRed(pixel) == 128) continue;  // an even share
                                const bool odd = qRed(pixel) > 128;
                                ASSERT_EQ(hit % 2 == 1, odd)
                                    << "zoom " << zoom << " at " << x << ", " << y << " hit " << hit << " pixel "
                                    << std::hex << pixel << std::dec << " cell " << screen.cell.width() << " ratio "
                                    << screen.ratio << " columns " << columns;
                                // Parity alone would accept a hit two cells away. Green tells them
                                // apart: a pixel of cell 7 has green 21, and 21 / 3 = 7 is 2 away
                                // from a hit of 5, while a blend of the hit with its neighbour
                                // stays within 1.
                                ASSERT_LT(std::abs(hit - qGreen(pixel) / 3.0), 1.0) << "zoom " << zoom;
                                ++checked;
                            }
                        }
                        // The skips above could otherwise leave the test with nothing to compare
                        // and still passing.
                        EXPECT_GT(checked, area.width() * area.height() / 2);
                    }
                }
            }
        }
    }
}

TEST(PictureGeometry, ShownCellsTileTheGridAndMapBackToTheirCell)
{
    for (const Screen& screen : kScreens) {
        for (const int zoom : kZoomSteps) {
            const PictureGeometry geometry(screen.cell, screen.ratio, zoom);
            // The loop stops one column short because each pass also looks at the next column.
            // QRect::right() is the last pixel inside, so the neighbour must begin at right() + 1,
            // with neither gap nor overlap even where rounding makes cells differ in width.
            for (int column = 1; column < kColumns; ++column) {
                const QRect shown = geometry.shownCellRect(column, 1);
                ASSERT_FALSE(shown.isEmpty()) << zoom;
                ASSERT_EQ(geometry.shownCellRect(column + 1, 1).left(), shown.right() + 1) << zoom;
            }
            for (int row = 1; row < kRows; ++row)
                ASSERT_EQ(geometry.shownCellRect(1, row + 1).top(), geometry.shownCellRect(1, row).bottom() + 1);
            EXPECT_EQ(geometry.shownCellRect(1, 1).topLeft(), QPoint(0, 0));

            for (const QPoint cell : {QPoint(1, 1), QPoint(2, 1), QPoint(41, 17), QPoint(80, 40)}) {
                const QRect shown = geometry.shownCellRect(cell.x(), cell.y());
                for (const QPoint scroll : kScrolls) {
                    for (int y = shown.top(); y <= shown.bottom(); ++y) {
                        for (int x = shown.left(); x <= shown.right(); ++x) {
                            // Half a device pixel, divided by the ratio to become widget points,
                            // aims at the pixel's centre, away from the edges where two cells
                            // meet.
                            const QPointF point =
                                geometry.widgetPoint({x, y}, scroll) + QPointF(0.5, 0.5) / screen.ratio;
                            ASSERT_EQ(geometry.cellAt(point, scroll), cell) << zoom << " " << x << ", " << y;
                        }
                    }
                    const QRectF outline = geometry.cellOutline(cell.x(), cell.y(), scroll);
                    // Unlike QRect, a QRectF has its bottomRight() on the outer edge, where the
                    // next cell already begins. The step of 0.01 inwards keeps both corner points
                    // inside this cell.
                    EXPECT_EQ(geometry.cellAt(outline.topLeft() + QPointF(0.01, 0.01), scroll), cell);
                    EXPECT_EQ(geometry.cellAt(outline.bottomRight() - QPointF(0.01, 0.01), scroll), cell);
                }
            }
        }
    }
}

TEST(PictureGeometry, AtActualSizeAndRatioOneCellsAreWhereTheyAlwaysWere)
{
    const PictureGeometry geometry(QSize(8, 18));
    EXPECT_EQ(geometry.cellAt({0, 0}), QPoint(1, 1));
    // A cell owns its left edge but not its right one: x 639 gives 639 / 8 + 1 = 80, and x 640
    // already gives 81.
    EXPECT_EQ(geometry.cellAt({80 * 8 - 1, 0}), QPoint(80, 1));
    EXPECT_EQ(geometry.cellAt({80 * 8, 40 * 18}), QPoint(81, 41));  // on the border: beyond the grid
    EXPECT_EQ(geometry.cellAt({-1, 5}), std::nullopt);
    // Plain truncation would turn -0.5 into 0 and so into row 1; a point even slightly above the
    // picture must give no cell.
    EXPECT_EQ(geometry.cellAt({5, -0.5}), std::nullopt);
    EXPECT_EQ(geometry.cellAt({0, 0}, {8, 18}), QPoint(2, 2));
    EXPECT_EQ(geometry.shownCellRect(3, 2), QRect(16, 18, 8, 18));
    EXPECT_EQ(geometry.cellUpdateRect(3, 2), QRect(16, 18, 8, 18));
    // The scroll offset is subtracted from the cell's place: 16 - 10 = 6 and 18 - 20 = -2. A
    // partly hidden cell keeps its full size and a negative origin.
    EXPECT_EQ(geometry.cellUpdateRect(3, 2, {10, 20}), QRect(6, -2, 8, 18));
}

// Whatever pixels a change of one cell changes on screen lie within the cell's update rectangle.
TEST(PictureGeometry, TheUpdateRectangleHoldsEveryPixelACellChanges)
{
    const QPoint cells[] = {{1, 1}, {2, 1}, {37, 11}, {80, 40}};
    for (const Screen& screen : kScreens) {
        const PictureGeometry actual(screen.cell, screen.ratio);
        QImage before(actual.devicePictureSize(), QImage::Format_RGB32);
        before.fill(qRgb(10, 20, 30));
        for (const int zoom : kZoomSteps) {
            const PictureGeometry geometry = actual.atZoom(zoom);
            for (const QPoint cell : cells) {
                QImage after = before;
                // The cell's pixels in the unzoomed back buffer: with cells of 8 by 18, cell (37,
                // 11) starts at (288, 180).
                const QRect changed(QPoint(screen.cell.width() * (cell.x() - 1), screen.cell.height() * (cell.y() - 1)),
                                    screen.cell);
                after.fill(qRgb(10, 20, 30));
                for (int y = changed.top(); y <= changed.bottom(); ++y)
                    for (int x = changed.left(); x <= changed.right(); ++x) after.setPixel(x, y, qRgb(250, 0, 0));
                // Look a few pixels around the shown cell.
                const QRect area = geometry.shownCellRect(cell.x(), cell.y()).adjusted(-4, -4, 4, 4) &
                    QRect(QPoint(0, 0), geometry.zoomedDeviceSize());
                const QImage a = zoomedPicture(before, zoom, area);
                const QImage b = zoomedPicture(after, zoom, area);
                for (const QPoint scroll : kScrolls) {
                    const QRect update = geometry.cellUpdateRect(cell.x(), cell.y(), scroll);
                    int differing = 0;
                    for (int y = 0; y < area.height(); ++y) {
                        for (int x = 0; x < area.width(); ++x) {
                            if (a.pixel(x, y) == b.pixel(x, y)) continue;
                            ++differing;
                            const QPointF point = geometry.widgetPoint(area.topLeft() + QPoint(x, y), scroll) +
                                QPointF(0.5, 0.5) / screen.ratio;
                            // The update rectangle is in whole widget points, while a device pixel
                            // at ratio 2 is only half a point wide. Its centre is therefore tested
                            // as a fraction, against a QRectF.
                            ASSERT_TRUE(QRectF(update).contains(point)) << zoom << " " << x << ", " << y;
                        }
                    }
                    // If the changed cell never showed in the area, the containment check would
                    // pass without testing a pixel.
                    EXPECT_GT(differing, 0);
                }
            }
        }
    }
}

// Where cells are several pixels wide the pointer stays on its cell; where they are a pixel or two,
// rounding the scroll offset to whole points may move it to a neighbour.
TEST(PictureGeometry, ZoomingAroundThePointerKeepsTheCellUnderIt)
{
    for (const Screen& screen : kScreens) {
        for (const int from : kZoomSteps) {
            // One step each way, then the longest jumps. At either end of the steps one target
            // equals the start, so zooming to the same zoom is covered too.
            for (const int to : {zoomIn(from), zoomOut(from), kMaxZoom, kMinZoom}) {
                const PictureGeometry geometry(screen.cell, screen.ratio, from);
                const QPoint scroll(40, 25);
                for (const QPoint cell : {QPoint(20, 10), QPoint(30, 12), QPoint(25, 14)}) {
                    const QPointF centre = geometry.cellOutline(cell.x(), cell.y(), scroll).center();
                    // With cells 8 wide at 25 %, column 20 is 2 points wide and its centre lies at
                    // 39 - 40 = -1, left of the widget, where no pointer could be.
                    if (centre.x() < 0 || centre.y() < 0) continue;  // scrolled out of sight
                    // The centre stands for the pointer and does not move; only the zoom and the
                    // scroll offset change, so the new geometry must be asked with the offset made
                    // for that same zoom.
                    const auto kept = geometry.atZoom(to).cellAt(centre, geometry.scrollKeeping(centre, scroll, to));
                    ASSERT_TRUE(kept);
                    if (to >= kActualSize) {
                        EXPECT_EQ(kept, cell) << from << " to " << to;
                    } else {
                        // At 25 % a cell 7 device pixels wide at ratio 2 is 0.875 points wide. Its
                        // centre is 0.4375 points from the edge, so a shift of half a point in the
                        // scroll offset already reaches the next cell.
                        EXPECT_LE(std::abs(kept->x() - cell.x()), 1) << from << " to " << to;
                        EXPECT_LE(std::abs(kept->y() - cell.y()), 1) << from << " to " << to;
                    }
                }
            }
        }
    }
}
