// Pasted text as a block: how far decoded text reaches, plain lines in the brush colours, text that
// is refused, and a block's own text form read back into that block.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>

#include "io/character_caveats.h"
#include "io/export_text.h"
#include "io/import_text.h"
#include "io/paste_text.h"
#include "model/brush.h"
#include "tests/io/text_test_support.h"
#include "tests/printers.h"

using namespace opaltint;

namespace {

// Every pastedText call here is given this pen. Foreground 5 and background 3 must reach plain
// text and must stay out of percent code. The '#' stands in no expected row of the tables, so a
// pen character drawn into a block would show as a mismatch.
constexpr Cell kPen{5, 3, '#'};

}  // namespace

TEST(ImportTextWithSize, IsAsWideAsTheLongestRowAndAsTallAsTheRows)
{
    struct Case {
        std::string text;
        int width;
        int height;
    };
    // "%r" ends a row, and the next row counts only once something follows, even another "%r":
    // "AB%r" has 1 row, "%rA" has 2. Blanks from a repeat form count towards the width, so
    // "[x(80)]" gives 80, while row ends alone give 0. 45 row ends stop at kRows.
    const Case cases[] = {
        {"", 0, 0},
        {"A", 1, 1},
        {"AB%r", 2, 1},
        {"AB%rCDE%rF", 3, 3},
        {"%rA", 1, 2},
        {"A%r%r%r", 1, 3},  // row ends keep the blank rows below
        {"%r%r", 0, 2},
        {"[x(80)]%r[y(z,3)]", 80, 2},
        {"%ch%cr%cBX%cn%r", 1, 1},  // codes take no room
        {repeat("%r", 45), 0, kRows},
        {repeat("%r", 39) + "A", 1, kRows},
    };
    for (const Case& c : cases) {
        const ImportedText imported = importTextWithSize(c.text, 1);
        EXPECT_EQ(imported.width, c.width) << c.text;
        EXPECT_EQ(imported.height, c.height) << c.text;
        // Measuring must not alter the decoding, so the picture has to equal what importText makes
        // of the same text.
        EXPECT_EQ(imported.picture, importText(c.text, 1)) << c.text;
    }
}

TEST(PastedText, TellsPercentCodeFromPlainText)
{
    // Code may begin anywhere in the text, as in "a%b" or "x[y(a,2)]", and a doubled percent sign
    // counts too.
    for (const char* coded : {"%cr", "a%b", "%r", "100%%", "[x(3)]", "x[y(a,2)]"})
        EXPECT_TRUE(holdsPercentCodes(coded)) << coded;
    // A percent sign before a space, a line break or the end of the text is no code, nor are
    // brackets that lack the "x(" or "y(" of a repeat form.
    for (const char* plain : {"", "hello", "100% sure", "[x]", "a[b]c", "%", "C:\\path", "50%\n"})
        EXPECT_FALSE(holdsPercentCodes(plain)) << plain;
}

TEST(PastedText, PercentCodeShowsAsTheReceiverShowsIt)
{
    struct Case {
        std::string text;
        int back;
        std::vector<std::string> letters;
        std::vector<Cell> firstRow;
    };
    // What the codes leave unset comes from the back index, not the pen: "%cwX" on back 2 gives
    // {16, 2, 'X'}. Short rows are padded to the block's width, hence "C " below "AB".
    const Case cases[] = {
        {"%ch%crAB%r%cBC%r", 1, {"AB", "C "}, {{5, 1, 'A'}, {5, 1, 'B'}}},
        {"%cwX", 2, {"X"}, {{16, 2, 'X'}}},  // the receiver's own background
        {"%b%cgZ%r%r", 1, {" Z", "  "}, {{16, 1, ' '}, {11, 1, 'Z'}}},  // a blank row kept by its row end
        {"[y(\\,,12)]%r", 1, {",,,,,,,,,,,,"}, {}},
    };
    for (const Case& c : cases) {
        const auto pasted = pastedText(c.text, c.back, kPen);
        ASSERT_TRUE(pasted) << c.text;
        EXPECT_TRUE(pasted->percentCode);
        EXPECT_FALSE(pasted->cutOff);
        EXPECT_EQ(lettersOf(pasted->block), c.letters) << c.text;
        // Only the listed cells are compared, and an empty list checks none. Block columns count
        // from 1, hence the i + 1.
        for (std::size_t i = 0; i < c.firstRow.size(); ++i)
            EXPECT_EQ(pasted->block.at(int(i) + 1, 1), c.firstRow[i]) << c.text << " column " << i + 1;
    }
}

TEST(PastedText, TextThatDoesNotDecodeIsRefusedWithTheDecodersMessage)
{
    struct Case {
        std::string text;
        std::string message;
    };
    // Offsets are bytes counted from 0. After "%r", bytes 2 to 81 fill columns 1 to 80, so the
    // 81st letter, at byte 82, is the first too far. The line break is refused only because "%cr"
    // makes the text percent code; in plain text it ends a row.
    const Case cases[] = {
        {"%ch%cqA", "byte 3: unknown code \"%cq\""},
        {"AB%r%x", "byte 4: unknown code \"%x\""},
        {"%cr[y(a,0)]", "byte 8: a repeat form needs a count from 1"},
        {"[x(05)]", "byte 3: a repeat form's count has a leading zero"},
        {"%b[x(3]", "byte 6: expected \")]\" in a repeat form"},
        {"%r" + repeat("A", 81), "byte 82: a cell beyond column 80 in row 2"},
        {"%cr\nA", "a line break at byte 3: the receiver ends the command there"},
    };
    for (const Case& c : cases) {
        try {
            pastedText(c.text, 1, kPen);
            // Reached only when nothing was thrown; without it, a text that is wrongly accepted
            // would pass unnoticed.
            ADD_FAILURE() << "taken: " << c.text;
        } catch (const ImportError& e) {
            EXPECT_EQ(e.what(), c.message) << c.text;
        }
    }
}

