// Banner text: the layout of every installed FIGlet font against figlet itself, the cut at 80
// columns, and fonts that cannot be read.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/figlet_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>

#include "io/file_access.h"

using namespace opaltint;

namespace {

// Runs the installed figlet program through a shell and compares its printed rows with what
// bannerRows and bannerBlock make of the same font and text. bannerRows gives the full layout;
// bannerBlock turns it into cells in the pen's colours, at most 80 columns wide, and counts what
// it cuts. The last tests need no figlet: they hand small fonts, written as strings, to
// readFigletFont.
constexpr std::size_t kFontReadLimit = 1 << 22;
// Wide, so that figlet does not break the long texts into a second block of rows, which would
// upset the row counts compared below.
constexpr int kFigletWidth = 1000;

// What `figlet -w 1000 -f FONT TEXT` prints, row by row.
std::vector<std::string> figlet(const std::string& fontPath, const std::string& text)
{
    std::string quoted = "'";
    // Inside single quotes the shell takes every character as it is except the quote itself, so a
    // quote closes the string, adds an escaped one and opens it again.
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    quoted += "'";
    const std::string command = "figlet -w " + std::to_string(kFigletWidth) + " -f '" + fontPath + "' " + quoted;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    char buffer[4096];
    // A pipe that could not be opened ends the loop at once and leaves no rows, which the row
    // count checks then report.
    for (std::size_t n; pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) out.append(buffer, n);
    std::vector<std::string> rows;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    return rows;
}

TEST(Banner, LaysOutEveryFontAsFigletDoes)
{
    const auto names = figletFontNames();
    // Without fonts the loop below would run zero times and the test would pass having compared
    // nothing.
    ASSERT_FALSE(names.empty()) << "the figlet package's fonts are missing";
    const std::string texts[] = {"Hello, World",
                                 "OpalTint 2025",
                                 "[x]{y}(z)<>|/\\_",
                                 "ab  cd",
                                 "AVATAR",
                                 "~!@#$%^&*",
                                 "Wide enough to be cut at eighty columns"};
    for (const std::string& name : names) {
        const FigletFont font = readFigletFont(readFile(figletFontPath(name), kFontReadLimit));
        for (const std::string& text : texts) {
            SCOPED_TRACE(name + ": " + text);
            const auto expected = figlet(figletFontPath(name), text);
            auto rows = bannerRows(font, text);
            ASSERT_EQ(rows.size(), expected.size());
            for (std::size_t row = 0; row < rows.size(); ++row) {
                if (font.rightToLeft) {
                    // figlet sets right-to-left text flush right in its width; the banner starts at the left
                    const std::size_t pad = expected[row].size() - std::min(expected[row].size(), rows[row].size());
                    // The surplus on the left must be blanks: for a line of 100 and a row of 40,
                    // pad is 60. A row longer than the line gives pad 0, not a wrapped unsigned
                    // value, and the next comparison fails.
                    EXPECT_EQ(expected[row].substr(0, pad), std::string(pad, ' '));
                    EXPECT_EQ(expected[row].substr(pad), rows[row]);
                } else {
                    EXPECT_EQ(rows[row], expected[row]);
                }
            }
        }
    }
}

TEST(Banner, IsCutAtEightyColumnsInThePenColours)
{
    const std::string path = figletFontPath("standard");
    const FigletFont font = readFigletFont(readFile(path, kFontReadLimit));
    const std::string text = "Wide enough to be cut";
    const auto expected = figlet(path, text);
    // The pen lends its two colours; its '#' must not show up in the block.
    const ImportedCells banner = bannerBlock(font, text, Cell{3, 2, '#'});
    ASSERT_EQ(banner.block.width(), kColumns);
    ASSERT_EQ(banner.block.height(), int(expected.size()));
    EXPECT_EQ(banner.report.columnsCut, int(expected[0].size()) - kColumns);
    for (int row = 1; row <= banner.block.height(); ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            const Cell cell = banner.block.at(column, row);
            EXPECT_EQ(cell.ch, static_cast<unsigned char>(expected[std::size_t(row - 1)][std::size_t(column - 1)]));
            EXPECT_EQ(cell.fg, 3);
            EXPECT_EQ(cell.bg, 2);
        }
    }
    EXPECT_THROW(bannerBlock(font, "\x01\x02", Cell{3, 2, '#'}), ImportRefused);
}

