// The percent-code export text.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "io/export_text.h"
#include "tests/io/text_test_support.h"
#include "tests/printers.h"

using namespace opaltint;

namespace {

// Turns short lists of painted cells into a Grid or a block of Cells, exports them and compares
// the whole text with one written by hand. Colour codes are a running state: a cell adds codes for
// what differs from the cells before it, starting with the back index as background, and blanks
// call for no foreground. Blank rows on the back index shrink to a row end, or to nothing at the
// bottom. The run and escape helpers are also tested alone.
struct Paint {
    int column;
    int row;
    int fg;
    int bg;
    unsigned char ch;
};

// Columns and rows count from 1. Cells left out keep the Grid's default, a blank on background 1.
Grid picture(const std::vector<Paint>& cells)
{
    Grid grid;
    for (const Paint& p : cells) grid.at(p.column, p.row) = {p.fg, p.bg, p.ch};
    return grid;
}

// Both ends count: from 4 to 80 is 77 cells, hence [y(A,77)] in the table.
std::vector<Paint> run(int row, int from, int to, int fg, int bg, unsigned char ch)
{
    std::vector<Paint> cells;
    for (int c = from; c <= to; ++c) cells.push_back({c, row, fg, bg, ch});
    return cells;
}

std::vector<Paint> join(std::vector<Paint> a, const std::vector<Paint>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Case {
    const char* name;
    std::vector<Paint> cells;
    // The background taken as already set, so cells on it cost no code. An untouched picture gives
    // an empty text on back index 1, but on 2 it needs %cX and then 40 full rows.
    int backIndex;
    std::string expected;
};

}  // namespace

TEST(ExportText, Pictures)
{
    // Foregrounds 1 to 8 carry the highlight: 1 is %ch%cx where 9 is %cx. The highlight is left
    // through %cn, which drops the background too, so B on 2 after a highlighted A on 2 reads
    // %cn%cB%cxB. Backgrounds 9 to 16, unless already set, go out under inverse, where the two
    // colour codes swap roles: 16 on 13 is %ci%cr%cW, with r for the background and W for the
    // foreground.
    const Case cases[] = {
        {"untouched", {}, 1, ""},
        {"untouched on back index 2", {}, 2, "%cX" + repeat("[x(80)]%r", 40)},
        {"one hash", {{1, 1, 8, 1, '#'}}, 1, "%ch%cw#[x(79)]%r"},
        {"a blank row between keeps its row end",
         {{1, 1, 8, 1, '#'}, {1, 3, 8, 1, '#'}},
         1,
         "%ch%cw#[x(79)]%r%r#[x(79)]%r"},
        {"leaving the highlight resets before the background code",
         {{1, 1, 1, 1, 'A'}, {2, 1, 9, 2, 'B'}},
         1,
         "%ch%cxA%cn%cB%cxB%cX[x(78)]%r"},
        {"the reset keeps the run's background",
         {{1, 1, 1, 2, 'A'}, {2, 1, 9, 2, 'B'}, {3, 1, 9, 2, 'C'}},
         1,
         "%cB%ch%cxA%cn%cB%cxBC%cX[x(77)]%r"},
        {"inverse", {{1, 1, 9, 9, 'Z'}}, 1, "%ci%cx%cXZ%cn%cX[x(79)]%r"},
        {"the foreground is sent again under inverse",
         {{1, 1, 16, 1, 'A'}, {2, 1, 16, 13, 'B'}},
         1,
         "%cwA%ci%cr%cWB%cn%cX[x(78)]%r"},
        {"a blank under inverse leaves the foreground to the next character",
         {{1, 1, 16, 1, 'A'}, {2, 1, 16, 13, ' '}, {3, 1, 16, 13, 'B'}, {4, 1, 16, 12, 'C'}},
         1,
         "%cwA%ci%cr%b%cWB%ccC%cn%cX[x(76)]%r"},
        {"inverse on a bright back index",
         {{1, 1, 12, 9, 'A'}, {2, 1, 12, 10, 'B'}},
         9,
         "%ccA%ci%cb%cCB%cn%cX[x(78)]%r" + repeat("[x(80)]%r", 39)},
        {"escapes",
         {{1, 1, 8, 1, '5'}, {2, 1, 8, 1, '0'}, {3, 1, 8, 1, '%'}, {4, 1, 8, 1, '['}, {5, 1, 8, 1, 'x'}},
         1,
         "%ch%cw50%%\\[x[x(75)]%r"},
        {"a background at the last column", {{80, 1, 8, 2, ' '}}, 1, "[x(79)]%cB%b%r%cX"},
        {"three blanks then a run", join(run(1, 4, 80, 9, 1, 'A'), {}), 1, "%b%b%b%cx[y(A,77)]%r"},
        {"four blanks then a run", run(1, 5, 80, 9, 1, 'A'), 1, "[x(4)]%cx[y(A,76)]%r"},
        {"eight copies", run(1, 1, 8, 9, 1, 'A'), 1, "%cxAAAAAAAA[x(72)]%r"},
        {"nine copies", run(1, 1, 9, 9, 1, 'A'), 1, "%cx[y(A,9)][x(71)]%r"},
        // The receiver reads , ( ) in a repeat form as parts of the call.
        {"a run of commas", run(1, 1, 9, 9, 1, ','), 1, "%cx[y(\\,,9)][x(71)]%r"},
        {"runs of parentheses", join(run(1, 1, 10, 9, 1, '('), run(1, 11, 80, 9, 1, ')')), 1,
         "%cx[y(\\(,10)][y(\\),70)]%r"},
        {"eight commas stay as they are", run(1, 1, 8, 9, 1, ','), 1, "%cx,,,,,,,,[x(72)]%r"},
        {"codes split a run",
         {{1, 1, 1, 1, 'A'}, {2, 1, 1, 1, 'A'}, {3, 1, 3, 1, 'A'}, {4, 1, 3, 1, 'A'}},
         1,
         "%ch%cxAA%cgAA[x(76)]%r"},
        {"bright back index", {{1, 1, 1, 9, 'A'}}, 9, "%ch%cxA%cX[x(79)]%r" + repeat("[x(80)]%r", 39)},
        {"a blank row's codes come before its row end",
         {{80, 1, 8, 9, ' '}, {1, 3, 8, 1, '#'}},
         1,
         "[x(79)]%ci%cx%b%r%cn%cX%r%ch%cw#[x(79)]%r"},
        {"blank rows at the bottom leave no row ends", {{1, 20, 8, 1, '#'}}, 1, repeat("%r", 19) + "%ch%cw#[x(79)]%r"},
        {"every escaped character",
         {{1, 1, 9, 1, '%'},
          {2, 1, 9, 1, '['},
          {3, 1, 9, 1, '\\'},
          {4, 1, 9, 1, ']'},
          {5, 1, 9, 1, '{'},
          {6, 1, 9, 1, '}'}},
         1,
         "%cx%%\\[\\\\\\]\\{\\}[x(74)]%r"},
        {"NUL is a blank", join(join(run(1, 1, 4, 9, 1, 'A'), {{5, 1, 9, 1, 0}}), {{6, 1, 9, 1, 'A'}}), 1,
         "%cxAAAA%bA[x(74)]%r"},
        {"indices below the range are 1", {{1, 1, 0, 0, 'Q'}}, 1, "%ch%cxQ[x(79)]%r"},
        {"indices above the range are 16", {{1, 1, 17, 20, 'Q'}}, 1, "%ci%cw%cWQ%cn%cX[x(79)]%r"},
        {"control bytes go out as blanks, high bytes unchanged",
         {{1, 1, 9, 1, '\r'}, {2, 1, 9, 1, 0x80}, {3, 1, 9, 1, 0xFF}},
         1,
         "%b%cx\x80\xFF[x(77)]%r"},
        {"a blank sent for a byte keeps the cell's background",
         {{1, 1, 9, 1, 'A'},
          {2, 1, 9, 1, '\n'},
          {3, 1, 9, 1, 'B'},
          {4, 1, 9, 2, 0x81},
          {5, 1, 9, 2, 0x7F},
          {6, 1, 9, 2, 'C'}},
         1,
         "%cxA%bB%cB%b%bC%cX[x(74)]%r"},
        {"a row of line feeds is a blank row", join({{1, 1, 8, 1, '#'}}, run(2, 1, 80, 9, 1, '\n')), 1,
         "%ch%cw#[x(79)]%r"},
    };
    for (const Case& c : cases) {
        const auto text = exportText(picture(c.cells), c.backIndex);
        // A refused picture gives an empty result, so this must stop the test before the line
        // below reads through it.
        ASSERT_TRUE(text) << c.name;
        EXPECT_EQ(*text, c.expected) << c.name;
    }
    // %cX is 3 characters and a full blank row, [x(80)]%r, is 9, so 3 + 40 * 9 = 363.
    EXPECT_EQ(exportText(Grid(), 2)->size(), 363u);
}

TEST(ExportText, BytesTheReceiverCannotTakeGoOutAsBlanks)
{
    std::vector<int> blanks = {' ', 0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D};
    for (int control = 0; control < 32; ++control) blanks.push_back(control);
    for (int byte = 0; byte < 256; ++byte) {
        const auto ch = static_cast<unsigned char>(byte);
        const bool blank = std::find(blanks.begin(), blanks.end(), byte) != blanks.end();
        const auto text = exportText(picture({{2, 1, 9, 2, ch}}), 1);
        ASSERT_TRUE(text);
        // The painted cell stands in column 2 on background 2, so one %b comes before it and 78
        // blanks after. A byte sent as a blank keeps %cB but has no %cx.
        EXPECT_EQ(*text, blank ? "%b%cB%b%cX[x(78)]%r" : "%b%cB%cx" + escapeChar(ch) + "%cX[x(78)]%r") << byte;
    }
}

TEST(ExportText, SanityCheckRefusesABrightForegroundUnderInverse)
{
    // The highlight of foregrounds 1 to 8 and the inverse of backgrounds 9 to 16 are refused
    // together. With back index 9 a cell of 1 on 9 does pass, as the table above shows, because
    // its background then needs no inverse.
    EXPECT_FALSE(exportText(picture({{1, 1, 1, 9, 'Z'}}), 1));
    EXPECT_FALSE(exportText(picture({{5, 7, 8, 16, '#'}}), 1));
    EXPECT_FALSE(exportText(picture({{1, 1, -5, 99, 'Z'}}), 1));  // 1 on 16, once brought into range
    EXPECT_TRUE(exportText(picture({{1, 1, 1, 9, ' '}}), 1));  // a blank has no foreground
}

TEST(ExportText, ATextBeyondTheOldBufferIsWrittenWhole)
{
    // Cells alternating between a highlighted "a" on black and a plain "b" on navy change
    // every colour at every cell.
    std::vector<Paint> cells;
    for (int row = 1; row <= kRows; ++row)
        for (int column = 1; column <= kColumns; ++column)
            cells.push_back(column % 2 ? Paint{column, row, 1, 1, 'a'} : Paint{column, row, 10, 2, 'b'});
    // After a b, the next a needs its background back and the highlight on. After an a, leaving
    // the highlight costs %cn and with it both colours.
    const std::string a = "%cX%ch%cxa", b = "%cn%cB%cbb";
    // The very first a has no %cX, as the back index already gives its background. Colours carry
    // on across %r, and no reset follows the last row. The length is 1600 pairs of 20 characters
    // plus 40 row ends of 2, less the first 3: 32077.
    const std::string expected = "%ch%cxa" + b + repeat(a + b, 39) + "%r" + repeat(repeat(a + b, 40) + "%r", 39);
    const auto text = exportText(picture(cells), 1);
    ASSERT_TRUE(text);
    EXPECT_GT(text->size(), 25600u);
    EXPECT_EQ(*text, expected);
}

TEST(ExportText, RunForms)
{
    struct Run {
        unsigned char ch;
        int count;
        const char* text;
    };
    // The call forms are used where they save characters: [x(3)] is as long as %b%b%b, so blanks
    // switch at 4, and [y(A,8)] is as long as eight letters, so other characters switch at 9.
    // Eight commas stay plain because their backslash belongs to the call form alone.
    const Run runs[] = {
        {' ', 1, "%b"},
        {' ', 3, "%b%b%b"},
        {' ', 4, "[x(4)]"},
        {' ', 80, "[x(80)]"},
        {'A', 1, "A"},
        {'A', 8, "AAAAAAAA"},
        {'A', 9, "[y(A,9)]"},
        {'%', 9, "[y(%%,9)]"},
        {'\\', 2, "\\\\\\\\"},
        {'}', 12, "[y(\\},12)]"},
        // The receiver reads , ( ) in a repeat form as parts of the call.
        {',', 9, "[y(\\,,9)]"},
        {'(', 9, "[y(\\(,9)]"},
        {')', 80, "[y(\\),80)]"},
        {',', 8, ",,,,,,,,"},
        {'(', 1, "("},
        {')', 2, "))"},
    };
    for (const Run& r : runs) EXPECT_EQ(encodeRun(r.ch, r.count), r.text) << r.text;
}

TEST(ExportText, EscapedForms)
{
    // An int counter, since an unsigned char would wrap from 255 to 0 and never end the loop.
    // Commas, parentheses and control bytes come back unchanged from escapeChar.
    for (int c = 0; c < 256; ++c) {
        const auto ch = static_cast<unsigned char>(c);
        std::string expected;
        if (ch == '%') {
            expected = "%%";
        } else {
            if (ch == '[' || ch == '\\' || ch == ']' || ch == '{' || ch == '}') expected.push_back('\\');
            expected.push_back(static_cast<char>(ch));
        }
        EXPECT_EQ(escapeChar(ch), expected) << c;
    }
}

TEST(ExportText, ABlockOfCellsIsSentLikeAPictureOfItsSize)
{
    const Cell a{9, 1, 'A'}, blank{8, 1, ' '}, navy{8, 2, ' '}, lineFeed{9, 1, '\n'};
    struct Block {
        const char* name;
        std::vector<Cell> cells;
        int width;
        int backIndex;
        std::string text;
        std::string withAllRowEnds;
    };
    const Block blocks[] = {
        {"nothing", {}, 0, 1, "", ""},
        {"one cell", {a}, 1, 1, "%cxA%r", "%cxA%r"},
        {"a blank row at the bottom", {a, a, blank, lineFeed}, 2, 1, "%cxAA%r", "%cxAA%r%r"},
        {"a blank row at the top", {blank, blank, a, blank}, 2, 1, "%r%cxA%b%r", "%r%cxA%b%r"},
        {"blanks off the back index are no blank row",
         {navy, navy, blank, blank},
         2,
         1,
         "%cB%b%b%r%cX",
         "%cB%b%b%r%cX%r"},
        {"the back index", {navy, a}, 2, 2, "%b%cX%cxA%r", "%b%cX%cxA%r"},
    };
    for (const Block& b : blocks) {
        // The block without cells has width 0, which must not reach the division.
        const int height = b.width ? int(b.cells.size()) / b.width : 0;
        EXPECT_EQ(exportText(b.cells, b.width, height, b.backIndex), b.text) << b.name;
        EXPECT_EQ(exportTextWithAllRowEnds(b.cells, b.width, height, b.backIndex), b.withAllRowEnds) << b.name;
    }

    Grid grid = picture({{1, 1, 8, 1, '#'}, {80, 7, 9, 3, 'z'}, {40, 40, 9, 1, ','}});
    const std::span<const Cell> all = grid.cells();
    EXPECT_EQ(exportText(all, kColumns, kRows, 1), exportText(grid, 1));
    EXPECT_THROW(exportText(all, kColumns, kRows - 1, 1), std::invalid_argument);
    // The 162 cells do match 81 by 2, so this refusal is about a width above 80 columns, while the
    // one before is about 3200 cells not matching 80 by 39.
    EXPECT_THROW(exportText(all.first(81 * 2), 81, 2, 1), std::invalid_argument);
}
