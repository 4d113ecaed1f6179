// Fuzzes the clipboard's block reader: every input either fails with a message that points inside
// it, or reads to a block that writes back to the same bytes and puts down and reverts cleanly.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "io/cell_clipboard.h"

using namespace opaltint;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const Block block = readCellClipboard(bytes);
        if (writeCellClipboard(block) != bytes) std::abort();
        // Put down so that it hangs over the bottom-right corner, where the cut-off is.
        const CellPosition topLeft{kColumns - block.width() / 2, kRows - block.height() / 2};
        Grid grid;
        const CellChanges changes = block.putDown(grid, topLeft, Blanks::Transparent, 1);
        undoChanges(grid, changes);
        if (!(grid == Grid())) std::abort();
    } catch (const CellClipboardError& e) {
        const std::string prefix = "byte " + std::to_string(e.offset) + ": ";
        if (e.offset > size || std::string_view(e.what()).substr(0, prefix.size()) != prefix) std::abort();
    }
    return 0;
}
