// Import Image: RGBA pixels to cells through libchafa, in 16 foregrounds on 8 normal backgrounds
// (the palettes' normal mode) and the characters the export sends.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "io/import_ansi.h"

namespace opaltint {

inline constexpr int kLargestImageSide = 16384;

enum class ImageCharacters {
    Ascii,  // printable ASCII
    Latin1,  // and the Latin-1 signs 0xA0..0xFF but the soft hyphen
    Blank,  // blanks only: blocks of background colour
};

enum class Dithering { None, Ordered, Diffusion };

struct ImageOptions {
    int columns = 80;  // 1..80
    int rows = 40;  // 1..40
    ImageCharacters characters = ImageCharacters::Ascii;
    Dithering dithering = Dithering::None;
};

// Unassociated 8-bit RGBA, rows of bytesPerLine bytes, top to bottom.
struct RgbaPixels {
    std::span<const std::uint8_t> bytes;
    int width = 0;
    int height = 0;
    int bytesPerLine = 0;
};

// Why an image of that many pixels is refused ("the image is 0 x 0 pixels"), or nothing.
std::optional<std::string> imageSizeRefusal(int width, int height);

struct CellCount {
    int columns;
    int rows;
    friend bool operator==(const CellCount&, const CellCount&) = default;
};

// The most cells within columns x rows that show the image in its own shape, at cells
// cellAspect (width / height) as wide as tall.
CellCount fitImage(int width, int height, double cellAspect, int columns = 80, int rows = 40);

// The size of an imported image: columns and rows as given (0 for not given), the one not given
// from the image's shape, and with neither, the fit in 80 x 40.
CellCount imageCells(int width, int height, double cellAspect, int columns, int rows);

// The image scaled to options.columns x options.rows cells. Colours map to palette indices
// through their letters. Throws ImportRefused for an image refused by size or pixels that do
// not make it up, and std::invalid_argument for sizes outside the picture.
ImportedCells importImage(const RgbaPixels& pixels, const ImageOptions& options);

}  // namespace opaltint