// A right-to-left font starts its text at the right: FIGlet sets it flush right, and the banner is
// the last 80 columns of FIGlet's lines, cut at the left where the text ends.
TEST(Banner, SetsRightToLeftFontsFlushRightAsFigletDoes)
{
    const std::string path = figletFontPath("ivrit");  // the figlet package's right-to-left font
    const FigletFont font = readFigletFont(readFile(path, kFontReadLimit));
    ASSERT_TRUE(font.rightToLeft);
    for (const std::string text : {"Hi", "Wide enough to be cut at eighty columns"}) {
        SCOPED_TRACE(text);
        const auto expected = figlet(path, text);
        const ImportedCells banner = bannerBlock(font, text, Cell{3, 2, '#'});
        ASSERT_EQ(banner.block.width(), kColumns);
        ASSERT_EQ(banner.block.height(), int(expected.size()));
        const std::size_t laidOut = bannerRows(font, text)[0].size();
        // The maximum is taken before the subtraction because the sizes are unsigned: 12 columns
        // give 80 - 80 = 0 rather than a huge number, and 200 give 120.
        EXPECT_EQ(banner.report.columnsCut, int(std::max<std::size_t>(laidOut, kColumns) - kColumns));
        for (int row = 1; row <= banner.block.height(); ++row) {
            const std::string& line = expected[std::size_t(row - 1)];
            ASSERT_GE(line.size(), std::size_t(kColumns));
            std::string shown;
            for (int column = 1; column <= kColumns; ++column) shown += char(banner.block.at(column, row).ch);
            EXPECT_EQ(shown, line.substr(line.size() - kColumns));
            // When the text is narrower than 80 columns, column 1 is padding, and it too must have
            // the pen's background.
            EXPECT_EQ(banner.block.at(1, row).bg, 2);
        }
    }
}

TEST(Banner, RefusesFontsThatCannotBeRead)
{
    struct Case {
        std::string bytes;
        int line;
    };
    std::string requiredCharacters;
    for (int c = 0; c < 95 + 7; ++c) requiredCharacters += "x@@\n";
    const Case cases[] = {
        {"", 1},
        {"flf2b$ 1 1 1 0 0\n", 1},
        {"flf2a$ 1 1\n", 1},
        {"flf2a$ 0 1 1 0 0\n", 1},
        {"flf2a$ 9999 1 1 0 0\n", 1},
        {"flf2a$ 1 1 1 0 0\n", 1},  // no characters at all
        // a comment, the 95 + 7 required characters, then a tag that is no number
        {"flf2a$ 1 1 1 0 1\ncomment\n" + requiredCharacters + "not a code\nX@@\n", 105},
    };
    for (const Case& c : cases) {
        try {
            readFigletFont(c.bytes);
            ADD_FAILURE() << c.bytes;
        } catch (const FigletFontError& e) {
            EXPECT_EQ(e.line, c.line) << c.bytes;
        }
    }
}

TEST(Banner, ShowsHardblanksAsSpacesAndKeepsFullWidthLettersApart)
{
    // Old layout -1: every letter at its full width, nothing overlaps.
    const FigletFont font = readFigletFont("flf2a$ 2 2 4 -1 0\n$@\n$@@\n" + std::string("AA@\nA$@@\n"));
    const auto rows = bannerRows(font, "!");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "AA");
    EXPECT_EQ(rows[1], "A ");
    // Widths 1, 2 and 1 add up to 4 columns: the hardblank after the A turns into a space, and the
    // outer spaces keep a column each.
    EXPECT_EQ(bannerRows(font, " ! ")[1], " A  ");
}

}  // namespace
