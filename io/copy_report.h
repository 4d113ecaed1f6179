// What the status bar says after Copy to Clip: the size of the text, whether it fits a line, and
// which cells the receiver will not show as they hold.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "io/character_caveats.h"
#include "io/export_parts.h"

namespace opaltint {

// "3 cells went out as blanks (2 control characters, 1 undefined byte); 5 cells hold characters a
// Latin-1 connection cannot show; 1 cell holds a soft hyphen, which a UTF-8 connection drops",
// each clause only when it counts a cell; empty when none does.
std::string caveatReport(const CaveatCount& caveats);

// "Copied 3,621 characters" for the export text; "Copied 28,342 characters: longer than a line
// of 7,800; use File > Copy in Parts" when its size as UTF-8 is over lineLimit; then "; " and the
// caveatReport, if any.
std::string copyReport(std::string_view text, const CaveatCount& caveats, std::size_t lineLimit = kDefaultLineLimit);

}  // namespace opaltint
