// The export text in parts of whole rows, each fitting a line of the receiver.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "io/character_caveats.h"
#include "io/export_parts.h"
#include "io/export_text.h"
#include "io/import_text.h"
#include "model/brush.h"
#include "model/charset.h"
#include "tests/io/text_test_support.h"
#include "tests/printers.h"

using namespace opaltint;

namespace opaltint {
// The function stands in the namespace of ExportPart because GoogleTest finds it by
// argument-dependent lookup.
inline void PrintTo(const ExportPart& part, std::ostream* os)
{
    *os << "{rows " << part.firstRow << "-" << part.lastRow << ", \"" << part.text << "\", " << part.size << "}";
}
}  // namespace opaltint

namespace {

// The size comes from the text as UTF-8, so comparing parts also checks that the exporter counts
// bytes and not characters.
ExportPart part(int first, int last, const std::string& text) { return {first, last, text, utf8Size(text)}; }

// "A", "B" and "C" in rows 1, 3 and 5, with blank rows between and below them.
Grid threeRows()
{
    Grid grid;
    grid.at(1, 1) = {9, 1, 'A'};
    grid.at(1, 3) = {9, 1, 'B'};
    grid.at(1, 5) = {9, 1, 'C'};
    return grid;
}

// The same with a row of line feeds, which go out as blanks, below them.
Grid threeRowsAndLineFeeds()
{
    Grid grid = threeRows();
    // These cells go out as blanks on the back index 1, so the cases below expect the same parts
    // as without them.
    for (int column = 1; column <= kColumns; ++column) grid.at(column, 8) = {9, 1, '\n'};
    return grid;
}

}  // namespace

TEST(ExportParts, RowsAreTakenAsLongAsTheyFit)
{
    struct Case {
        const char* name;
        Grid grid;
        int backIndex;
        std::size_t limit;
        std::vector<ExportPart> parts;
    };
    // This is 37 bytes: 11 for row 1 with its colour code, 8 each for rows 3 and 5, two row ends
    // between the letters each time, and one row end at the bottom.
    const std::string whole = "%cxA[x(79)]%r%rB[x(79)]%r%rC[x(79)]%r";
    // A part may leave out the row end at the bottom, so 36 still holds all in 35 bytes. At 34,
    // rows 1 to 4 take 25 and row 5 would add 10, so it starts a new part, which repeats the
    // colour code because each part is read from the start state. At 24, rows 1 to 3 take 23 and
    // even the row end for row 4 is too much. At 12, a blank row fits neither behind row 1 nor
    // before row 3 and becomes an empty part.
    const Case cases[] = {
        {"room for the whole text", threeRows(), 1, 37, {part(1, 40, whole)}},
        {"room for all but the last row end", threeRows(), 1, 36, {part(1, 40, whole.substr(0, 35))}},
        {"a blank row ends a part",
         threeRows(),
         1,
         34,
         {part(1, 4, "%cxA[x(79)]%r%rB[x(79)]%r"), part(5, 40, "%cxC[x(79)]")}},
        {"line feeds make a blank row at the bottom",
         threeRowsAndLineFeeds(),
         1,
         34,
         {part(1, 4, "%cxA[x(79)]%r%rB[x(79)]%r"), part(5, 40, "%cxC[x(79)]")}},
        {"a blank row starts a part",
         threeRows(),
         1,
         24,
         {part(1, 3, "%cxA[x(79)]%r%rB[x(79)]"), part(4, 40, "%r%cxC[x(79)]")}},
        {"a row to a line",
         threeRows(),
         1,
         12,
         {part(1, 1, "%cxA[x(79)]"), part(2, 2, ""), part(3, 3, "%cxB[x(79)]"), part(4, 4, ""),
          part(5, 40, "%cxC[x(79)]")}},
        {"the limit fits a row alone exactly",
         threeRows(),
         1,
         11,
         {part(1, 1, "%cxA[x(79)]"), part(2, 2, ""), part(3, 3, "%cxB[x(79)]"), part(4, 4, ""),
          part(5, 40, "%cxC[x(79)]")}},
        {"nothing to send", Grid(), 1, 0, {part(1, 40, "")}},
        // On back index 2 the untouched picture has no blank rows: row 1 takes 10 bytes, each
        // further row 9 with the row end before it.
        {"parts that fit exactly, on a back index",
         Grid(),
         2,
         100,
         {part(1, 11, "%cX[x(80)]" + repeat("%r[x(80)]", 10)), part(12, 22, "%cX[x(80)]" + repeat("%r[x(80)]", 10)),
          part(23, 33, "%cX[x(80)]" + repeat("%r[x(80)]", 10)), part(34, 40, "%cX[x(80)]" + repeat("%r[x(80)]", 6))}},
        {"one byte short of an exact fit",
         Grid(),
         2,
         99,
         {part(1, 10, "%cX[x(80)]" + repeat("%r[x(80)]", 9)), part(11, 20, "%cX[x(80)]" + repeat("%r[x(80)]", 9)),
          part(21, 30, "%cX[x(80)]" + repeat("%r[x(80)]", 9)), part(31, 40, "%cX[x(80)]" + repeat("%r[x(80)]", 9))}},
        {"the back index decides what is a blank row",
         threeRows(),
         2,
         10000,
         {part(1, 40, *exportText(threeRows(), 2))}},
    };
    for (const Case& c : cases) {
        const auto parts = exportParts(c.grid, c.backIndex, c.limit);
        // An empty optional must stop the test here, before it is dereferenced.
        ASSERT_TRUE(parts) << c.name;
        EXPECT_EQ(*parts, c.parts) << c.name;
    }
}

