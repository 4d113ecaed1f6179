// The mask renderer against the plain painter drawing, at device pixel ratios 1 and 2.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>

#include "render/cell_renderer.h"

using namespace opaltint;

namespace {

// The same seed gives the same grid, so callers may build it twice and compare the drawings.
// Colour indices run from 0 to 17, one step beyond each end of the palettes' 1 to 16. The braces
// evaluate the three draws from left to right, which keeps their order fixed.
Grid randomGrid(unsigned seed)
{
    std::mt19937 random(seed);
    Grid grid;
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            grid.at(column, row) = {int(random() % 18), int(random() % 18), static_cast<unsigned char>(random() % 256)};
        }
    }
    return grid;
}

// Every byte 0..255 in turn, each run of 256 cells in the next colour pair: same colours,
// black on white, white on black, bright on dark and the indices beyond the palettes.
Grid everyByteGrid()
{
    // The grid has 80 x 40 = 3200 cells, so n / 256 reaches 12 at most and 13 pairs are enough.
    // The last pair covers only 128 cells, bytes 0 to 127.
    static constexpr std::array<std::pair<int, int>, 13> kPairs{{{8, 1},
                                                                 {1, 8},
                                                                 {16, 1},
                                                                 {1, 16},
                                                                 {5, 5},
                                                                 {12, 3},
                                                                 {0, 17},
                                                                 {9, 2},
                                                                 {14, 7},
                                                                 {3, 14},
                                                                 {6, 11},
                                                                 {10, 4},
                                                                 {2, 9}}};
    Grid grid;
    int n = 0;
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column, ++n) {
            // The count runs on across rows: column 1 of row 5 has n = 320, which gives the second
            // pair, white on black swapped to 1 and 8, and byte 64.
            const auto [fg, bg] = kPairs[n / 256];
            grid.at(column, row) = {fg, bg, static_cast<unsigned char>(n % 256)};
        }
    }
    return grid;
}

// The style hint guides Qt to a typewriter-like font when the family is not installed, so the
// cases still run, though perhaps with other glyphs.
QFont pixelFont(const char* family, int pixels, bool smooth, bool italic = false)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setItalic(italic);
    font.setStyleHint(QFont::TypeWriter);
    // Without smoothing a pixel is either ink or paper, which is what makes a tolerance of 0
    // possible.
    if (!smooth) font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The largest difference of one colour channel between two images of one size, or 256 when
// their sizes differ.
int largestChannelDifference(const QImage& a, const QImage& b)
{
    // Checked first, since the loops below use the size of the first image for both. The value 256
    // is above the largest possible difference of 255, so it fails with any tolerance.
    if (a.size() != b.size()) return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        // Reading a scan line as QRgb needs a format of 32 bits per pixel, so both images must
        // have one. Alpha is not compared.
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            largest = std::max({largest, std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                                std::abs(qBlue(p[x]) - qBlue(q[x]))});
        }
    }
    return largest;
}

// A new QImage has uninitialised pixels. Without the fill, parts that the renderer leaves alone
// would differ at random between two images.
QImage blackImage(QSize size)
{
    QImage image(size, CellRenderer::kFormat);
    image.fill(Qt::black);
    return image;
}

struct FontCase {
    const char* name;
    QFont font;
    int tolerance;  // channel steps: none for a font drawn without smoothing, one for a smoothed one
};

// A font added here runs in each test that loops over the list. Its tolerance must match the
// smoothing argument: 0 when it is false, 1 when it is true.
const FontCase kFontCases[] = {
    {"start font", startDrawingFont(), 0},
    {"Courier 21 italic", pixelFont("Courier", 21, false, true), 0},
    {"DejaVu Sans Mono 16", pixelFont("DejaVu Sans Mono", 16, false), 0},
    {"Nimbus Sans 15", pixelFont("Nimbus Sans", 15, false), 0},  // proportional: 'M' is wide
    {"Courier 5", pixelFont("Courier", 5, false), 0},  // cells narrower than eight pixels
    {"smoothed Courier 13", pixelFont("Courier", 13, true), 1},
    {"smoothed Nimbus Sans 15", pixelFont("Nimbus Sans", 15, true), 1},
    {"smoothed Courier 21 italic", pixelFont("Courier", 21, true, true), 1},
};

