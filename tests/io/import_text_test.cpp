// Reading percent-code text back into a picture, and the round trip through the export.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>

#include "io/character_caveats.h"
#include "io/export_text.h"
#include "io/import_text.h"
#include "model/brush.h"
#include "tests/io/text_test_support.h"
#include "tests/printers.h"

using namespace opaltint;

namespace {

// Reads percent-code text with importText and checks the cells it gives, the message it refuses
// bad text with, and that pictures written by exportText come back as painted. The table tests use
// fixed texts, with the refusals caught by importError. The last test paints random pictures and
// passes the same back index to export and import, because that index fills the cells the text
// does not reach.
struct Expect {
    int column;
    int row;
    Cell cell;
};

// Turns a refusal into its message so that a table can compare it. Text that is accepted gives "no
// error", which matches no expected message, and an exception of another type passes through and
// fails the test.
std::string importError(std::string_view text)
{
    try {
        importText(text, 1);
    } catch (const ImportError& e) {
        return e.what();
    }
    return "no error";
}

}  // namespace

TEST(ImportText, Forms)
{
    struct Case {
        const char* text;
        // The background index of the receiver, used after %cn and for cells the text does not
        // reach.
        int back;
        std::vector<Expect> cells;
    };
    // Small letters set the foreground and capitals the background, and %ci shows the two swapped.
    // With back 4, "%ci%crA" has red 13 on 4; swapped, red becomes background 13 and the back
    // index becomes foreground 4 + 8 = 12. A second %ci changes nothing. Blanks that the text
    // sends have foreground 16, while cells it never reaches have 8, which tells the two apart.
    const Case cases[] = {
        {"A", 1, {{1, 1, {16, 1, 'A'}}}},  // foreground 16 until set
        {"%ch%cwA%cnB", 1, {{1, 1, {8, 1, 'A'}}, {2, 1, {16, 1, 'B'}}}},
        {"%cxA%cBb", 1, {{1, 1, {9, 1, 'A'}}, {2, 1, {9, 2, 'b'}}}},
        {"%ci%cx%cXZ%cn%cX%b", 1, {{1, 1, {9, 9, 'Z'}}, {2, 1, {16, 1, ' '}}}},
        {"%ci%cy%cWq", 1, {{1, 1, {16, 15, 'q'}}}},
        // Under inverse the receiver swaps its colours until letters set them.
        {"%cwA%ci%crB", 1, {{1, 1, {16, 1, 'A'}}, {2, 1, {9, 13, 'B'}}}},
        {"%cwA%ci%cr%cWB%cn%cX[x(78)]%r", 1, {{1, 1, {16, 1, 'A'}}, {2, 1, {16, 13, 'B'}}, {3, 1, {16, 1, ' '}}}},
        {"%ciA", 1, {{1, 1, {9, 16, 'A'}}}},
        {"%ci%crA", 4, {{1, 1, {12, 13, 'A'}}}},
        {"%cB%ch%cgA%ciB%cWC", 1, {{1, 1, {3, 2, 'A'}}, {2, 1, {10, 11, 'B'}}, {3, 1, {16, 11, 'C'}}}},
        {"%cb%ciA%ciB", 1, {{1, 1, {9, 10, 'A'}}, {2, 1, {9, 10, 'B'}}}},
        {"%r%r%cr[y(%%,3)]", 1, {{1, 3, {13, 1, '%'}}, {3, 3, {13, 1, '%'}}, {4, 3, {8, 1, ' '}}}},
        {"[x(79)]\\[", 1, {{79, 1, {16, 1, ' '}}, {80, 1, {16, 1, '['}}}},
        {"[y(\\],2)]\\\\\\{\\}",
         1,
         {{1, 1, {16, 1, ']'}},
          {2, 1, {16, 1, ']'}},
          {3, 1, {16, 1, '\\'}},
          {4, 1, {16, 1, '{'}},
          {5, 1, {16, 1, '}'}}}},
        {"[y(\\,,9)][y(\\(,9)][y(\\),9)]",
         1,
         {{1, 1, {16, 1, ','}},
          {9, 1, {16, 1, ','}},
          {10, 1, {16, 1, '('}},
          {18, 1, {16, 1, '('}},
          {19, 1, {16, 1, ')'}},
          {27, 1, {16, 1, ')'}},
          {28, 1, {8, 1, ' '}}}},
        {"[y(,,2)]\x80", 1, {{2, 1, {16, 1, ','}}, {3, 1, {16, 1, 0x80}}}},
        // One final line break, as editors and echo leave, is no part of the picture.
        {"AB\n", 1, {{2, 1, {16, 1, 'B'}}, {3, 1, kDefaultCell}}},
        {"AB\r\n", 1, {{2, 1, {16, 1, 'B'}}, {3, 1, kDefaultCell}}},
        {"\n", 1, {{1, 1, kDefaultCell}}},
        {"%cnA",
         5,
         {{1, 1, {16, 5, 'A'}}, {2, 1, {8, 5, ' '}}, {80, 40, {8, 5, ' '}}}},  // unreached: blanks on the back index
    };
    for (const Case& c : cases) {
        const Grid grid = importText(c.text, c.back);
        for (const Expect& e : c.cells)
            EXPECT_EQ(grid.at(e.column, e.row), e.cell) << c.text << " at " << e.column << "," << e.row;
    }
}

