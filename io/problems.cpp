// Finding the problems of a picture: the character caveats, the export's sanity check cell by
// cell, and the parts' line limit.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/problems.h"

#include <algorithm>
#include <cstdio>

#include "io/character_caveats.h"
#include "io/export_parts.h"
#include "io/export_text.h"
#include "model/charset.h"
#include "model/palette.h"

namespace opaltint {
namespace {

// Gathers what would go wrong when a picture is sent into one list of Problem entries, sorted for
// display. findProblems first exports the picture row by row in cellsWithoutTextForm, then turns
// each run from findCaveats into an entry with characterProblem. It asks longRows for row sizes
// only when the first step found nothing. The export state passes from each row to the next, so
// rows must be exported from top to bottom. Rows and columns in the entries count from 1.
std::string cellsText(int row, int firstColumn, int lastColumn)
{
    std::string text = "Row " + std::to_string(row) + ", ";
    if (firstColumn == lastColumn) return text + "column " + std::to_string(firstColumn);
    return text + "columns " + std::to_string(firstColumn) + "-" + std::to_string(lastColumn);
}

std::string hexByte(unsigned char byte)
{
    // Five chars hold "0x", two digits and the closing zero: byte 10 gives "0x0A".
    char hex[5];
    std::snprintf(hex, sizeof hex, "0x%02X", byte);
    return hex;
}

// "€ (0x80)"; the soft hyphen, which shows as nothing, by its name.
std::string characterText(unsigned char byte)
{
    if (byte == kSoftHyphenByte) return "the soft hyphen (" + hexByte(byte) + ")";
    return utf8FromBytes(std::string(1, char(byte))) + " (" + hexByte(byte) + ")";
}

std::string onConnection(Connection connection)
{
    return " on a " + std::string(connectionName(connection)) + " connection";
}

Problem characterProblem(const CaveatRun& run)
{
    // Starts as SentAsBlank without a connection, because the export itself sends that blank
    // whatever the connection is.
    Problem p{ProblemKind::SentAsBlank, run.row, run.firstColumn, run.lastColumn, std::nullopt, {}};
    const std::string where = cellsText(run.row, run.firstColumn, run.lastColumn) + ": ";
    if (sentAsBlank(run.caveat)) {
        p.text = where + "byte " + hexByte(run.byte) + ", " + std::string(caveatReason(run.caveat));
        return p;
    }
    // Blanks have returned above, so the caveat now depends on one connection: DroppedOnUtf8 names
    // UTF-8, and the others count as Latin-1.
    p.connection = run.caveat == CharacterCaveat::DroppedOnUtf8 ? Connection::Utf8 : Connection::Latin1;
    const auto arrives = deliveredByte(run.byte, *p.connection);
    if (arrives) {
        p.kind = ProblemKind::ArrivesChanged;
        p.text =
            where + characterText(run.byte) + " arrives as " + characterText(*arrives) + onConnection(*p.connection);
    } else {
        // Each dropped cell pulls the rest of the row one column left, so a run in columns 5-7
        // moves it by 3.
        const int cells = run.lastColumn - run.firstColumn + 1;
        p.kind = ProblemKind::ArrivesNot;
        p.text = where + characterText(run.byte) + " does not arrive" + onConnection(*p.connection) +
            ", and the rest of the row arrives " + std::to_string(cells) + (cells == 1 ? " column" : " columns") +
            " further left";
    }
    return p;
}

// The cells where the export's sanity check fails, found by exporting each row again with the
// failing cell taken from the normal row, so that the cells after it are checked too.
std::vector<Problem> cellsWithoutTextForm(const Grid& picture, int backIndex)
{
    std::vector<Problem> found;
    ExportState state = exportStartState(backIndex);
    std::string text;
    for (int row = 1; row <= kRows; ++row) {
        std::array<Cell, kColumns> cells;
        std::copy_n(&picture.at(1, row), kColumns, cells.begin());
        for (;;) {
            // Each try works on a copy of the state, so a failed export cannot disturb the state
            // the row began with.
            ExportState rowState = state;
            int failed = 0;
            text.clear();
            if (exportRow(cells, backIndex, rowState, text, &failed)) {
                state = rowState;
                break;
            }
            Cell& cell = cells[std::size_t(failed - 1)];
            // Changes only the local copy of the row. The index is clamped before kRowLength is
            // added, so the sum starts from a valid index.
            cell.fg = clampIndex(cell.fg) + kRowLength;
            // Failures at columns 5, 6 and 8 become the entries 5-6 and 8. The row test keeps a
            // run ending at column 4 of one row from joining column 5 of a later row.
            if (!found.empty() && found.back().row == row && found.back().lastColumn == failed - 1) {
                found.back().lastColumn = failed;
            } else {
                found.push_back({ProblemKind::NoTextForm, row, failed, failed, std::nullopt, {}});
            }
        }
    }
    // The texts come last because a run can still grow while its row is being tried.
    for (Problem& p : found)
        p.text = cellsText(p.row, p.firstColumn, p.lastColumn) +
            ": a bright foreground on a bright background has no percent code, so the picture cannot be sent";
    return found;
}

}  // namespace

std::vector<Problem> findProblems(const Grid& picture, int backIndex, const ServerProfile& profile)
{
    const int back = clampIndex(backIndex);
    std::vector<Problem> problems = cellsWithoutTextForm(picture, back);
    // Must be read before the caveats are added: they do not stop the export, but they would make
    // the list non-empty.
    const bool sendable = problems.empty();
    for (const CaveatRun& run : findCaveats(picture)) problems.push_back(characterProblem(run));
    if (sendable) {
        const auto rows = longRows(picture, back, profile.lineLimit, profile.commandTemplate);
        const std::size_t command = commandSize(profile.commandTemplate, 1);
        for (const LongRow& row : rows.value())
            problems.push_back({ProblemKind::RowTooLong, row.row, 1, kColumns, std::nullopt,
                                LineLimitError(row.row, row.size, command, profile.lineLimit).what()});
    }
    // The entries come from separate passes, so they are merged by row here. The sort is stable:
    // where two start at the same cell, a missing text form stays ahead of a character caveat.
    std::stable_sort(problems.begin(), problems.end(), [](const Problem& a, const Problem& b) {
        if (a.row != b.row) return a.row < b.row;
        if ((a.kind == ProblemKind::RowTooLong) != (b.kind == ProblemKind::RowTooLong))
            return a.kind == ProblemKind::RowTooLong;
        return a.firstColumn < b.firstColumn;
    });
    return problems;
}

}  // namespace opaltint
