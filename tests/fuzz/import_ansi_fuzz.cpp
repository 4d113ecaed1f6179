// Fuzzes the ANSI art reader: every input is refused with a reason or gives a block inside the
// picture of valid indices in which no character pairs a bright foreground with a bright background.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "io/import_ansi.h"
#include "model/palette.h"

using namespace opaltint;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The encoding varies with the input, and the corpus stays plain art.
    const AnsiText encodings[] = {AnsiText::Detect, AnsiText::Cp437, AnsiText::Utf8};
    try {
        const ImportedCells art = importAnsi(bytes, encodings[size % 3]);
        const ImportReport& r = art.report;
        if (r.lookAlikes < 0 || r.colorPairsChanged < 0 || r.rowsCut < 0 || r.columnsCut < 0 || r.codesIgnored < 0)
            std::abort();
        for (const Cell& cell : art.block.cells()) {
            if (cell.fg < kFirstIndex || cell.fg > kLastIndex || cell.bg < kFirstIndex || cell.bg > kLastIndex)
                std::abort();
            if (cell.ch != ' ' && inBrightForegroundRow(cell.fg) && inBrightBackgroundRow(cell.bg)) std::abort();
            if (cell.ch < 0x20 || cell.ch == 0x7F) std::abort();
        }
    } catch (const ImportRefused& e) {
        if (std::string_view(e.what()).empty()) std::abort();
    }
    return 0;
}