// The parameter is the device pixel ratio handed to the renderer.
class CellRendererAtRatio : public ::testing::TestWithParam<qreal> {};

}  // namespace

TEST_P(CellRendererAtRatio, DrawsEveryByteAsThePlainPainterDoes)
{
    const qreal ratio = GetParam();
    // The ordered grid makes sure that each byte occurs; the random ones put unlike colours and
    // characters side by side.
    const Grid grids[] = {everyByteGrid(), randomGrid(1), randomGrid(2)};
    for (const FontCase& c : kFontCases) {
        CellRenderer renderer(c.font, ratio);
        // Larger than the picture, so a pixel drawn beyond the border would show.
        const QSize size = renderer.devicePictureSize() + QSize(7, 5);
        for (const Grid& grid : grids) {
            QImage masked = blackImage(size);
            QImage plain = blackImage(size);
            renderer.drawGrid(masked, grid, PaletteColors::standard());
            renderer.drawGridPlain(plain, grid, PaletteColors::standard());
            const int difference = largestChannelDifference(masked, plain);
            // Unsmoothed fonts must match exactly, and comparing the images themselves prints more
            // than the number would. Smoothed ones may be one step off per channel.
            if (c.tolerance == 0)
                ASSERT_EQ(masked, plain) << c.name;
            else
                ASSERT_LE(difference, c.tolerance) << c.name;
        }
    }
}

// Drawing the cells one by one must add up to the picture that drawGrid makes in one go.
TEST_P(CellRendererAtRatio, DrawsACellAsTheGridDrawingDoes)
{
    CellRenderer renderer(startDrawingFont(), GetParam());
    const Grid grid = everyByteGrid();
    QImage whole = blackImage(renderer.devicePictureSize());
    QImage cells = blackImage(renderer.devicePictureSize());
    renderer.drawGrid(whole, grid, PaletteColors::standard());
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            const Cell& cell = grid.at(column, row);
            renderer.drawCell(cells, column, row, cell.ch, PaletteColors::standard().fg(cell.fg),
                              PaletteColors::standard().bg(cell.bg));
        }
    }
    // drawGrid includes the border but drawCell does not, so without this call the border pixels
    // would differ.
    renderer.drawBorder(cells);
    EXPECT_EQ(cells, whole);
    // blackImage sets no ratio, so the image starts at 1. At ratio 2 this holds only if drawing
    // sets the ratio on its target.
    EXPECT_EQ(cells.devicePixelRatio(), GetParam());
}

