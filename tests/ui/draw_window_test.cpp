// The drawing window: rendering, clicks, typed characters, resizing and repaints.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/gui_test.h"

#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// QImage::pixel() gives colours as alpha, red, green, blue, so the constants carry the full alpha
// 0xFF; without it no opaque pixel would compare equal.
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;

// An image without pixels gives true, so callers must hand in an area of at least one pixel for
// the answer to mean something.
bool allPixels(const QImage& image, QRgb color)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != color) return false;
    return true;
}

}  // namespace

class DrawingWindow : public EditorTest {
protected:
    // Reads the back buffer, not the window, so the outline under the pointer never gets into
    // these checks. Coordinates are the buffer's pixels, while cellSize() counts the window's
    // points; tests that multiply the one to get the other need a screen ratio of 1.
    QRgb pixel(int x, int y) { return backBuffer().pixel(x, y); }
};

TEST_F(DrawingWindow, StartsBlankWithBorderRightOfAndBelowTheGrid)
{
    // The first pixel column past the grid: with cells 8 wide, 80 of them cover x 0 to 639 and the
    // border stands at 640.
    const int right = 80 * canvas()->cellSize().width();
    const int bottom = 40 * canvas()->cellSize().height();
    ASSERT_GT(canvas()->width(), right);
    ASSERT_GT(canvas()->height(), bottom);
    EXPECT_TRUE(allPixels(backBuffer().copy(0, 0, right, bottom), kBlack));
    for (int y = 0; y < bottom; ++y) ASSERT_EQ(pixel(right, y), kWhite) << y;
    // Includes x == right, the corner where both border lines meet, which the loop above stops
    // short of. It starts at 1 because the pixel at x 0 stays black.
    for (int x = 1; x <= right; ++x) ASSERT_EQ(pixel(x, bottom), kWhite) << x;
    EXPECT_EQ(pixel(0, bottom), kBlack);
    // The back buffer holds the picture; beyond it the window shows the back colour, black at start.
    EXPECT_EQ(backBuffer().size(), QSize(right + 1, bottom + 1));
    EXPECT_EQ(canvas()->grab().toImage().pixel(right + 1, 0), kBlack);
    // "[*]" is Qt's placeholder for the modified mark. windowTitle() returns it as set, so it
    // belongs in the expected text even for an unmodified window.
    EXPECT_EQ(draw()->windowTitle(), "untitled[*] \u2014 OpalTint");
    EXPECT_FALSE(draw()->isWindowModified());
}

TEST_F(DrawingWindow, PaintedCellFillsItsRectangleAndDrawsItsGlyphInTheForeground)
{
    setBrush(5, 2);  // red on navy
    // A space draws no glyph pixels, so the whole cell must be the one background colour.
    characterBox()->setText(" ");
    clickCell(3, 2);
    EXPECT_TRUE(allPixels(cellPixels(3, 2), qRgb(0, 0, 128)));
    // The neighbours stay black, up to the cell's edge.
    const QRect cell(cellOrigin(3, 2), QSize(canvas()->cellSize().width(), canvas()->cellSize().height()));
    // QRect::right() and bottom() are the last pixels inside, so one more is the first pixel of
    // the neighbour.
    EXPECT_EQ(pixel(cell.left() - 1, cell.top()), kBlack);
    EXPECT_EQ(pixel(cell.right() + 1, cell.bottom()), kBlack);
    EXPECT_EQ(pixel(cell.left(), cell.bottom() + 1), kBlack);

    characterBox()->setText("#");
    clickCell(3, 2);
    const QImage glyph = cellPixels(3, 2);
    int red = 0;
    // Only the two exact colours may occur: a smoothed glyph edge would bring in a mixture of them
    // and fail here.
    for (int y = 0; y < glyph.height(); ++y) {
        for (int x = 0; x < glyph.width(); ++x) {
            const QRgb c = glyph.pixel(x, y);
            ASSERT_TRUE(c == qRgb(255, 0, 0) || c == qRgb(0, 0, 128)) << x << "," << y;
            red += c == qRgb(255, 0, 0);
        }
    }
    // A cell of plain background would pass the loop above, so some red is required; the
    // comparison after it then settles the glyph's shape.
    EXPECT_GT(red, 0);
    EXPECT_EQ(glyph, referencePicture().copy(cell));
}

TEST_F(DrawingWindow, ClicksMapToCellsAndIgnoreTheBorderAndBeyond)
{
    const int w = canvas()->cellSize().width();
    const int h = canvas()->cellSize().height();
    struct Case {
        QPoint at;
        int column;
        int row;
    };
    // Pixels at the edges of cells, where an error of one shows. At x = 3 * w column 4 begins, as
    // columns count from 1, and y = 7 * h - 1 is the last pixel line of row 7.
    const Case painted[] = {
        {{0, 0}, 1, 1}, {{80 * w - 1, 0}, 80, 1}, {{0, 40 * h - 1}, 1, 40}, {{3 * w, 7 * h - 1}, 4, 7}};
    for (const auto& c : painted) {
        setPicture(opaltint::Grid());
        clickAt(c.at);
        EXPECT_EQ(grid().at(c.column, c.row).ch, '#') << c.at.x() << "," << c.at.y();
    }

    setPicture(opaltint::Grid());
    // A marker text: any report of a painted cell would replace it.
    statusLine()->setText("before");
    for (const QPoint at : {QPoint(80 * w, 0), QPoint(0, 40 * h), QPoint(80 * w + 5, 40 * h + 5)}) {
        clickAt(at);
        EXPECT_EQ(grid(), opaltint::Grid()) << at.x() << "," << at.y();
        EXPECT_EQ(statusLine()->text(), "before");
    }
    // Plain integer division would turn -1 into 0 and so into column 1, so a negative position
    // needs a check of its own.
    EXPECT_FALSE(canvas()->cellAt({-1, 0}));
}

