// Fuzzes the drawing file reader: every input either fails with one of the reader's messages or
// loads to a grid that comes back unchanged from a write and a second read, with no more bytes
// passed over than it holds.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "io/drawing_file.h"
#include "io/export_text.h"

using namespace opaltint;

namespace {

bool isDigitMessage(const std::string& message)
{
    const std::string_view tail = "' is not a valid integer value";
    return message.size() > tail.size() + 1 && message.front() == '\'' &&
        std::string_view(message).substr(message.size() - tail.size()) == tail;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        std::size_t ignored = 0;
        const Grid grid = readDrawing(bytes, &ignored);
        if (ignored > size) std::abort();
        const std::string written = writeDrawing(grid);
        if (written.size() != kDrawingFileSize) std::abort();
        if (!(readDrawing(written) == grid)) std::abort();
        (void)exportText(grid, 1);  // whatever a file holds, the export copes
    } catch (const DrawingReadError& e) {
        const bool known =
            e.kind == DrawingReadError::Kind::Format ? e.what() == std::string(kNotADrawing) : isDigitMessage(e.what());
        if (!known || e.line < 1 || e.column < 1) std::abort();
    }
    return 0;
}