// Runs of equal cells, single cells between them, and cells left out: each drawn cell as drawCell
// draws it, in images that hold the whole picture or cut through its cells.
TEST_P(CellRendererAtRatio, DrawsChosenCellsAsDrawCellDoes)
{
    Grid grid = randomGrid(5);
    for (int column = 1; column <= kColumns; ++column) {
        grid.at(column, 2) = {3, 2, '#'};  // a whole row of one cell
        // Columns 10 to 16 form one run, then 17 to 19 keep their random cells. The first run has
        // only columns 1 to 6, and column 80 stands alone at the right edge.
        if (column % 10 < 7) grid.at(column, 3) = {5, 1, 'W'};  // runs of seven
    }
    CellChanges chosen;  // only where they are matters: the cells are drawn as the grid holds them
    // Rows 2 and 3 are chosen whole to keep their runs. Elsewhere one cell in five is left out: in
    // row 1 these are columns 1, 6, 11 and so on, so a run must not be carried across the gap.
    for (int row = 1; row <= kRows; ++row)
        for (int column = 1; column <= kColumns; ++column)
            if (row == 2 || row == 3 || (column * 7 + row * 3) % 5 != 0)
                chosen.push_back({std::uint8_t(column), std::uint8_t(row), kDefaultCell, kDefaultCell});
    // A cell may be listed twice, and drawing it again must not change its pixels.
    chosen.push_back(chosen.front());  // twice: the same
    for (const FontCase& c : kFontCases) {
        CellRenderer renderer(c.font, GetParam());
        const QSize cell = renderer.deviceCellSize();
        // The second size ends halfway through column 76 and three pixels into row 3, so it cuts
        // through the last cell of the run in columns 70 to 76.
        for (const QSize size : {renderer.devicePictureSize() + QSize(3, 3),
                                 QSize(cell.width() * 75 + cell.width() / 2, cell.height() * 2 + 3)}) {
            QImage runs = blackImage(size);
            QImage single = blackImage(size);
            renderer.drawCells(runs, grid, chosen, PaletteColors::standard());
            // The reference image takes the same cells in the same order, one at a time. Cells
            // left out stay black in both images, which would reveal a run that spreads too far.
            for (const CellChange& at : chosen) {
                const Cell& each = grid.at(at.column, at.row);
                renderer.drawCell(single, at.column, at.row, each.ch, PaletteColors::standard().fg(each.fg),
                                  PaletteColors::standard().bg(each.bg));
            }
            ASSERT_EQ(runs, single) << c.name << " " << size.width();
        }
    }
}

TEST_P(CellRendererAtRatio, DrawsOnlyWhatFitsInAnImageThatCutsThroughCells)
{
    for (const FontCase& c : kFontCases) {
        CellRenderer renderer(c.font, GetParam());
        const QSize cell = renderer.deviceCellSize();
        // The sizes end just inside a cell, halfway through the last column, after a single pixel,
        // and one pixel short of the full picture. At ratio 1 the last one drops exactly the
        // border's column and row.
        const QSize sizes[] = {{cell.width() * 3 + 2, cell.height() + 3},
                               {cell.width() * 79 + cell.width() / 2, cell.height() * 39 + 1},
                               {1, 1},
                               {renderer.devicePictureSize().width() - 1, renderer.devicePictureSize().height() - 1}};
        for (const QSize size : sizes) {
            QImage masked = blackImage(size);
            QImage plain = blackImage(size);
            // Both calls use seed 3 and so draw equal grids.
            renderer.drawGrid(masked, randomGrid(3), PaletteColors::standard());
            renderer.drawGridPlain(plain, randomGrid(3), PaletteColors::standard());
            ASSERT_LE(largestChannelDifference(masked, plain), c.tolerance) << c.name << " " << size.width();
        }
    }
}

TEST(CellRenderer, DrawsOnlyWhatFitsInASmallerImage)
{
    CellRenderer renderer(pixelFont("Courier", 13, true));
    QImage small(renderer.cellSize().width() * 3 + 2, renderer.cellSize().height() + 3, CellRenderer::kFormat);
    small.fill(Qt::black);
    Grid grid;
    grid.at(4, 1) = {5, 5, ' '};  // red, beyond the image's right edge but for two columns
    renderer.drawGrid(small, grid, PaletteColors::standard());
    // With cells w pixels wide, the fourth starts at x = 3w and the image ends at x = 3w + 1, so
    // its last column must show that cell's background.
    EXPECT_EQ(small.pixel(small.width() - 1, 0), qRgb(128, 0, 0));
    EXPECT_EQ(small.pixel(0, 0), qRgb(0, 0, 0));
}

// These formats differ from the one used elsewhere, one of them with 24 bits per pixel. The start
// font has tolerance 0, so the images are compared exactly.
TEST(CellRenderer, DrawsIntoAnyImageFormatAsThePlainPainterDoes)
{
    CellRenderer renderer(startDrawingFont());
    for (const QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888}) {
        QImage masked(renderer.devicePictureSize(), format);
        masked.fill(Qt::black);
        // The copy shares its pixels with the original until one of them is written to, so both
        // drawings start from the same black image without affecting each other.
        QImage plain = masked;
        renderer.drawGrid(masked, randomGrid(4), PaletteColors::standard());
        renderer.drawGridPlain(plain, randomGrid(4), PaletteColors::standard());
        EXPECT_EQ(masked, plain) << format;
    }
}

