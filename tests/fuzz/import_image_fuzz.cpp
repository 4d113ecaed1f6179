// Fuzzes Import Image on pixels: the first bytes choose the image's size and the options, the rest
// are its pixels; the cells are always the size asked, of the palettes' normal mode.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "io/import_image.h"
#include "model/palette.h"

using namespace opaltint;

namespace {

constexpr std::size_t kHeader = 6;
constexpr int kLargestFuzzedSide = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < kHeader) return 0;
    const int width = data[0] % kLargestFuzzedSide, height = data[1] % kLargestFuzzedSide;
    ImageOptions options;
    options.columns = 1 + data[2] % kColumns;
    options.rows = 1 + data[3] % kRows;
    options.characters = static_cast<ImageCharacters>(data[4] % 3);
    options.dithering = static_cast<Dithering>(data[5] % 3);
    std::vector<std::uint8_t> pixels(std::size_t(width * height * 4));
    for (std::size_t i = 0; i < pixels.size() && size > kHeader; ++i) pixels[i] = data[kHeader + i % (size - kHeader)];
    try {
        const ImportedCells cells = importImage({pixels, width, height, width * 4}, options);
        if (cells.block.width() != options.columns || cells.block.height() != options.rows) std::abort();
        for (const Cell& cell : cells.block.cells()) {
            if (cell.fg < kFirstIndex || cell.fg > kLastIndex || cell.bg < kFirstIndex || cell.bg > kRowLength)
                std::abort();
        }
    } catch (const ImportRefused&) {
        if (width > 0 && height > 0) std::abort();  // only the empty image is refused here
    }
    return 0;
}