TEST(ExportParts, ALimitBelowARowIsRefusedNamingTheLongestRow)
{
    Grid grid = threeRows();
    // Row 3 becomes 40 pairs of a letter and an untouched blank. The first pair takes 12 bytes,
    // one colour code more than the other 39, which take 9 each: 12 + 351 = 363.
    for (int column = 1; column <= kColumns; column += 2)
        grid.at(column, 3) = {10, 2, 'b'};  // "%cBb%cX%b" each, after the first
    struct Case {
        std::size_t limit;
        const char* message;
    };
    // At 0 row 1 does not fit either, yet the error names row 3, because it goes by the longest
    // row and not the first that fails. 362 is a single byte short.
    const Case cases[] = {
        {0, "Row 3 needs 363 bytes on its own, more than a line of 0"},
        {11, "Row 3 needs 363 bytes on its own, more than a line of 11"},
        {362, "Row 3 needs 363 bytes on its own, more than a line of 362"},
    };
    for (const Case& c : cases) {
        try {
            exportParts(grid, 1, c.limit);
            ADD_FAILURE() << "no refusal at " << c.limit;
        } catch (const LineLimitError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
            EXPECT_EQ(e.row, 3);
            EXPECT_EQ(e.rowSize, 363u);
            EXPECT_EQ(e.lineLimit, c.limit);
        }
    }
    try {
        exportParts(threeRows(), 1, 10);
        ADD_FAILURE() << "no refusal";
    } catch (const LineLimitError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Row 1 needs 11 bytes on its own, more than a line of 10");  // the first of three
    }
    // The row fits exactly once it starts a part of its own, since the row end before it is then
    // not sent. Rows 1 and 2 are the first part, so it is the second.
    const auto atTheRow = exportParts(grid, 1, 363);
    ASSERT_TRUE(atTheRow);
    EXPECT_EQ(atTheRow->at(1), part(3, 3, "%cB%cbb%cX%b" + repeat("%cBb%cX%b", 39)));

    // The limit counts UTF-8 bytes: the row is 123 bytes long, 163 as UTF-8.
    Grid euros;
    for (int column = 1; column <= kColumns; ++column)
        euros.at(column, 2) = {16, 1, static_cast<unsigned char>(column % 2 ? 0x80 : 'a')};
    // Forty euro signs at three bytes and forty letters take 160 of the 163 bytes. Counted as one
    // each they would be 80, and the row would pass a limit of 130.
    try {
        exportParts(euros, 1, 130);
        ADD_FAILURE() << "no refusal";
    } catch (const LineLimitError& e) {
        EXPECT_EQ(std::string(e.what()), "Row 2 needs 163 bytes on its own, more than a line of 130");
    }
}

