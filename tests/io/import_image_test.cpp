// Import Image: palette colours come back through their letters, the characters stay in the
// chosen set, the size fits the image's shape, and images beyond the limits are refused.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/import_image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "io/ansi_colors.h"
#include "model/palette.h"

using namespace opaltint;

namespace {

constexpr int kBytesPerPixel = 4;

struct Image {
    int width;
    int height;
    std::vector<std::uint8_t> bytes;

    Image(int w, int h) : width(w), height(h), bytes(std::size_t(w * h * kBytesPerPixel)) {}
    void set(int x, int y, Rgb rgb)
    {
        std::uint8_t* p = &bytes[std::size_t((y * width + x) * kBytesPerPixel)];
        p[0] = rgb.r, p[1] = rgb.g, p[2] = rgb.b, p[3] = 255;
    }
    RgbaPixels pixels() const { return {bytes, width, height, width * kBytesPerPixel}; }
};

constexpr int kAreaColumns = 20;  // 4 x 4 areas of 20 x 10 cells fill the picture
constexpr int kAreaRows = 10;
constexpr int kCellPixels = 8;

// The 16 foreground colours in large areas, four to a row.
Image paletteAreas()
{
    Image image(kColumns * kCellPixels, kRows * kCellPixels);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const int area = (y / (kAreaRows * kCellPixels)) * 4 + x / (kAreaColumns * kCellPixels);
            image.set(x, y, foregroundColor(kFirstIndex + area));
        }
    return image;
}

// Soft shapes in many colours, as a photo has them.
Image photoLike(int width, int height)
{
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double u = double(x) / width, v = double(y) / height;
            image.set(
                x, y,
                {std::uint8_t(255 * u), std::uint8_t(127 + 127 * std::sin(9 * u * v)), std::uint8_t(255 * (1 - v))});
        }
    return image;
}

TEST(ImportImage, GivesPaletteColoursBackThroughTheirLetters)
{
    for (const Dithering dithering : {Dithering::None, Dithering::Ordered, Dithering::Diffusion}) {
        for (const ImageCharacters characters :
             {ImageCharacters::Ascii, ImageCharacters::Latin1, ImageCharacters::Blank}) {
            const ImportedCells cells = importImage(paletteAreas().pixels(), {kColumns, kRows, characters, dithering});
            ASSERT_EQ(cells.block.width(), kColumns);
            ASSERT_EQ(cells.block.height(), kRows);
            for (int area = 0; area < 16; ++area) {
                const int index = kFirstIndex + area;
                // Gray lies as far from black as from silver, and blanks have no other way to show it.
                if (characters == ImageCharacters::Blank && index == 1) continue;
                // The middle of each area, away from the edges that scaling blends.
                const int column = (area % 4) * kAreaColumns + kAreaColumns / 2;
                const int row = (area / 4) * kAreaRows + kAreaRows / 2;
                const Cell cell = cells.block.at(column, row);
                SCOPED_TRACE("index " + std::to_string(index) + ", dithering " + std::to_string(int(dithering)) +
                             ", characters " + std::to_string(int(characters)));
                // Normal mode has no bright backgrounds: a bright area shows its hue as the
                // background, or as a character on another background.
                const bool blank = cell.ch == ' ';
                const char letter = colorLetter(index);
                EXPECT_TRUE(colorLetter(cell.bg) == letter || (!blank && colorLetter(cell.fg) == letter))
                    << "fg " << cell.fg << ", bg " << cell.bg << ", ch " << cell.ch;
                EXPECT_FALSE(inBrightBackgroundRow(cell.bg));
            }
        }
    }
}

TEST(ImportImage, KeepsToTheChosenCharacters)
{
    const Image photo = photoLike(320, 240);
    struct Case {
        ImageCharacters characters;
        bool (*allowed)(unsigned char);
    };
    const Case cases[] = {
        {ImageCharacters::Ascii, [](unsigned char c) { return c >= 0x20 && c <= 0x7E; }},
        {ImageCharacters::Latin1, [](unsigned char c) { return (c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c != 0xAD); }},
        {ImageCharacters::Blank, [](unsigned char c) { return c == ' '; }},
    };
    for (const Case& c : cases) {
        const ImportedCells cells = importImage(photo.pixels(), {60, 30, c.characters, Dithering::Diffusion});
        EXPECT_EQ(cells.report, ImportReport{});
        int different = 0;
        for (const Cell& cell : cells.block.cells()) {
            EXPECT_TRUE(c.allowed(cell.ch)) << int(cell.ch);
            different += cell != cells.block.cells()[0];
        }
        EXPECT_GT(different, 100);  // a picture, not one cell copied
    }
}

TEST(ImportImage, FitsTheImageShapeAtTheCellShape)
{
    struct Case {
        int width;
        int height;
        double cellAspect;
        CellCount cells;
    };
    const Case cases[] = {
        {1024, 768, 0.5, {80, 30}},  // wide: the columns are full
        {640, 800, 0.5, {64, 40}},  // tall: the rows are full
        {800, 800, 1.0, {40, 40}},  {16384, 1, 0.5, {80, 1}}, {1, 16384, 0.5, {1, 40}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fitImage(c.width, c.height, c.cellAspect), c.cells) << c.width << "x" << c.height;
}

TEST(ImportImage, RefusesImagesBeyondTheLimits)
{
    EXPECT_EQ(imageSizeRefusal(0, 0), "the image is 0 x 0 pixels");
    EXPECT_EQ(imageSizeRefusal(16385, 10), "the image is 16385 x 10 pixels, more than 16384 on a side");
    EXPECT_EQ(imageSizeRefusal(16384, 16384), std::nullopt);
    const Image small(4, 4);
    EXPECT_THROW(importImage({small.bytes, 0, 0, 0}, {}), ImportRefused);
    EXPECT_THROW(importImage({std::span(small.bytes).first(60), 4, 4, 16}, {}), ImportRefused);
    EXPECT_THROW(importImage(small.pixels(), {81, 40}), std::invalid_argument);
}

}  // namespace
