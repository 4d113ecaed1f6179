// The picture at the screen's device pixels. These tests run at the ratio of the test screen: 1,
// and 2 in the run with QT_SCALE_FACTOR=2, which also sets OPALTINT_TEST_RATIO to the ratio it expects.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/gui_test.h"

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