TEST_F(DrawingWindow, EveryButtonPaintsAndReportsTheCell)
{
    for (const auto button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        setPicture(opaltint::Grid());
        clickCell(3, 7, button);
        EXPECT_EQ(grid().at(3, 7), (opaltint::Cell{8, 1, '#'})) << button;
        EXPECT_EQ(statusLine()->text(), "Drew pixel at 3, 7 with FG 8 and BG 1");
    }
    setBrush(16, 12);
    clickCell(80, 40);
    EXPECT_EQ(statusLine()->text(), "Drew pixel at 80, 40 with FG 16 and BG 12");
}

TEST_F(DrawingWindow, TypedCharacterBecomesTheBrushCharacterWithoutPainting)
{
    const QImage before = backBuffer();
    QTest::keyClicks(canvas(), "A");
    EXPECT_EQ(characterBox()->text(), "A");
    EXPECT_EQ(backBuffer(), before);
    EXPECT_EQ(grid(), opaltint::Grid());
    clickCell(1, 1);
    EXPECT_EQ(grid().at(1, 1).ch, 'A');
}

TEST_F(DrawingWindow, ControlCharactersReachTheCell)
{
    // The text is given apart from the key because the character comes from the event's text: T
    // with Ctrl carries 20, for the twentieth letter, not 'T'.
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        unsigned char byte;
    };
    const Case cases[] = {
        {Qt::Key_Tab, Qt::NoModifier, "\t", '\t'},
        {Qt::Key_Return, Qt::NoModifier, "\r", '\r'},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", '\b'},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", 0x1b},
        {Qt::Key_T, Qt::ControlModifier, "\x14", 20},  // Ctrl+letters that are no shortcut
        {Qt::Key_E, Qt::NoModifier, QString(QChar(0x20AC)), 0x80},  // the euro sign's byte
    };
    canvas()->setFocus();
    for (const auto& c : cases) {
        QTest::sendKeyEvent(QTest::Click, canvas(), c.key, c.text, c.modifiers);
        clickCell(2, 2);
        EXPECT_EQ(grid().at(2, 2).ch, c.byte) << int(c.byte);
    }

    // A character that no cell can hold changes nothing.
    QTest::sendKeyEvent(QTest::Click, canvas(), Qt::Key_A, QString(QChar(0x0101)), Qt::NoModifier);
    // A fresh cell, so the 0x80 found there was painted by this click with the character kept from
    // the last case, and is not left over from (2, 2).
    clickCell(2, 3);
    EXPECT_EQ(grid().at(2, 3).ch, 0x80);
}

TEST_F(DrawingWindow, ShrinkingAndEnlargingBringsThePictureBackFromTheGrid)
{
    const QSize full = draw()->size();
    setBrush(3, 1);
    // Paints (2, 1), (4, 2) and so on to (80, 40), so that a part of the picture lost in resizing
    // would show on any row.
    for (int i = 1; i <= 40; ++i) clickCell(2 * i, i);
    // Shrunk, the window shows part of the picture, and its scroll bars reach the rest.
    draw()->resize(100, 120);  // what the menu, tool and status bars leave is far below the picture
    QCoreApplication::processEvents();
    QScrollArea* view = draw()->pictureArea();
    EXPECT_LE(view->viewport()->width(), 100);
    EXPECT_LT(view->viewport()->height(), 100);
    // The range is what does not fit: a picture 641 wide in a viewport of 90 scrolls from 0 to
    // 551.
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), canvas()->pictureSize().width() - view->viewport()->width());
    EXPECT_EQ(view->verticalScrollBar()->maximum(), canvas()->pictureSize().height() - view->viewport()->height());
    draw()->resize(full);
    QCoreApplication::processEvents();
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(view->verticalScrollBar()->isVisible());
    EXPECT_EQ(backBuffer(), referencePicture());
    // The outline of the cell under the pointer is drawn in the window but not in the back buffer,
    // and would make the two differ.
    pointerLeaves();
    const QImage shown = canvas()->grab(QRect(QPoint(0, 0), backBuffer().size())).toImage();
    EXPECT_EQ(shown.convertToFormat(opaltint::CellRenderer::kFormat), referencePicture());
}

TEST_F(DrawingWindow, RepaintShowsTheBackBuffer)
{
    setBrush(8, 4);
    clickCell(10, 10);
    clickCell(80, 40);
    pointerLeaves();
    const QImage shown = canvas()->grab().toImage().convertToFormat(opaltint::CellRenderer::kFormat);
    // The canvas can be larger than the picture. QImage::copy() fills what lies beyond the image
    // with zeros, which stand for the black that the window shows there.
    EXPECT_EQ(shown, backBuffer().copy(canvas()->rect()));
}
