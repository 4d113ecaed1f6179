// Fuzzes pasted text: every text is refused at an offset inside it, makes no block, or makes a
// block of 1..80 by 1..40 cells that shows what the decoder shows, or the plain lines themselves.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "io/import_text.h"
#include "io/paste_text.h"
#include "model/palette.h"

using namespace opaltint;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int back = kFirstIndex + static_cast<int>(size % kLastIndex);
    const Cell pen{3, 2, '#'};
    std::optional<PastedText> pasted;
    try {
        pasted = pastedText(text, back, pen);
    } catch (const ImportError& e) {
        if (e.offset > size || e.reason.empty() || !holdsPercentCodes(text)) std::abort();
        return 0;
    }
    if (!pasted) return 0;
    const Block& block = pasted->block;
    if (block.width() < 1 || block.width() > kColumns || block.height() < 1 || block.height() > kRows) std::abort();
    if (pasted->percentCode) {
        const Grid shown = importText(text, back);
        for (int row = 1; row <= block.height(); ++row)
            for (int column = 1; column <= block.width(); ++column)
                if (!(block.at(column, row) == shown.at(column, row))) std::abort();
        return 0;
    }
    // Plain: the first line's characters start the first row, in the pen's colours.
    for (int column = 1; column <= block.width() && std::size_t(column) <= size; ++column) {
        const Cell& cell = block.at(column, 1);
        if (cell.fg != pen.fg || cell.bg != pen.bg) std::abort();
        const char ch = text[std::size_t(column - 1)];
        if (ch == '\n' || ch == '\r') break;
        if (cell.ch != static_cast<unsigned char>(ch)) std::abort();
    }
    return 0;
}
