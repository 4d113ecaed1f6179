// The picture at the screen's device pixels. These tests run at the ratio of the test screen: 1,
// and 2 and 1.5 in the runs with QT_SCALE_FACTOR set, which also set OPALTINT_TEST_RATIO to the
// ratio they expect.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/gui_test.h"

#include <QBackingStore>
#include <QScreen>
#include <QScrollArea>

namespace {

opaltint::Grid glyphPicture()
{
    opaltint::Grid grid;
    const unsigned char characters[] = {'/', 'O', '@', '#', 'g', 'W', 'x', '%'};
    for (int i = 0; i < int(std::size(characters)); ++i) grid.at(3 + 2 * i, 2) = {5 + i % 8, 2, characters[i]};
    return grid;
}

// Whether every 2 x 2 block of device pixels in the rectangle, counted from its corner, is of one
// colour: what a picture drawn at half the size and doubled looks like.
bool madeOfDoubledPixels(const QImage& image, QRect rect)
{
    for (int y = rect.top(); y + 1 <= rect.bottom(); y += 2)
        for (int x = rect.left(); x + 1 <= rect.right(); x += 2) {
            const QRgb c = image.pixel(x, y);
            if (image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c || image.pixel(x + 1, y + 1) != c)
                return false;
        }
    return true;
}

}  // namespace

class DevicePixels : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        action("actualSizeAction")->trigger();
    }
    qreal ratio() { return canvas()->devicePixelRatioF(); }
    // The drawing window's pixels as its last paints left them, after the pending ones.
    QImage windowPixels()
    {
        QCoreApplication::processEvents();
        QPaintDevice* device = draw()->backingStore()->paintDevice();
        if (device == nullptr || device->devType() != QInternal::Image) return {};
        // A copy of its own: the image shares the pixels that later paints change.
        return static_cast<QImage*>(device)->copy().convertToFormat(opaltint::CellRenderer::kFormat);
    }
    // What a paint of the whole canvas shows.
    QImage repaintedWindowPixels()
    {
        canvas()->repaint();
        return windowPixels();
    }
};

TEST_F(DevicePixels, TheBackBufferHasTheScreensRatioAndItsCellsInDevicePixels)
{
    if (qEnvironmentVariableIsSet("OPALTINT_TEST_RATIO")) {
        ASSERT_EQ(ratio(), qEnvironmentVariable("OPALTINT_TEST_RATIO").toDouble());
    }
    EXPECT_EQ(backBuffer().devicePixelRatio(), ratio());
    const opaltint::CellRenderer atRatio(canvas()->drawingFont(), ratio());
    EXPECT_EQ(backBuffer().size(), atRatio.devicePictureSize());
    // The font is drawn at ratio times its size: the cells are that much larger in device pixels.
    const QSize oneToOne = opaltint::CellRenderer(canvas()->drawingFont()).deviceCellSize();
    EXPECT_NEAR(atRatio.deviceCellSize().width(), oneToOne.width() * ratio(), ratio());
    EXPECT_NEAR(atRatio.deviceCellSize().height(), oneToOne.height() * ratio(), 2 * ratio());
    // The window lays the picture out in its own points.
    EXPECT_EQ(canvas()->pictureSize(), atRatio.pictureSize());
    EXPECT_GE(draw()->pictureArea()->viewport()->width() * ratio(), backBuffer().width() - 1);
}

TEST_F(DevicePixels, GlyphsAreAsSharpAsTheScreenAndShownDevicePixelForDevicePixel)
{
    const opaltint::Grid picture = glyphPicture();
    setPicture(picture);
    const opaltint::CellRenderer renderer(canvas()->drawingFont(), ratio());
    const QImage reference = referencePicture();
    EXPECT_EQ(backBuffer(), reference);

    // At ratio 2 the slanted and round edges of "/", "O" and "@" step by one device pixel, not by two.
    if (ratio() == 2) {
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(madeOfDoubledPixels(backBuffer(), renderer.deviceCellRect(3 + 2 * i, 2))) << i;
    }

    const QImage shown = canvas()->grab(QRect(QPoint(0, 0), canvas()->pictureSize())).toImage();
    EXPECT_EQ(shown.devicePixelRatio(), ratio());
    EXPECT_EQ(shown.convertToFormat(opaltint::CellRenderer::kFormat).copy(QRect(QPoint(0, 0), backBuffer().size())),
              reference);
}

