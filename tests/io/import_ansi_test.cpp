// ANSI art in: colours through their letters, look-alikes, cursor moves, the wrap, SAUCE, cut
// pictures and refused input; and our own terminal text read back cell for cell.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/import_ansi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/character_caveats.h"
#include "io/export_terminal.h"
#include "model/palette.h"
#include "tests/io/text_test_support.h"
#include "tests/printers.h"

using namespace opaltint;

namespace {

// Plays byte strings through importAnsi and checks the cells, the size of the picture and the
// report of what was changed. The table test covers single features; the tests after it compare
// remembered colour codes with fresh ones, check refusals and the wording of the report, and send
// pictures through exportAnsi and back. Columns and rows count from 1 throughout, and a cell is
// written as foreground index, background index, character.
struct Placed {
    int column;
    int row;
    Cell cell;
};

// A SAUCE record for a character file of the given width, as drawing programs append it.
std::string sauce(int width, int comments = 0)
{
    // A record is 128 bytes long: seven for the mark and version, the rest zero until set below,
    // so a field that is not set reads as 0.
    std::string record = "SAUCE00" + std::string(128 - 7, '\0');
    record[94] = 1;  // character data
    record[95] = 1;  // ANSi
    record[96] = char(width & 0xFF);
    record[97] = char(width >> 8);
    // The width is stored low byte first: 100 gives 0x64 and 0x00. A width of 0 names none, and
    // the cases that use it expect rows of 80.
    record[104] = char(comments);
    // Comments stand between the picture and the record, 64 bytes each behind the mark COMNT, so
    // two of them take 5 + 128 bytes. Their number at offset 104 has to agree with this length.
    std::string lines = comments > 0 ? "COMNT" + std::string(std::size_t(64 * comments), 'c') : "";
    // The end-of-file byte 0x1a closes the picture, so neither comments nor record are drawn as
    // characters.
    return "\x1a" + lines + record;
}

constexpr int kSilver = 16;  // the foreground after a reset
// Index 1 is black as a background only; among the foregrounds the bright colours come first, and
// normal black is 9.
constexpr int kBlack = 1;

TEST(ImportAnsi, PlaysColoursCharactersAndMovesIntoCells)
{
    // A hue has one number from 1 to 8, and 8 is added for normal foregrounds and for bright
    // backgrounds. Red is therefore 5 as a bright foreground or normal background and 13 as a
    // normal foreground or bright background. Inverse swaps the hues and keeps their brightness:
    // 31;42 is 13 on 3, and with 7 it becomes 11 on 5.
    struct Case {
        const char* name;
        std::string bytes;
        // Just the cells worth checking are listed; the others in the picture are not compared.
        std::vector<Placed> expected;
        // The counts are filled by position: look-alikes, colour pairs changed, rows cut, columns
        // cut, codes ignored. So {0, 0, 5} means five rows cut, and a new order of the fields
        // would silently change the cases.
        ImportReport report;
        // The size covers what was drawn or erased, up to 80 x 40, or the SAUCE width for an erase
        // in a narrower picture. Moving down two rows before X gives a height of 3.
        int width;
        int height;
    };
    // Text with a SAUCE record wraps, so 81 letters at width 80 put one into row 2, while a full
    // row followed by CR LF moves down once, not twice. Text read as UTF-8 is cut instead: "é" and
    // 90 letters make 91 columns, of which 11 are reported. Look-alikes are counted even in rows
    // that are cut, as the block in row 45 shows. A nearest colour counts once for each character
    // drawn with it, so a background kept for S and T gives 2.
    const Case cases[] = {
        {"bold red", "\x1b[1;31mA", {{1, 1, {5, kBlack, 'A'}}}, {}, 1, 1},
        {"normal pair", "\x1b[34;47mB", {{1, 1, {10, 8, 'B'}}}, {}, 1, 1},
        {"bright codes", "\x1b[91;44mC\x1b[31;104mC", {{1, 1, {5, 2, 'C'}}, {2, 1, {13, 10, 'C'}}}, {}, 2, 1},
        {"blink is a bright background", "\x1b[5;46;32mD", {{1, 1, {11, 12, 'D'}}}, {}, 1, 1},
        {"bright on bright goes normal", "\x1b[1;33;101mE", {{1, 1, {15, 13, 'E'}}}, {0, 1}, 1, 1},
        {"a bright blank keeps its pair", "\x1b[1;33;101m ", {{1, 1, {7, 13, ' '}}}, {}, 1, 1},
        {"reset",
         "\x1b[1;31m\x1b[0mF\x1b[31;1;44m\x1b[mG",
         {{1, 1, {kSilver, kBlack, 'F'}}, {2, 1, {kSilver, kBlack, 'G'}}},
         {},
         2,
         1},
        {"inverse", "\x1b[31;42;7mH", {{1, 1, {11, 5, 'H'}}}, {}, 1, 1},
        {"full block takes the ink as background",
         "\x1b[1;37m\xdb\x1b[0;32m\xdb",
         {{1, 1, {8, 16, ' '}}, {2, 1, {11, 3, ' '}}},
         {2},
         2,
         1},
        {"half blocks and quadrants", "\x1b[34;41m\xdf\xdc", {{1, 1, {10, 2, ' '}}, {2, 1, {10, 2, ' '}}}, {2}, 2, 1},
        {"boxes and shades",
         "\xc4\xb3\xc5\xb0\xb1\xb2",
         {{1, 1, {kSilver, kBlack, '-'}},
          {2, 1, {kSilver, kBlack, '|'}},
          {3, 1, {kSilver, kBlack, '+'}},
          {4, 1, {kSilver, kBlack, '.'}},
          {5, 1, {kSilver, kBlack, ':'}},
          {6, 1, {kSilver, kBlack, '#'}}},
         {6},
         6,
         1},
        {"code page letters",
         "\x82\x9b\xe1",
         {{1, 1, {kSilver, kBlack, 0xE9}}, {2, 1, {kSilver, kBlack, 0xA2}}, {3, 1, {kSilver, kBlack, 0xDF}}},
         {},
         3,
         1},
        {"forward",
         "A\x1b[3CB",
         {{1, 1, {kSilver, kBlack, 'A'}}, {5, 1, {kSilver, kBlack, 'B'}}, {2, 1, kDefaultCell}},
         {},
         5,
         1},
        {"position", "\x1b[2;3HX", {{3, 2, {kSilver, kBlack, 'X'}}}, {}, 3, 2},
        {"back", "AB\x1b[DC", {{2, 1, {kSilver, kBlack, 'C'}}}, {}, 2, 1},
        {"down and up", "\x1b[2BX\x1b[AY", {{1, 3, {kSilver, kBlack, 'X'}}, {2, 2, {kSilver, kBlack, 'Y'}}}, {}, 2, 3},
        {"save and restore", "\x1b[sAB\x1b[uC", {{1, 1, {kSilver, kBlack, 'C'}}}, {}, 2, 1},
        {"CR LF and LF", "A\r\nB\nC", {{1, 2, {kSilver, kBlack, 'B'}}, {1, 3, {kSilver, kBlack, 'C'}}}, {}, 1, 3},
        {"wrap after 80",
         repeat("x", 81) + sauce(0),
         {{80, 1, {kSilver, kBlack, 'x'}}, {1, 2, {kSilver, kBlack, 'x'}}},
         {},
         80,
         2},
        {"a full row then CR LF", repeat("x", 80) + "\r\ny" + sauce(0), {{1, 2, {kSilver, kBlack, 'y'}}}, {}, 80, 2},
        {"SAUCE width",
         repeat("x", 41) + sauce(40),
         {{40, 1, {kSilver, kBlack, 'x'}}, {1, 2, {kSilver, kBlack, 'x'}}},
         {},
         40,
         2},
        {"SAUCE with comments", "Q" + sauce(20, 2), {{1, 1, {kSilver, kBlack, 'Q'}}}, {}, 20, 1},
        {"wider than 80", repeat("x", 100) + sauce(100), {{80, 1, {kSilver, kBlack, 'x'}}}, {0, 0, 0, 20}, 80, 1},
        {"taller than 40", repeat("a\r\n", 44) + "a", {{1, 40, {kSilver, kBlack, 'a'}}}, {0, 0, 5}, 1, 40},
        {"taller than 40 in code page 437",
         repeat("a\r\n", 44) + "\xdb" + sauce(0),
         {{1, 40, {kSilver, kBlack, 'a'}}},
         {1, 0, 5},
         1,
         40},
        {"256 colours", "\x1b[38;5;196;48;5;4mR", {{1, 1, {5, 2, 'R'}}}, {}, 1, 1},
        {"true colour, nearest", "\x1b[38;2;250;10;10mS", {{1, 1, {5, kBlack, 'S'}}}, {0, 1}, 1, 1},
        {"unknown codes",
         "\x1b[4mU\x1b[?25l\x1b(BV\x1b]0;title\x07W",
         {{1, 1, {kSilver, kBlack, 'U'}}, {3, 1, {kSilver, kBlack, 'W'}}},
         {0, 0, 0, 0, 2},
         3,
         1},
        {"UTF-8 from a terminal",
         "\x1b[32m█▀ä€",
         {{1, 1, {11, 3, ' '}}, {2, 1, {11, 3, ' '}}, {3, 1, {11, kBlack, 0xE4}}, {4, 1, {11, kBlack, 0x80}}},
         {2},
         4,
         1},
        {"UTF-8 lines are cut, not wrapped",
         "é" + repeat("y", 90),
         {{80, 1, {kSilver, kBlack, 'y'}}},
         {0, 0, 0, 11},
         80,
         1},
        {"erase to the end of the row in inverse colours",
         "\x1b[31;42;7mH\x1b[K",
         {{1, 1, {11, 5, 'H'}}, {2, 1, {11, 5, ' '}}, {80, 1, {11, 5, ' '}}},
         {},
         80,
         1},
        {"an erased lower row is part of the picture",
         "A\x1b[3;1H\x1b[44m\x1b[K",
         {{1, 3, {kSilver, 2, ' '}}, {80, 3, {kSilver, 2, ' '}}},
         {},
         80,
         3},
        {"an erase reaches the SAUCE width only", "\x1b[KA" + sauce(30), {{30, 1, {kSilver, kBlack, ' '}}}, {}, 30, 1},
        {"a cleared screen is no part of the size",
         repeat("a\r\n", 44) + repeat("b", 60) + "\x1b[2Jc",
         {{1, 1, {kSilver, kBlack, 'c'}}},
         {},
         1,
         1},
        {"an exact colour after a nearest one is not changed",
         "\x1b[38;2;250;10;10mS\x1b[31mT\x1b[38;5;196mU\x1b[0mV",
         {{1, 1, {5, kBlack, 'S'}}, {2, 1, {13, kBlack, 'T'}}, {4, 1, {kSilver, kBlack, 'V'}}},
         {0, 1},
         4,
         1},
        {"a nearest background stays changed under a new foreground",
         "\x1b[48;2;10;10;250mS\x1b[32mT\x1b[44mU",
         {{1, 1, {kSilver, 10, 'S'}}, {2, 1, {11, 10, 'T'}}, {3, 1, {11, 2, 'U'}}},
         {0, 2},
         3,
         1},
        {"plain ASCII is UTF-8 text: controls move and long lines are cut",
         std::string("ab\x08"
                     "c\x07\0d",
                     7) +
             repeat("y", 80),
         {{1, 1, {kSilver, kBlack, 'a'}},
          {2, 1, {kSilver, kBlack, 'c'}},
          {3, 1, {kSilver, kBlack, 'd'}},
          {80, 1, {kSilver, kBlack, 'y'}}},
         {0, 0, 0, 3},
         80,
         1},
        {"text after DOS's end of file",
         "AB\x1a"
         "CD",
         {{2, 1, {kSilver, kBlack, 'B'}}},
         {},
         2,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportedCells imported = importAnsi(c.bytes);
        EXPECT_EQ(imported.block.width(), c.width);
        EXPECT_EQ(imported.block.height(), c.height);
        for (const Placed& p : c.expected) {
            // A picture that came out too small ends the test here, before at() is asked for a
            // cell outside the block.
            ASSERT_TRUE(imported.block.contains(p.column, p.row)) << p.column << "," << p.row;
            EXPECT_EQ(imported.block.at(p.column, p.row), p.cell) << p.column << "," << p.row;
        }
        EXPECT_EQ(imported.report.lookAlikes, c.report.lookAlikes);
        EXPECT_EQ(imported.report.colorPairsChanged, c.report.colorPairsChanged);
        EXPECT_EQ(imported.report.rowsCut, c.report.rowsCut);
        EXPECT_EQ(imported.report.columnsCut, c.report.columnsCut);
        EXPECT_EQ(imported.report.codesIgnored, c.report.codesIgnored);
    }
}

// Art repeats its colour codes, which are then read once and remembered: a code met again, after
// any other pen, does what it does when read fresh.
TEST(ImportAnsi, ColourCodesMetAgainDoWhatTheyDidTheFirstTime)
{
    const std::string pens[] = {"31", "1;33;101", "7;32;44", "38;2;250;10;10", "5;46"};
    // Five pens with ten codes each give 50 cells, which fit into one row of 80. More than 80
    // combinations would be cut or wrapped, and the width check below would fail.
    const std::string codes[] = {"1", "0", "", "22;34", "38;5;196", "48;2;10;10;250", "4", "?25", "39;49;27", "107"};
    std::string art;
    std::vector<Cell> expected;
    ImportReport expectedReport;
    for (const std::string& pen : pens) {
        for (const std::string& code : codes) {
            // The leading reset clears whatever the cell before left behind, so a cell depends on
            // its own pen and code alone and can be compared with the same bytes imported by
            // themselves.
            const std::string cell = "\x1b[0m\x1b[" + pen + "m\x1b[" + code + "mX";
            // The text kind is named in both imports because this art is plain ASCII, which would
            // otherwise be read as UTF-8 text.
            const ImportedCells fresh = importAnsi(cell, AnsiText::Cp437);  // too short to be remembered
            expected.push_back(fresh.block.at(1, 1));
            expectedReport.colorPairsChanged += fresh.report.colorPairsChanged;
            expectedReport.codesIgnored += fresh.report.codesIgnored;
            art += cell;
        }
    }
    // The padding must add neither a cell nor an ignored code, since the expected width and counts
    // leave it out.
    art += "\x1b]" + repeat("-", 16) + "\x07";  // no part of the picture: the last codes are remembered too
    const ImportedCells imported = importAnsi(art, AnsiText::Cp437);
    ASSERT_EQ(imported.block.width(), int(expected.size()));  // one row
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(imported.block.at(int(i) + 1, 1), expected[i]) << i;
    EXPECT_EQ(imported.report.colorPairsChanged, expectedReport.colorPairsChanged);
    EXPECT_EQ(imported.report.codesIgnored, expectedReport.codesIgnored);
}

TEST(ImportAnsi, RefusesTextWithoutCharacters)
{
    // Nothing at all, codes that reset and move without drawing, and a SAUCE record alone: the
    // letters inside a record do not count as a picture.
    for (const std::string& bytes : {std::string(), std::string("\x1b[0m\r\n\x1b[5B"), sauce(80)}) {
        EXPECT_THROW(importAnsi(bytes), ImportRefused);
    }
}

TEST(ImportAnsi, ReportsWhatItChangedInWords)
{
    // Counts of zero are left out, so a report without changes gives an empty text. The lines
    // below check plural, singular and the comma in thousands.
    EXPECT_EQ(describeImport({}), "");
    EXPECT_EQ(describeImport({312, 14, 6}),
              "312 characters replaced by look-alikes, 14 colour pairs changed, 6 rows beyond 40 left out");
    EXPECT_EQ(describeImport({1, 1, 1, 1, 1}),
              "1 character replaced by a look-alike, 1 colour pair changed, 1 row beyond 40 left out, 1 column beyond "
              "80 left out, 1 control code ignored");
    EXPECT_EQ(describeImport({0, 0, 0, 1200}), "1,200 columns beyond 80 left out");
}

// Every character and every colour pair that the terminal export sends, in as few pictures as hold them.
TEST(ImportAnsi, ReadsOurOwnTerminalTextBackCellForCell)
{
    std::vector<Cell> sent;
    for (int ch = 0; ch < 256; ++ch) {
        for (int fg = kFirstIndex; fg <= kLastIndex; ++fg) {
            for (int bg = kFirstIndex; bg <= kLastIndex; ++bg) {
                // Blankness is judged by the character the export sends, not by the one in the
                // cell. A character sent as a space shows no ink, so it may keep a bright
                // foreground on a bright background.
                const bool blank = sentCharacter(static_cast<unsigned char>(ch)) == ' ';
                if (!blank && inBrightForegroundRow(fg) && inBrightBackgroundRow(bg))
                    continue;  // the export cannot send it
                sent.push_back({fg, bg, static_cast<unsigned char>(ch)});
            }
        }
    }
    // Each pass fills one picture; the last one may be only partly filled, and its remaining cells
    // keep their defaults and are compared too.
    for (std::size_t first = 0; first < sent.size(); first += kCellCount) {
        Grid grid;
        for (std::size_t i = first; i < std::min(sent.size(), first + kCellCount); ++i) {
            const int at = int(i - first);
            // Cells run along the rows: with 80 columns, at 79 is column 80 of row 1 and at 80 is
            // column 1 of row 2.
            grid.at(at % kColumns + 1, at / kColumns + 1) = sent[i];
        }
        const ImportedCells back = importAnsi(exportAnsi(grid));
        ASSERT_EQ(back.block.width(), kColumns);
        ASSERT_EQ(back.block.height(), kRows);
        EXPECT_EQ(back.report, ImportReport{});
        for (int row = 1; row <= kRows; ++row) {
            for (int column = 1; column <= kColumns; ++column) {
                Cell expected = grid.at(column, row);
                // The text carries the sent character, so that is what can come back; both colours
                // have to return unchanged.
                expected.ch = sentCharacter(expected.ch);
                ASSERT_EQ(back.block.at(column, row), expected) << column << "," << row;
            }
        }
    }
}

}  // namespace
