// The cached cell renderer against the plain painter drawing.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <random>

#include "render/cell_renderer.h"

using namespace opaltint;

namespace {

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

QFont pixelFont(const char* family, int pixels, bool italic = false)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setItalic(italic);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

}  // namespace

TEST(CellRenderer, CachedDrawingIsPixelIdenticalToThePlainDrawing)
{
    const QFont fonts[] = {pixelFont("Courier", 13), pixelFont("Courier", 21, true), pixelFont("Nimbus Sans", 15)};
    for (const QFont& font : fonts) {
        CellRenderer renderer(font);
        const QSize picture(80 * renderer.cellSize().width() + 7, 40 * renderer.cellSize().height() + 5);
        for (unsigned seed : {1u, 2u}) {
            const Grid grid = randomGrid(seed);
            QImage cached(picture, CellRenderer::kFormat);
            QImage plain(picture, CellRenderer::kFormat);
            cached.fill(Qt::black);
            plain.fill(Qt::black);
            renderer.drawGrid(cached, grid, PaletteColors::standard());
            renderer.drawGridPlain(plain, grid, PaletteColors::standard());
            ASSERT_EQ(cached, plain) << font.family().toStdString() << " seed " << seed;
        }
    }
}

TEST(CellRenderer, DrawsOnlyWhatFitsInASmallerImage)
{
    CellRenderer renderer(pixelFont("Courier", 13));
    QImage small(renderer.cellSize().width() * 3 + 2, renderer.cellSize().height() + 3, CellRenderer::kFormat);
    small.fill(Qt::black);
    Grid grid;
    grid.at(4, 1) = {5, 5, ' '};  // red, beyond the image's right edge but for two columns
    renderer.drawGrid(small, grid, PaletteColors::standard());
    EXPECT_EQ(small.pixel(small.width() - 1, 0), qRgb(128, 0, 0));
    EXPECT_EQ(small.pixel(0, 0), qRgb(0, 0, 0));
}
