// The export text in parts of whole rows, for receivers that keep only so much of a typed line.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "io/command_template.h"
#include "model/grid.h"

namespace opaltint {

// A stock receiver keeps this many bytes of a typed line, counted as UTF-8, and drops the rest.
inline constexpr std::size_t kServerLineLimit = 7990;
// The editor's line limit: room for the command typed before the picture.
inline constexpr std::size_t kDefaultLineLimit = 7800;

// Rows firstRow..lastRow of the picture, as a text that starts from the receiver's start state
// and does not end with the "%r" of its last row: the end of the line ends that row.
struct ExportPart {
    int firstRow;
    int lastRow;
    std::string text;  // 8-bit, as the export writes it
    std::size_t size;  // utf8Size(text)

    friend bool operator==(const ExportPart&, const ExportPart&) = default;
};

// A line limit too small for a row on its own and the command around it; names the longest row.
class LineLimitError : public std::runtime_error {
public:
    LineLimitError(int row, std::size_t rowSize, std::size_t commandSize, std::size_t lineLimit);
    int row;
    std::size_t rowSize;
    std::size_t commandSize;
    std::size_t lineLimit;
};

// The export text of the grid for backIndex in parts, each at most lineLimit bytes as UTF-8 once
// the command template (one without a fault) wraps it as part n. When the whole text fits, the one
// part is exportText itself (rows 1 to 40). Otherwise rows are taken in order as long as they fit;
// the parts cover rows 1 to 40 between them, blank rows at the bottom leaving no text. Nothing
// when the sanity check fails; throws LineLimitError when some row does not fit a line alone.
std::optional<std::vector<ExportPart>> exportParts(const Grid& grid, int backIndex, std::size_t lineLimit,
                                                   std::string_view commandTemplate = kTextField);

// A row that does not fit a line on its own, with the command of part 1 around it.
struct LongRow {
    int row;
    std::size_t size;  // of its text alone, without the command

    friend bool operator==(const LongRow&, const LongRow&) = default;
};

// The rows exportParts would refuse, in order; none when the whole text fits a line. Nothing when
// the sanity check fails.
std::optional<std::vector<LongRow>> longRows(const Grid& grid, int backIndex, std::size_t lineLimit,
                                             std::string_view commandTemplate = kTextField);

}  // namespace opaltint