TEST(ImportText, TextOutsideTheLanguageOrTheGridIsRefusedWithItsOffset)
{
    struct Case {
        std::string text;
        std::string message;
    };
    // Offsets count bytes from 0 and name the start of a bad code, or the failing place inside a
    // repeat form. "[x(80)]" is seven bytes and just fills the row, so the A at byte 7 is the
    // first cell too many. A count too large for the row is refused at the start of its form,
    // however many digits it has. One final LF or CR LF is allowed, but with two breaks the first
    // is reported.
    const Case cases[] = {
        {"ab%q", "byte 2: unknown code \"%q\""},
        {"%cz", "byte 0: unknown code \"%cz\""},
        {"%c", "byte 0: the text ends inside a code"},
        {"x]", "byte 1: ']' must be escaped as '\\]'"},
        {"\\a", "byte 0: '\\' escapes only [ \\ ] { }"},
        {"[z(3)]", "byte 0: '[' starts \"[x(\" or \"[y(\", or is escaped as '\\['"},
        {"[x(3]", "byte 4: expected \")]\" in a repeat form"},
        {"[x()]", "byte 3: a repeat form needs a count from 1"},
        {"[x(0)]", "byte 3: a repeat form needs a count from 1"},
        {"[y(A,0)]", "byte 5: a repeat form needs a count from 1"},
        {"[x(00)]", "byte 3: a repeat form's count has a leading zero"},
        {"[y(A,09)]", "byte 5: a repeat form's count has a leading zero"},
        {"[y(A9)]", "byte 4: expected \",\" in a repeat form"},
        {"[y(\\a,9)]", "byte 3: '\\' escapes only [ \\ ] { } , ( ) in a repeat form"},
        {"\\,", "byte 0: '\\' escapes only [ \\ ] { }"},
        {"[x(80)]A", "byte 7: a cell beyond column 80 in row 1"},
        {"[x(999999999999)]", "byte 0: a cell beyond column 80 in row 1"},
        {"AB\nCD", "a line break at byte 2: the receiver ends the command there"},
        {"AB\r", "a line break at byte 2: the receiver ends the command there"},
        {"AB\n\n", "a line break at byte 2: the receiver ends the command there"},
        {"AB\r\n\r\n", "a line break at byte 2: the receiver ends the command there"},
        {"AB\n\r", "a line break at byte 2: the receiver ends the command there"},
        {"[y(\r,2)]", "a line break at byte 3: the receiver ends the command there"},
        {[] {
             // Forty %r take 80 bytes and lead to row 41 without an error; only the A, at byte 80,
             // is refused for needing a cell there.
             std::string s;
             for (int i = 0; i < 40; ++i) s += "%r";
             return s + "A";
         }(),
         "byte 80: a cell below row 40"},
    };
    for (const Case& c : cases) EXPECT_EQ(importError(c.text), c.message) << c.text;
}

// Every byte and every index, painted with valid brushes; bytes the receiver cannot take show as blanks.
TEST(ImportText, ShowsEveryPicturePaintedWithTheBrushAsItWasPainted)
{
    // The seed is printed with each failure, so that the same pictures can be painted again.
    const unsigned seed = propertySeed();
    std::mt19937 random(seed);
    // Gives 0 to n - 1, hence the 1 + wherever an index, row or column is wanted; n must not be 0.
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    const std::string special = "%[\\]{},() ";
    for (int trial = 0; trial < 3000; ++trial) {
        Grid grid;
        const int back = 1 + pick(16);
        // Strokes of one brush, as a user paints: runs, blanks and escaped characters among them.
        for (int stroke = pick(60); stroke > 0; --stroke) {
            int fg = 1 + pick(16), bg = 1 + pick(16);
            // Adding 8 keeps the hue and makes a bright foreground normal, as 5 becomes 13. It
            // relies on refused pairs having a foreground of at most 8, or the index would pass
            // 16.
            if (!brushInvariantHolds(fg, bg)) fg += 8;
            const unsigned char ch =
                pick(3) ? special[pick(int(special.size()))] : static_cast<unsigned char>(pick(256));
            const int row = 1 + pick(kRows), start = 1 + pick(kColumns), length = 1 + pick(14);
            // A stroke that starts near the right edge is clipped at the last column: from column
            // 78 a length of 14 paints three cells.
            for (int column = start; column < start + length && column <= kColumns; ++column)
                grid.at(column, row) = {fg, bg, ch};
        }
        const auto text = exportText(grid, back);
        ASSERT_TRUE(text) << "seed " << seed << " trial " << trial;
        const Grid shown = importText(*text, back);
        for (int row = 1; row <= kRows; ++row) {
            for (int column = 1; column <= kColumns; ++column) {
                const Cell& painted = grid.at(column, row);
                const Cell& seen = shown.at(column, row);
                ASSERT_TRUE(shownAsSent(painted, seen))
                    << "seed " << seed << " trial " << trial << " at " << column << "," << row;
            }
        }
    }
}
