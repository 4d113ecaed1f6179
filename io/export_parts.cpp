// Splitting the export text into parts of whole rows that each fit a line of the receiver.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/export_parts.h"

#include <span>

#include "io/character_caveats.h"
#include "io/export_text.h"
#include "io/grouped_number.h"
#include "model/charset.h"
#include "model/palette.h"

namespace opaltint {
namespace {

constexpr std::string_view kRowEnd = "%r";

std::span<const Cell> rowsOf(const Grid& grid, int first, int last)
{
    return grid.cells().subspan(std::size_t(Grid::indexOf(1, first)), std::size_t(last - first + 1) * kColumns);
}

// A row the export leaves out when nothing follows it: blanks, as sent, on the back index.
bool blankRow(const Grid& grid, int row, int backIndex)
{
    for (const Cell& cell : rowsOf(grid, row, row))
        if (sentCharacter(cell.ch) != ' ' || clampIndex(cell.bg) != backIndex) return false;
    return true;
}

// Rows first..last from the start state, without the row end of the last one.
std::optional<std::string> partText(const Grid& grid, int first, int last, int backIndex)
{
    auto text = exportTextWithAllRowEnds(rowsOf(grid, first, last), kColumns, last - first + 1, backIndex);
    if (text) text->resize(text->size() - kRowEnd.size());
    return text;
}

// The whole text as one part where it fits the line with its command, or else each row that shows
// as a part of its own, down to the last row that is not blank.
struct RowsAlone {
    std::optional<ExportPart> whole;
    std::vector<ExportPart> alone;
};

std::optional<RowsAlone> rowsAlone(const Grid& grid, int back, std::size_t lineLimit, std::string_view commandTemplate)
{
    auto whole = exportText(grid, back);
    if (!whole) return std::nullopt;
    const std::size_t wholeSize = utf8Size(*whole);
    if (wholeSize + commandSize(commandTemplate, 1) <= lineLimit)
        return RowsAlone{ExportPart{1, kRows, std::move(*whole), wholeSize}, {}};

    int lastShown = kRows;  // the text does not fit, so some row shows
    while (lastShown > 1 && blankRow(grid, lastShown, back)) --lastShown;
    RowsAlone rows;
    for (int row = 1; row <= lastShown; ++row) {
        auto text = partText(grid, row, row, back);
        if (!text) return std::nullopt;
        const std::size_t size = utf8Size(*text);
        rows.alone.push_back({row, row, std::move(*text), size});
    }
    return rows;
}

}  // namespace

LineLimitError::LineLimitError(int row, std::size_t rowSize, std::size_t commandSize, std::size_t lineLimit)
    : std::runtime_error("Row " + std::to_string(row) + " needs " + groupedNumber(rowSize) + " bytes on its own" +
                         (commandSize > 0 ? " and " + groupedNumber(commandSize) + " for the command" : "") +
                         ", more than a line of " + groupedNumber(lineLimit)),
      row(row), rowSize(rowSize), commandSize(commandSize), lineLimit(lineLimit)
{}

std::optional<std::vector<ExportPart>> exportParts(const Grid& grid, int backIndex, std::size_t lineLimit,
                                                   std::string_view commandTemplate)
{
    const int back = clampIndex(backIndex);
    auto rows = rowsAlone(grid, back, lineLimit, commandTemplate);
    if (!rows) return std::nullopt;
    if (rows->whole) return std::vector<ExportPart>{std::move(*rows->whole)};
    std::vector<ExportPart>& alone = rows->alone;
    const int lastShown = alone.back().lastRow;
    std::size_t longest = 0;
    for (std::size_t i = 0; i < alone.size(); ++i)
        if (alone[i].size > alone[longest].size) longest = i;
    const std::size_t firstCommand = commandSize(commandTemplate, 1);
    if (alone[longest].size + firstCommand > lineLimit)
        throw LineLimitError(alone[longest].firstRow, alone[longest].size, firstCommand, lineLimit);

    // Adding a row only ever adds text, so the rows of a part are taken as long as they fit.
    std::vector<ExportPart> parts;
    for (int first = 1; first <= lastShown;) {
        const std::size_t command = commandSize(commandTemplate, int(parts.size()) + 1);
        ExportPart part = std::move(alone[std::size_t(first - 1)]);
        // A later part's number can be longer than the first's.
        if (part.size + command > lineLimit) throw LineLimitError(first, part.size, command, lineLimit);
        while (part.lastRow < lastShown) {
            auto longer = partText(grid, first, part.lastRow + 1, back);
            if (!longer) return std::nullopt;
            const std::size_t size = utf8Size(*longer);
            if (size + command > lineLimit) break;
            part = {first, part.lastRow + 1, std::move(*longer), size};
        }
        first = part.lastRow + 1;
        if (part.lastRow == lastShown) part.lastRow = kRows;  // the blank rows below need no text
        parts.push_back(std::move(part));
    }
    return parts;
}

std::optional<std::vector<LongRow>> longRows(const Grid& grid, int backIndex, std::size_t lineLimit,
                                             std::string_view commandTemplate)
{
    const auto rows = rowsAlone(grid, clampIndex(backIndex), lineLimit, commandTemplate);
    if (!rows) return std::nullopt;
    std::vector<LongRow> longOnes;
    const std::size_t command = commandSize(commandTemplate, 1);
    for (const ExportPart& row : rows->alone)
        if (row.size + command > lineLimit) longOnes.push_back({row.firstRow, row.size});
    return longOnes;
}

}  // namespace opaltint
