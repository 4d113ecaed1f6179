// Hands the pixels to libchafa's 16/8 canvas and reads its characters and colour numbers back.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/import_image.h"

#include <chafa.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "io/ansi_colors.h"
#include "model/look_alike.h"

namespace opaltint {
namespace {

constexpr gunichar kFirstAscii = 0x20, kLastAscii = 0x7E;
constexpr gunichar kFirstLatin1 = 0xA0, kLastLatin1 = 0xFF, kSoftHyphen = 0xAD;
constexpr int kBytesPerPixel = 4;
constexpr int kLastNormalBackground = 7;

template <typename T, void (*Free)(T*)> struct Freer {
    void operator()(T* p) const { Free(p); }
};
using CanvasConfig = std::unique_ptr<ChafaCanvasConfig, Freer<ChafaCanvasConfig, chafa_canvas_config_unref>>;
using SymbolMap = std::unique_ptr<ChafaSymbolMap, Freer<ChafaSymbolMap, chafa_symbol_map_unref>>;
using Canvas = std::unique_ptr<ChafaCanvas, Freer<ChafaCanvas, chafa_canvas_unref>>;

SymbolMap symbolsFor(ImageCharacters characters)
{
    SymbolMap map(chafa_symbol_map_new());
    switch (characters) {
    case ImageCharacters::Blank:
        chafa_symbol_map_add_by_range(map.get(), ' ', ' ');
        break;
    case ImageCharacters::Latin1:
        chafa_symbol_map_add_by_range(map.get(), kFirstLatin1, kSoftHyphen - 1);
        chafa_symbol_map_add_by_range(map.get(), kSoftHyphen + 1, kLastLatin1);
        [[fallthrough]];
    case ImageCharacters::Ascii:
        chafa_symbol_map_add_by_range(map.get(), kFirstAscii, kLastAscii);
        break;
    }
    return map;
}

ChafaDitherMode ditherMode(Dithering dithering)
{
    switch (dithering) {
    case Dithering::Ordered:
        return CHAFA_DITHER_MODE_ORDERED;
    case Dithering::Diffusion:
        return CHAFA_DITHER_MODE_DIFFUSION;
    case Dithering::None:
        break;
    }
    return CHAFA_DITHER_MODE_NONE;
}

// Whether every pixel has one of the 16 palette colours; a photo fails at its first few pixels.
bool inPaletteColors(const RgbaPixels& pixels)
{
    std::array<std::uint32_t, kAnsiColors> palette{};
    for (int ansi = 0; ansi < kAnsiColors; ++ansi)
        palette[std::size_t(ansi)] = foregroundColor(foregroundFromAnsi(ansi)).packed();
    for (int y = 0; y < pixels.height; ++y) {
        const std::uint8_t* p = pixels.bytes.data() + std::size_t(y) * std::size_t(pixels.bytesPerLine);
        for (int x = 0; x < pixels.width; ++x, p += kBytesPerPixel) {
            const std::uint32_t rgb = (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
            if (std::find(palette.begin(), palette.end(), rgb) == palette.end()) return false;
        }
    }
    return true;
}

}  // namespace

std::optional<std::string> imageSizeRefusal(int width, int height)
{
    const std::string size = std::to_string(width) + " x " + std::to_string(height) + " pixels";
    if (width <= 0 || height <= 0) return "the image is " + size;
    if (width > kLargestImageSide || height > kLargestImageSide)
        return "the image is " + size + ", more than " + std::to_string(kLargestImageSide) + " on a side";
    return std::nullopt;
}

CellCount fitImage(int width, int height, double cellAspect, int columns, int rows)
{
    if (width <= 0 || height <= 0 || cellAspect <= 0) return {columns, rows};
    // Columns per row that keep the image's shape when each cell is cellAspect as wide as tall.
    const double shape = double(width) / double(height) / cellAspect;
    if (shape * rows <= columns) return {std::clamp(int(std::lround(shape * rows)), 1, columns), rows};
    return {columns, std::clamp(int(std::lround(columns / shape)), 1, rows)};
}

CellCount imageCells(int width, int height, double cellAspect, int columns, int rows)
{
    if (columns > 0 && rows > 0) return {columns, rows};
    if (columns <= 0 && rows <= 0) return fitImage(width, height, cellAspect);
    if (width <= 0 || height <= 0 || cellAspect <= 0)
        return {columns > 0 ? columns : kColumns, rows > 0 ? rows : kRows};
    const double shape = double(width) / double(height) / cellAspect;
    if (columns > 0) return {columns, std::clamp(int(std::lround(columns / shape)), 1, kRows)};
    return {std::clamp(int(std::lround(shape * rows)), 1, kColumns), rows};
}

ImportedCells importImage(const RgbaPixels& pixels, const ImageOptions& options)
{
    if (imageSizeRefusal(pixels.width, pixels.height))
        throw ImportRefused(ImportRefused::Cause::ImageSize, pixels.width, pixels.height);
    if (pixels.bytesPerLine < pixels.width * kBytesPerPixel ||
        pixels.bytes.size() < std::size_t(pixels.bytesPerLine) * std::size_t(pixels.height - 1) +
                std::size_t(pixels.width) * kBytesPerPixel)
        throw ImportRefused(ImportRefused::Cause::PixelsDoNotMakeImage);
    Block block(options.columns, options.rows);  // throws for sizes outside the picture

    CanvasConfig config(chafa_canvas_config_new());
    chafa_canvas_config_set_geometry(config.get(), options.columns, options.rows);
    chafa_canvas_config_set_canvas_mode(config.get(), CHAFA_CANVAS_MODE_INDEXED_16_8);
    chafa_canvas_config_set_dither_mode(config.get(), ditherMode(options.dithering));
    // A photo's contrast and colours are stretched first, which keeps its hues on the few colours
    // of the 16/8 mode (without it a red rose drifts to olive and purple); a picture drawn in the
    // palette colours is taken as it is, so that each colour stays on its own letter.
    chafa_canvas_config_set_preprocessing_enabled(config.get(), inPaletteColors(pixels) ? FALSE : TRUE);
    const SymbolMap symbols = symbolsFor(options.characters);
    chafa_canvas_config_set_symbol_map(config.get(), symbols.get());
    // Even areas of a colour the eight backgrounds lack (a bright one, gray) become characters in
    // that colour whose ink covers most of the cell.
    chafa_canvas_config_set_fill_symbol_map(config.get(), symbols.get());
    Canvas canvas(chafa_canvas_new(config.get()));
    chafa_canvas_draw_all_pixels(canvas.get(), CHAFA_PIXEL_RGBA8_UNASSOCIATED, pixels.bytes.data(), pixels.width,
                                 pixels.height, pixels.bytesPerLine);

    ImportReport report;
    for (int row = 1; row <= options.rows; ++row) {
        for (int column = 1; column <= options.columns; ++column) {
            gint fg = 0, bg = 0;
            chafa_canvas_get_raw_colors_at(canvas.get(), column - 1, row - 1, &fg, &bg);
            // Transparent and default colours come back as numbers beyond the 16: black.
            fg = fg >= 0 && fg < kAnsiColors ? fg : 0;
            bg = bg >= 0 && bg <= kLastNormalBackground ? bg : 0;
            const LookAlike shown = lookAlike(chafa_canvas_get_char_at(canvas.get(), column - 1, row - 1));
            if (!shown.exact) ++report.lookAlikes;
            block.at(column, row) = {foregroundFromAnsi(fg), backgroundFromAnsi(bg), shown.byte};
        }
    }
    return {block, report};
}

}  // namespace opaltint
