// The block that pasted text makes: percent-code text as a receiver shows it, or plain lines of
// characters in the brush colours.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include "model/block.h"

namespace opaltint {

// Whether the text holds any percent code or repeat form: "%c", "%b", "%r", "%%", "[x(" or "[y(".
// Text without one is plain, and a lone '%' or '[' in it is a character like any other.
bool holdsPercentCodes(std::string_view text);

struct PastedText {
    Block block;
    bool percentCode;  // decoded, rather than plain lines
    bool cutOff;  // plain lines reached beyond 80 columns or 40 rows, and that part was left out
};

// The block that 8-bit text shows. Percent-code text is read as importText reads it for a receiver
// whose own background is backIndex, and the block is as wide as its longest row and as tall as
// its rows; it throws ImportError where the text does not decode. Plain text is one row per line
// (LF or CR LF), each byte a character in the colours of pen, shorter lines filled out with blanks
// on pen's background. Nothing when the text holds no cell.
std::optional<PastedText> pastedText(std::string_view text, int backIndex, Cell pen);

}  // namespace opaltint
