// Fuzzes the percent-code decoder: every text is either refused at an offset inside it, or shows a
// picture of valid indices that its export carries back with every visible part unchanged.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "io/character_caveats.h"
#include "io/export_text.h"
#include "io/import_text.h"
#include "model/palette.h"

using namespace opaltint;

namespace {

bool validIndex(int index) { return index >= kFirstIndex && index <= kLastIndex; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The receiver's background varies with the input, and the corpus stays plain text.
    const int back = kFirstIndex + static_cast<int>(size % kLastIndex);
    Grid shown;
    try {
        shown = importText(text, back);
    } catch (const ImportError& e) {
        if (e.offset > size || e.reason.empty()) std::abort();
        return 0;
    }
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            const Cell& cell = shown.at(column, row);
            if (!validIndex(cell.fg) || !validIndex(cell.bg)) std::abort();
        }
    }
    const auto exported = exportText(shown, back);
    if (!exported) return 0;  // a pairing that the sanity check refuses to send
    const Grid again = importText(*exported, back);  // the decoder takes every text the export writes
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            const Cell& first = shown.at(column, row);
            const Cell& second = again.at(column, row);
            // A blank shows no foreground, so the export need not keep it.
            const unsigned char ch = sentCharacter(first.ch);
            if (second.ch != ch || second.bg != first.bg || (ch != ' ' && second.fg != first.fg)) std::abort();
        }
    }
    return 0;
}