TEST(CellRenderer, MeasuresCellsInDevicePixelsAndCoversThemInLogicalOnes)
{
    // Three ratios: 1, where device and logical pixels are the same, 2, and 1.5, where cell edges
    // can fall between logical pixels.
    const CellRenderer one(startDrawingFont(), 1);
    const CellRenderer two(startDrawingFont(), 2);
    const CellRenderer oneAndHalf(startDrawingFont(), 1.5);
    const QSize cell = one.deviceCellSize();
    // At ratio 2 the glyphs come from the font at twice its size: about twice the cell.
    EXPECT_NEAR(two.deviceCellSize().width(), 2 * cell.width(), 1);
    EXPECT_NEAR(two.deviceCellSize().height(), 2 * cell.height(), 2);
    EXPECT_EQ(one.cellSize(), cell);
    // Column 3 and row 2 have two cells to the left and one above, hence the offsets 2w and h.
    EXPECT_EQ(one.cellRect(3, 2), QRect(2 * cell.width(), cell.height(), cell.width(), cell.height()));
    // The extra pixel in each direction holds the border.
    EXPECT_EQ(one.pictureSize(), QSize(80 * cell.width() + 1, 40 * cell.height() + 1));

    for (const CellRenderer* renderer : {&two, &oneAndHalf}) {
        const qreal ratio = renderer->devicePixelRatio();
        for (const QPoint at : {QPoint(1, 1), QPoint(2, 1), QPoint(7, 3), QPoint(80, 40)}) {
            const QRect device = renderer->deviceCellRect(at.x(), at.y());
            const QRect logical = renderer->cellRect(at.x(), at.y());
            // The logical rectangle covers the device one, and by less than a logical pixel more.
            EXPECT_LE(logical.left() * ratio, device.left());
            // The left edge is rounded down: at ratio 2 a device edge of 7 gives logical 3, since
            // 3 x 2 = 6 is not beyond it and 4 x 2 = 8 is.
            EXPECT_GT((logical.left() + 1) * ratio, device.left());
            // QRect::right() is the last pixel inside, so 1 is added to get the outer edge. That
            // edge is rounded up: a device edge of 13 at ratio 2 gives 7, as 14 covers it and 12
            // does not.
            EXPECT_GE((logical.right() + 1) * ratio, device.right() + 1);
            EXPECT_LT(logical.right() * ratio, device.right() + 1);
            EXPECT_LE(logical.top() * ratio, device.top());
            EXPECT_GE((logical.bottom() + 1) * ratio, device.bottom() + 1);
        }
        // The picture width is rounded up in the same way, so the logical size never cuts off the
        // border.
        EXPECT_GE(renderer->pictureSize().width() * ratio, renderer->devicePictureSize().width());
        EXPECT_LT((renderer->pictureSize().width() - 1) * ratio, renderer->devicePictureSize().width());
    }

    // The back buffer arrives ready to draw on: device size, ratio, format and black pixels are
    // all set.
    const QImage buffer = two.makeBackBuffer();
    EXPECT_EQ(buffer.size(), two.devicePictureSize());
    EXPECT_EQ(buffer.devicePixelRatio(), 2);
    EXPECT_EQ(buffer.format(), CellRenderer::kFormat);
    EXPECT_EQ(buffer.pixel(0, 0), qRgb(0, 0, 0));
}

