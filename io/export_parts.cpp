// Splitting the export text into parts of whole rows that each fit a line of the receiver.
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

}  // namespace

LineLimitError::LineLimitError(int row, std::size_t rowSize, std::size_t lineLimit)
    : std::runtime_error("Row " + std::to_string(row) + " needs " + groupedNumber(rowSize) +
                         " bytes on its own, more than a line of " + groupedNumber(lineLimit)),
      row(row), rowSize(rowSize), lineLimit(lineLimit)
{}

std::optional<std::vector<ExportPart>> exportParts(const Grid& grid, int backIndex, std::size_t lineLimit)
{
    const int back = clampIndex(backIndex);
    auto whole = exportText(grid, back);
    if (!whole) return std::nullopt;
    const std::size_t wholeSize = utf8Size(*whole);
    if (wholeSize <= lineLimit) return std::vector<ExportPart>{{1, kRows, std::move(*whole), wholeSize}};

    int lastShown = kRows;  // the text does not fit, so some row shows
    while (lastShown > 1 && blankRow(grid, lastShown, back)) --lastShown;

    std::vector<ExportPart> alone;  // each row as a part of its own
    std::size_t longest = 0;
    for (int row = 1; row <= lastShown; ++row) {
        auto text = partText(grid, row, row, back);
        if (!text) return std::nullopt;
        const std::size_t size = utf8Size(*text);
        alone.push_back({row, row, std::move(*text), size});
        if (size > alone[longest].size) longest = alone.size() - 1;
    }
    if (alone[longest].size > lineLimit) throw LineLimitError(alone[longest].firstRow, alone[longest].size, lineLimit);

    // Adding a row only ever adds text, so the rows of a part are taken as long as they fit.
    std::vector<ExportPart> parts;
    for (int first = 1; first <= lastShown;) {
        ExportPart part = std::move(alone[std::size_t(first - 1)]);
        while (part.lastRow < lastShown) {
            auto longer = partText(grid, first, part.lastRow + 1, back);
            if (!longer) return std::nullopt;
            const std::size_t size = utf8Size(*longer);
            if (size > lineLimit) break;
            part = {first, part.lastRow + 1, std::move(*longer), size};
        }
        first = part.lastRow + 1;
        if (part.lastRow == lastShown) part.lastRow = kRows;  // the blank rows below need no text
        parts.push_back(std::move(part));
    }
    return parts;
}

}  // namespace opaltint
