// Fuzzes the recovery note reader: every input either fails with a message that names a line
// inside it, or reads to a note that writes back to the very same bytes.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "io/recovery_note.h"

using namespace opaltint;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const RecoveryNote note = readRecoveryNote(bytes);
        if (writeRecoveryNote(note) != bytes) std::abort();
    } catch (const RecoveryNoteError& e) {
        const auto lines = std::count(bytes.begin(), bytes.end(), '\n');
        const std::string prefix = "line " + std::to_string(e.line) + ": ";
        if (e.line < 1 || e.line > lines + 1 || std::string_view(e.what()).substr(0, prefix.size()) != prefix)
            std::abort();
    }
    return 0;
}