// A picture drawn at ratio 1 and doubled has every glyph edge two device pixels wide: each
// aligned 2 x 2 block is one colour. Drawn at device pixels, some edges fall inside a block.
TEST(CellRenderer, DrawsGlyphEdgesOneDevicePixelWideAtRatioTwo)
{
    Grid grid;
    const char text[] = "Hello, world: AMWxo@#/\\|";
    // The text fills the first 24 cells of row 1 and stops at the terminating zero; the other
    // cells stay default.
    for (int i = 0; text[i] != 0; ++i) grid.at(i + 1, 1) = {8, 1, static_cast<unsigned char>(text[i])};
    // Counts the 2 x 2 blocks in the first row of cells that hold more than one colour. Blocks
    // start at even pixels, and a leftover single row or column is skipped, so no pixel outside
    // the image is read.
    const auto blocksSplitByAnEdge = [&](qreal ratio) {
        CellRenderer renderer(startDrawingFont(), ratio);
        QImage image = renderer.makeBackBuffer();
        renderer.drawGrid(image, grid, PaletteColors::standard());
        int split = 0;
        const int bottom = renderer.deviceCellSize().height();
        for (int y = 0; y + 1 < bottom; y += 2) {
            for (int x = 0; x + 1 < image.width(); x += 2) {
                const QRgb p = image.pixel(x, y);
                if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p) ++split;
            }
        }
        return split;
    };
    const int splitAtTwo = blocksSplitByAnEdge(2);
    EXPECT_GT(splitAtTwo, 40);
    // A doubled rendering at ratio 1, for comparison, splits none.
    CellRenderer one(startDrawingFont(), 1);
    QImage small = one.makeBackBuffer();
    one.drawGrid(small, grid, PaletteColors::standard());
    // The default scaling takes the nearest pixel without blending, so each pixel becomes an
    // aligned 2 x 2 block of its own colour.
    const QImage doubled = small.scaled(small.size() * 2);
    int splitDoubled = 0;
    for (int y = 0; y + 1 < 2 * one.deviceCellSize().height(); y += 2)
        for (int x = 0; x + 1 < doubled.width(); x += 2)
            if (doubled.pixel(x + 1, y) != doubled.pixel(x, y) || doubled.pixel(x, y + 1) != doubled.pixel(x, y))
                ++splitDoubled;
    EXPECT_EQ(splitDoubled, 0);
}

TEST_P(CellRendererAtRatio, DrawsTheBorderJustOutsideTheGrid)
{
    CellRenderer renderer(startDrawingFont(), GetParam());
    // Two pixels more each way leave room to see that nothing is drawn past the border.
    QImage image = blackImage(renderer.devicePictureSize() + QSize(2, 2));
    // An empty grid shows only black paper, so a white pixel can come only from the border.
    renderer.drawGrid(image, Grid{}, PaletteColors::standard());
    const int right = 80 * renderer.deviceCellSize().width();
    const int bottom = 40 * renderer.deviceCellSize().height();
    const QRgb white = qRgb(255, 255, 255);
    const QRgb black = qRgb(0, 0, 0);
    // The right line begins at the top, y = 0, but the bottom line begins at x = 1, so the pixel
    // at (0, bottom) stays black. The two lines meet at (right, bottom), and their neighbours on
    // both sides are black.
    const struct {
        QPoint at;
        QRgb color;
    } kPixels[] = {
        {{right, 0}, white},      {{right, bottom - 1}, white}, {{right, bottom}, white}, {{1, bottom}, white},
        {{0, bottom}, black},     {{right + 1, 0}, black},      {{right - 1, 0}, black},  {{right, bottom + 1}, black},
        {{1, bottom - 1}, black}, {{right + 1, bottom}, black},
    };
    for (const auto& p : kPixels) EXPECT_EQ(image.pixel(p.at), p.color) << p.at.x() << ", " << p.at.y();
}

// GoogleTest allows no dot in a test name, so the ratio is cut to an integer, giving Ratio1 and
// Ratio2. Adding 1.5 would yield Ratio1 again and clash, so the naming would have to change with
// it.
INSTANTIATE_TEST_SUITE_P(Ratios, CellRendererAtRatio, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return "Ratio" + std::to_string(int(info.param)); });
