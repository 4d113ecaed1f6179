// The drawing window: rendering, clicks, typed characters, resizing and repaints.
#include "tests/ui/gui_test.h"

#include <QKeyEvent>

namespace {

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;

QRgb pixel(int x, int y) { return draw->BackBuffer.pixel(x, y); }

bool allPixels(const QImage& image, QRgb color)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != color) return false;
    return true;
}

}  // namespace

class DrawWindow : public EditorTest {};

TEST_F(DrawWindow, StartsBlankWithBorderRightOfAndBelowTheGrid)
{
    const int right = 80 * draw->CellWidth();
    const int bottom = 40 * draw->CellHeight();
    ASSERT_GT(draw->width(), right);
    ASSERT_GT(draw->height(), bottom);
    EXPECT_TRUE(allPixels(draw->BackBuffer.copy(0, 0, right, bottom), kBlack));
    for (int y = 0; y < bottom; ++y) ASSERT_EQ(pixel(right, y), kWhite) << y;
    for (int x = 1; x <= right; ++x) ASSERT_EQ(pixel(x, bottom), kWhite) << x;
    EXPECT_EQ(pixel(0, bottom), kBlack);
    EXPECT_EQ(pixel(right + 1, 0), kBlack);
    EXPECT_EQ(draw->windowTitle(), "OpalTint");
}

TEST_F(DrawWindow, PaintedCellFillsItsRectangleAndDrawsItsGlyphInTheForeground)
{
    options->FGIndex = 5;  // red
    options->BGIndex = 2;  // navy
    options->charbox->setText(" ");
    clickCell(3, 2);
    EXPECT_TRUE(allPixels(cellPixels(3, 2), qRgb(0, 0, 128)));
    // The neighbours stay black, up to the cell's edge.
    const QRect cell(cellOrigin(3, 2), QSize(draw->CellWidth(), draw->CellHeight()));
    EXPECT_EQ(pixel(cell.left() - 1, cell.top()), kBlack);
    EXPECT_EQ(pixel(cell.right() + 1, cell.bottom()), kBlack);
    EXPECT_EQ(pixel(cell.left(), cell.bottom() + 1), kBlack);

    options->charbox->setText("#");
    clickCell(3, 2);
    const QImage glyph = cellPixels(3, 2);
    int red = 0;
    for (int y = 0; y < glyph.height(); ++y) {
        for (int x = 0; x < glyph.width(); ++x) {
            const QRgb c = glyph.pixel(x, y);
            ASSERT_TRUE(c == qRgb(255, 0, 0) || c == qRgb(0, 0, 128)) << x << "," << y;
            red += c == qRgb(255, 0, 0);
        }
    }
    EXPECT_GT(red, 0);
    EXPECT_EQ(glyph, referencePicture().copy(cell));
}

TEST_F(DrawWindow, ClicksMapToCellsAndIgnoreTheBorderAndBeyond)
{
    const int w = draw->CellWidth();
    const int h = draw->CellHeight();
    struct Case {
        QPoint at;
        int column;
        int row;
    };
    const Case painted[] = {
        {{0, 0}, 1, 1}, {{80 * w - 1, 0}, 80, 1}, {{0, 40 * h - 1}, 1, 40}, {{3 * w, 7 * h - 1}, 4, 7}};
    for (const auto& c : painted) {
        draw->Grid.clear();
        clickAt(c.at);
        EXPECT_EQ(draw->Grid.at(c.column, c.row).ch, '#') << c.at.x() << "," << c.at.y();
    }

    draw->Grid.clear();
    options->status->setText("before");
    for (const QPoint at : {QPoint(80 * w, 0), QPoint(0, 40 * h), QPoint(80 * w + 5, 40 * h + 5)}) {
        clickAt(at);
        EXPECT_EQ(draw->Grid, opaltint::Grid()) << at.x() << "," << at.y();
        EXPECT_EQ(options->status->text(), "before");
    }
    EXPECT_FALSE(draw->PixelToCell(-1, 0));
}

TEST_F(DrawWindow, EveryButtonPaintsAndReportsTheCell)
{
    for (const auto button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        draw->Grid.clear();
        clickCell(3, 7, button);
        EXPECT_EQ(draw->Grid.at(3, 7), (opaltint::Cell{8, 1, '#'})) << button;
        EXPECT_EQ(options->status->text(), "Drew pixel at 3, 7 with FG 8 and BG 1");
    }
    options->FGIndex = 16;
    options->BGIndex = 12;
    clickCell(80, 40);
    EXPECT_EQ(options->status->text(), "Drew pixel at 80, 40 with FG 16 and BG 12");
}

TEST_F(DrawWindow, TypedCharacterBecomesTheBrushCharacterWithoutPainting)
{
    const QImage before = draw->BackBuffer;
    QTest::keyClicks(draw, "A");
    EXPECT_EQ(options->charbox->text(), "A");
    EXPECT_EQ(draw->BackBuffer, before);
    EXPECT_EQ(draw->Grid, opaltint::Grid());
    clickCell(1, 1);
    EXPECT_EQ(draw->Grid.at(1, 1).ch, 'A');
}

TEST_F(DrawWindow, ControlCharactersReachTheCell)
{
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
        {Qt::Key_Z, Qt::ControlModifier, "\x1a", 26},
        {Qt::Key_E, Qt::NoModifier, QString(QChar(0x20AC)), 0x80},  // the euro sign's byte
    };
    draw->setFocus();
    for (const auto& c : cases) {
        QTest::sendKeyEvent(QTest::Click, draw, c.key, c.text, c.modifiers);
        clickCell(2, 2);
        EXPECT_EQ(draw->Grid.at(2, 2).ch, c.byte) << int(c.byte);
    }

    // A character that no cell can hold changes nothing.
    QTest::sendKeyEvent(QTest::Click, draw, Qt::Key_A, QString(QChar(0x0101)), Qt::NoModifier);
    clickCell(2, 3);
    EXPECT_EQ(draw->Grid.at(2, 3).ch, 0x80);
}

TEST_F(DrawWindow, ShrinkingAndEnlargingBringsThePictureBackFromTheGrid)
{
    const QSize full = draw->size();
    options->FGIndex = 3;
    for (int i = 1; i <= 40; ++i) clickCell(2 * i, i);
    draw->resize(100, 60);
    QCoreApplication::processEvents();
    EXPECT_EQ(draw->BackBuffer.size(), QSize(100, 60));
    draw->resize(full);
    QCoreApplication::processEvents();
    EXPECT_EQ(draw->BackBuffer, referencePicture());
}

TEST_F(DrawWindow, RepaintShowsTheBackBuffer)
{
    options->BGIndex = 4;
    clickCell(10, 10);
    clickCell(80, 40);
    const QImage shown = draw->grab().toImage().convertToFormat(opaltint::CellRenderer::kFormat);
    EXPECT_EQ(shown, draw->BackBuffer.copy(draw->rect()));
}
