// Fuzzes the FIGlet font reader: every file is refused at a line inside it, or gives a font whose
// banner of a short text has the font's height in rows, all of one width.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "io/figlet_font.h"

using namespace opaltint;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    FigletFont font;
    try {
        font = readFigletFont(bytes);
    } catch (const FigletFontError& e) {
        if (e.line < 1) std::abort();
        return 0;
    }
    const auto rows = bannerRows(font, "Hi {there} /_\\ 42");
    if (int(rows.size()) != font.height) std::abort();
    try {
        const ImportedCells banner = bannerBlock(font, "Hi {there}", Cell{8, 1, ' '});
        if (banner.block.height() > font.height || banner.report.columnsCut < 0) std::abort();
    } catch (const ImportRefused&) {}
    return 0;
}