// A command's bytes count against the line: a fixed one takes as much from every part's room.
TEST(ExportParts, TheCommandCountsAgainstTheLine)
{
    const Grid grid = threeRows();
    for (std::size_t limit = 20; limit <= 50; ++limit) {
        // "think " is six bytes. The range leaves 14 to 44 bytes for the text, from a few rows a
        // part up to the whole text, which fits from a limit of 43 on.
        EXPECT_EQ(exportParts(grid, 1, limit, "think {text}"), exportParts(grid, 1, limit - 6)) << limit;
    }
    // The number grows with the parts: "P9 " is three bytes, "P10 " four; each row takes 11.
    Grid many;
    for (int row = 1; row <= kRows; ++row) many.at(1, row) = {9, 1, 'A'};
    const auto parts = exportParts(many, 1, 15, "P{n} {text}");
    ASSERT_TRUE(parts);
    // Two rows never share a line here. Part 10 is the tightest kind: "P10 " and 11 bytes are
    // exactly 15.
    ASSERT_EQ(parts->size(), 40u);
    EXPECT_EQ(parts->at(39), part(40, 40, "%cxA[x(79)]"));
    EXPECT_EQ(commandLine("P{n} {text}", 10, parts->at(9).text), "P10 %cxA[x(79)]");
    try {
        // 4 + 11 is 15 but 5 + 11 is 16, so the refusal comes only at the tenth part, after nine
        // good ones.
        exportParts(many, 1, 15, "PP{n} {text}");  // rows 1 to 9 fit with "PP9 ", row 10 not with "PP10 "
        ADD_FAILURE() << "no refusal";
    } catch (const LineLimitError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Row 10 needs 11 bytes on its own and 5 for the command, more than a line of 15");
    }
    try {
        exportParts(grid, 1, 16, "think {text}");
        ADD_FAILURE() << "no refusal";
    } catch (const LineLimitError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Row 1 needs 11 bytes on its own and 6 for the command, more than a line of 16");
        EXPECT_EQ(e.commandSize, 6u);
    }
    // The exception names one row; longRows lists every row that does not fit, with its size
    // without the command. Each needs 11 + 6 = 17, so a limit of 17 leaves the list empty.
    EXPECT_EQ(longRows(grid, 1, 16, "think {text}"), (std::vector<LongRow>{{1, 11}, {3, 11}, {5, 11}}));
    EXPECT_EQ(longRows(grid, 1, 17, "think {text}"), std::vector<LongRow>{});
    EXPECT_EQ(longRows(grid, 1, 43, "think {text}"), std::vector<LongRow>{});  // the whole text fits
    Grid noText;
    noText.at(1, 7) = {1, 9, 'Z'};
    // No value means that there is no text to measure, which differs from the empty list for a
    // picture whose rows all fit.
    EXPECT_EQ(longRows(noText, 1, 5), std::nullopt);
}

TEST(ExportParts, NothingWhenTheSanityCheckFails)
{
    Grid grid;
    grid.at(1, 7) = {1, 9, 'Z'};
    EXPECT_FALSE(exportParts(grid, 1, kServerLineLimit));
    // A limit of 5 would be refused for any row with text, so getting nothing instead of an
    // exception shows that the sanity check is decided before the limit.
    EXPECT_FALSE(exportParts(grid, 1, 5));
}

TEST(ExportParts, TheDefaultLimitsLeaveRoomBeforeTheReceiversLine)
{
    // The default stays 190 bytes below the server's own limit. These are fixed values on purpose:
    // other tests and messages spell out 7,800.
    EXPECT_EQ(kServerLineLimit, 7990u);
    EXPECT_EQ(kDefaultLineLimit, 7800u);
}

// Commands around the parts: none, a fixed one, and ones that grow with the part's number.
constexpr std::string_view kCommands[] = {"{text}", "think {text}", "&PICTURE{n} me={text}", "{n}{n}{n}{n}{text}",
                                          "sagt „{text}“"};