TEST_F(DevicePixels, APaintedCellIsTheCellClickedAndLooksAsTheRendererDrawsIt)
{
    setBrush(3, 2);
    setCharacter('/');
    for (const opaltint::CellPosition cell : {opaltint::CellPosition{1, 1}, {80, 40}, {41, 7}}) {
        const QRect shownAt = canvas()->cellRect(cell);
        clickAt(shownAt.center());
        EXPECT_EQ(grid().at(cell.column, cell.row), (opaltint::Cell{3, 2, '/'})) << cell.column << "," << cell.row;
    }
    opaltint::Grid expected;
    for (const auto& [column, row] : {std::pair{1, 1}, {80, 40}, {41, 7}}) expected.at(column, row) = {3, 2, '/'};
    EXPECT_EQ(grid(), expected);
    EXPECT_EQ(backBuffer(), referencePicture());
}

// The parts of the window painted again when an overlay moves cover all of what it drew, at a
// ratio with fractions too: what the window then shows is what a paint of all of it shows.
TEST_F(DevicePixels, MovedOverlaysLeaveNoPiecesBehind)
{
    const auto cellPoint = [this](opaltint::CellPosition cell) { return canvas()->cellRect(cell).center(); };
    const QImage atStart = windowPixels();
    ASSERT_FALSE(atStart.isNull());
    moveTo(cellPoint({1, 3}), Qt::NoButton);
    ASSERT_NE(windowPixels(), atStart);  // the pixels are the window's as painted
    // The outline of the cell under the pointer, from cell to cell along a row and a diagonal.
    for (int step = 1; step <= 9; ++step) moveTo(cellPoint({step, 3}), Qt::NoButton);
    for (int step = 1; step <= 9; ++step) moveTo(cellPoint({10 + step, 3 + step}), Qt::NoButton);
    const QImage afterPointer = windowPixels();
    EXPECT_EQ(afterPointer, repaintedWindowPixels());
    // A line's and an ellipse's preview swung from end to end, then dropped.
    for (const char* tool : {"lineToolAction", "ellipseToolAction"}) {
        SCOPED_TRACE(tool);
        action(tool)->trigger();
        pressAt(cellPoint({3, 20}));
        for (const opaltint::CellPosition end :
             {opaltint::CellPosition{30, 25}, {12, 33}, {60, 38}, {31, 4}, {7, 21}}) {
            moveTo(cellPoint(end));
            const QImage afterMove = windowPixels();
            EXPECT_EQ(afterMove, repaintedWindowPixels()) << end.column << "," << end.row;
        }
        QTest::keyClick(canvas(), Qt::Key_Escape);
        const QImage afterDrop = windowPixels();
        EXPECT_EQ(afterDrop, repaintedWindowPixels());
        releaseAt(cellPoint({7, 21}));
    }
}

// Run with a second screen of another ratio (OPALTINT_TEST_SECOND_SCREEN_RATIO).
TEST_F(DevicePixels, MovedToAScreenOfAnotherRatioThePictureIsDrawnAtItsPixels)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2) GTEST_SKIP() << "one screen only";
    QScreen* other = screens.at(1);
    setBrush(5, 2);
    clickCell(7, 3);
    for (QScreen* screen : {other, screens.at(0)}) {
        draw()->move(screen->availableGeometry().topLeft() + QPoint(20, 20));
        QCoreApplication::processEvents();
        ASSERT_EQ(draw()->screen(), screen);
        EXPECT_EQ(ratio(), screen->devicePixelRatio());
        EXPECT_EQ(backBuffer().devicePixelRatio(), screen->devicePixelRatio());
        EXPECT_EQ(backBuffer().size(), opaltint::CellRenderer(canvas()->drawingFont(), ratio()).devicePictureSize());
        EXPECT_EQ(backBuffer(), referencePicture());
        clickCell(9, 4);
        EXPECT_EQ(grid().at(9, 4), (opaltint::Cell{5, 2, '#'}));
        setPicture(opaltint::Grid());
    }
}
