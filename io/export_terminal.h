// The picture for terminals and web pages: UTF-8 text with 16-colour SGR codes, and one
// self-contained HTML page.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "model/grid.h"

namespace opaltint {

// UTF-8 text that a terminal shows as the picture: each row its 80 characters with the SGR codes
// of their colours (90..97 and 100..107 for the bright rows), then a reset and a line feed. Cells
// whose character the export sends as a blank (controls, undefined bytes) show a blank.
std::string exportAnsi(const Grid& grid);

// A page with inline CSS and no scripts that shows the picture cell for cell in a <pre> in the
// drawing font's family (monospace where the browser lacks it).
std::string exportHtml(const Grid& grid, std::string_view fontFamily);

}  // namespace opaltint