// Parts sent one after another, each in its command, show the picture as the whole text does, row
// for row.
TEST(ExportParts, PartsShowThePictureOneAfterAnother)
{
    // The seed is part of each failure message in the loop, so that a failing run can be repeated.
    const unsigned seed = propertySeed();
    std::mt19937 random(seed);
    // Gives 0 to n - 1, so n must be above zero; the limit below adds 20 to the size partly for
    // that, as the text can be empty.
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    // Characters that are likely to need care in the export text, a line feed that goes out as a
    // blank, and a euro sign that takes three bytes. Two strokes in three draw from these.
    const std::string special = "%[\\]{},() \n\x80";
    int splits = 0;
    for (int trial = 0; trial < 400; ++trial) {
        Grid grid;
        const int back = 1 + pick(16);
        const int strokes = pick(400);
        for (int stroke = 0; stroke < strokes; ++stroke) {
            int fg = 1 + pick(16), bg = pick(4) ? back : 1 + pick(16);
            // The whole text is dereferenced below without a check, so each stroke has to be one
            // the export accepts.
            if (!brushInvariantHolds(fg, bg)) fg += 8;
            const unsigned char ch =
                pick(3) ? special[pick(int(special.size()))] : static_cast<unsigned char>(pick(256));
            const int row = 1 + pick(kRows), start = 1 + pick(kColumns), length = 1 + pick(14);
            for (int column = start; column < start + length && column <= kColumns; ++column)
                grid.at(column, row) = {fg, bg, ch};
        }
        const std::string whole = *exportText(grid, back);
        const std::string_view command = kCommands[pick(std::size(kCommands))];
        // From 0 to 19 bytes above the whole text, so the trials cover refusals, splits and texts
        // that fit at once.
        std::size_t limit = std::size_t(pick(int(utf8Size(whole)) + 20));
        std::optional<std::vector<ExportPart>> parts;
        // A later part's longer number can refuse the limit again; each refusal raises it, at most
        // once a part.
        for (int attempt = 0; !parts; ++attempt) {
            ASSERT_LE(attempt, kRows) << "seed " << seed << " trial " << trial;
            try {
                parts = exportParts(grid, back, limit, command);
            } catch (const LineLimitError& e) {
                // A refusal must be justified: the row and its command really exceed the limit.
                // This also makes the limit grow each time, so the loop makes progress.
                ASSERT_GT(e.rowSize + e.commandSize, limit) << "seed " << seed << " trial " << trial;
                ASSERT_EQ(e.lineLimit, limit);
                // Raised to exactly what was missing, which keeps the limit as tight as the
                // exporter can bear.
                limit = e.rowSize + e.commandSize;
            }
        }
        const std::string context = "seed " + std::to_string(seed) + " trial " + std::to_string(trial) + " limit " +
            std::to_string(limit) + " command " + std::string(command);
        // When everything fits behind the command with number 1, the result must be the very text
        // of exportText, in one part.
        if (utf8Size(whole) + commandSize(command, 1) <= limit) {
            EXPECT_EQ(*parts, std::vector<ExportPart>{part(1, kRows, whole)}) << context;
            continue;
        }
        ++splits;
        // The parts are compared with what the whole text shows and not with the grid, because the
        // export changes some characters, such as control characters into blanks.
        const Grid shown = importText(whole, back);
        int nextRow = 1;
        for (const ExportPart& p : *parts) {
            ASSERT_EQ(p.firstRow, nextRow) << context;
            ASSERT_GE(p.lastRow, p.firstRow) << context;
            ASSERT_EQ(p.size, utf8Size(p.text)) << context;
            // The part's number is its place in the vector, counted from 1. That works only while
            // p is a reference to the element and not a copy.
            const int number = int(&p - parts->data()) + 1;
            const std::string line = commandLine(command, number, p.text);
            // Both sides count UTF-8 bytes, which matters for the command with quotation marks
            // outside ASCII.
            ASSERT_EQ(line.size(), commandSize(command, number) + p.size) << context;
            ASSERT_LE(line.size(), limit) << context;
            nextRow = p.lastRow + 1;
            // Each part is read from the receiver's start state, its first row at the top.
            const Grid seen = importText(p.text, back);
            for (int row = 1; row <= kRows; ++row) {
                for (int column = 1; column <= kColumns; ++column) {
                    const int pictureRow = p.firstRow + row - 1;
                    // Row 1 of what is seen is the part's first row: for a part of rows 12 to 22,
                    // row 11 is picture row 22 and row 12 is already past the part. From there on
                    // the screen must still be in its start state, so a part may not paint beyond
                    // its rows.
                    const Cell expected = pictureRow <= p.lastRow ? shown.at(column, pictureRow) : Cell{16, back, ' '};
                    const Cell& cell = seen.at(column, row);
                    ASSERT_EQ(cell.ch, expected.ch) << context << " at " << column << "," << pictureRow;
                    ASSERT_EQ(cell.bg, expected.bg) << context << " at " << column << "," << pictureRow;
                    // A blank shows no foreground, so it may differ there between the part and the
                    // whole text.
                    if (cell.ch != ' ') {
                        ASSERT_EQ(cell.fg, expected.fg) << context << " at " << column << "," << pictureRow;
                    }
                }
            }
        }
        // With the check on firstRow this proves that the parts cover rows 1 to 40 without a gap
        // or an overlap.
        ASSERT_EQ(nextRow, kRows + 1) << context;
    }
    // Guards the test itself: if nearly all of the 400 pictures fitted in one part, the comparison
    // above would hardly run.
    EXPECT_GT(splits, 100);
}