TEST(PastedText, PlainTextIsOneRowPerLineInThePenColours)
{
    struct Case {
        std::string text;
        std::vector<std::string> letters;
        bool cutOff;
    };
    // "\r\n" is a single break, and lines are padded to the longest one. Text beyond 80 columns or
    // 40 rows is dropped and sets cutOff, where percent code that is too wide throws: 85 letters
    // lose 5, and 41 lines lose one.
    const Case cases[] = {
        {"hello", {"hello"}, false},
        {"ab\ncdef\n", {"ab  ", "cdef"}, false},  // the last line break starts no row
        {"ab\r\n\r\nc", {"ab", "  ", "c "}, false},
        {"100% [sure]", {"100% [sure]"}, false},
        {std::string(85, 'w'), {std::string(80, 'w')}, true},
        {repeat("x\n", 41), std::vector<std::string>(40, "x"), true},
    };
    for (const Case& c : cases) {
        const auto pasted = pastedText(c.text, 1, kPen);
        ASSERT_TRUE(pasted) << c.text;
        EXPECT_FALSE(pasted->percentCode);
        EXPECT_EQ(pasted->cutOff, c.cutOff) << c.text;
        EXPECT_EQ(lettersOf(pasted->block), c.letters) << c.text;
        // This takes in the padding after short lines, so those blanks must carry the pen's
        // colours as well.
        for (const Cell& cell : pasted->block.cells()) {
            EXPECT_EQ(cell.fg, kPen.fg) << c.text;
            EXPECT_EQ(cell.bg, kPen.bg) << c.text;
        }
    }
    // Without any width there is no block: "%r%r" has two rows but width 0, so the result is empty
    // rather than a block without cells.
    for (const char* nothing : {"", "\n", "\r\n", "%r%r"}) EXPECT_FALSE(pastedText(nothing, 1, kPen)) << nothing;
}

// Blocks of every size painted with valid brushes, with every byte: the text that Copy gives them
// reads back as the block, short of the blank rows at its bottom, which the text leaves out.
TEST(PastedText, TheTextFormOfABlockReadsBackAsThatBlock)
{
    // The seed goes into each failure message so that a run can be repeated. All draws share one
    // generator, so an added or removed draw changes everything that follows for the same seed.
    const unsigned seed = propertySeed();
    std::mt19937 random(seed);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    for (int trial = 0; trial < 1000; ++trial) {
        const int back = 1 + pick(16);
        Block block(1 + pick(kColumns), 1 + pick(kRows), Cell{8, back, ' '});
        for (int row = 1; row <= block.height(); ++row) {
            for (int column = 1; column <= block.width(); ++column) {
                if (pick(3) == 0) continue;
                int fg = 1 + pick(16), bg = 1 + pick(16);
                // A bright foreground on a bright background has no percent code, and one such
                // cell would leave the block without text. Adding 8 takes the normal shade: {3,
                // 12} becomes {11, 12}.
                if (!brushInvariantHolds(fg, bg)) fg += 8;
                block.at(column, row) = {fg, bg, static_cast<unsigned char>(pick(4) ? 32 + pick(96) : pick(256))};
            }
        }
        const auto text = exportText(block.cells(), block.width(), block.height(), back);
        ASSERT_TRUE(text) << "seed " << seed << " trial " << trial;
        auto blankRow = [&](int row) {
            for (int column = 1; column <= block.width(); ++column) {
                const Cell& cell = block.at(column, row);
                // The row is judged by what is sent: a control byte goes out as a blank, so a row
                // of them on the back colour counts as blank. A blank on another background is
                // still visible.
                if (sentCharacter(cell.ch) != ' ') return false;
                if (cell.bg != back) return false;
            }
            return true;
        };
        // Only rows at the bottom are taken off; a blank row above a painted one stays and must
        // read back.
        int shownRows = block.height();
        while (shownRows > 0 && blankRow(shownRows)) --shownRows;

        const auto pasted = pastedText(*text, back, kPen);
        if (shownRows == 0) {
            EXPECT_FALSE(pasted) << "seed " << seed << " trial " << trial;
            continue;
        }
        ASSERT_TRUE(pasted) << "seed " << seed << " trial " << trial << ": " << *text;
        // The width must survive even where the right-hand columns are blank.
        ASSERT_EQ(pasted->block.width(), block.width()) << "seed " << seed << " trial " << trial;
        ASSERT_EQ(pasted->block.height(), shownRows) << "seed " << seed << " trial " << trial;
        for (int row = 1; row <= shownRows; ++row) {
            for (int column = 1; column <= block.width(); ++column) {
                const Cell& painted = block.at(column, row);
                const Cell& seen = pasted->block.at(column, row);
                // Plain equality would be too strict: a control byte returns as a blank, and a
                // blank carries no foreground.
                ASSERT_TRUE(shownAsSent(painted, seen))
                    << "seed " << seed << " trial " << trial << " at " << column << "," << row;
            }
        }
    }
}
