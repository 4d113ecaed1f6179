// The drawing file: bytes written, and every way a file can be read or refused.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "io/drawing_file.h"
#include "tests/io/drawing_read_error.h"
#include "tests/io/text_test_support.h"
#include "tests/printers.h"

using namespace opaltint;

namespace {

// A cell is three bytes: the background digit, the foreground digit and the character. "18 " is
// thus a space with foreground 8 on background 1, and 80 of them make a line of 240 bytes.
const std::string kBlankLine = repeat("18 ", 80);

// A file of the given data lines joined by the given line end, after the header.
std::string file(const std::string& lineEnd, int lines = 40, const std::string& line = kBlankLine)
{
    // With CR LF the header line takes 19 + 2 = 21 bytes, so file("\r\n", n).substr(21) gives n
    // bare data lines. The tests below use that to continue a file after a damaged line.
    return std::string(kHeader) + lineEnd + repeat(line + lineEnd, lines);
}

// Every byte value as a character and every stored index value 0..16 as background and foreground.
Grid everything()
{
    Grid grid;
    for (int i = 0; i < kCellCount; ++i) {
        // The characters include CR, LF and byte 26 at many places, so this picture only comes
        // back if the reader takes characters by their position and does not search for line ends
        // among them.
        grid.at(i % kColumns + 1, i / kColumns + 1) = {(i / 17) % 17, i % 17, static_cast<unsigned char>(i % 256)};
    }
    return grid;
}

}  // namespace

TEST(DrawingFile, UntouchedPictureIsTheHeaderAndBlankLines)
{
    const std::string bytes = writeDrawing(Grid());
    // The header line is 21 bytes; each row is 240 bytes and a CR LF.
    EXPECT_EQ(bytes.size(), 21u + 40u * 242u);
    EXPECT_EQ(bytes, file("\r\n"));
}

TEST(DrawingFile, CellsAreBackgroundForegroundCharacter)
{
    Grid grid;
    grid.at(1, 1) = {10, 12, '#'};
    grid.at(2, 1) = {16, 16, 'x'};
    grid.at(80, 40) = {0, 9, '\r'};
    const std::string bytes = writeDrawing(grid);
    // Indices above 9 are written as capital letters, from A for 10 to G for 16. The background
    // comes first, so {10, 12, '#'} becomes "CA#".
    EXPECT_EQ(bytes.substr(21, 6), "CA#GGx");
    // The CR that is the last cell's character stands right before the CR of the line end, and
    // both are written.
    EXPECT_EQ(bytes.substr(bytes.size() - 5), "90\r\r\n");
    EXPECT_EQ(bytes.size(), kDrawingFileSize);
}

TEST(DrawingFile, EveryByteAndEveryIndexComesBack)
{
    const Grid grid = everything();
    EXPECT_EQ(readDrawing(writeDrawing(grid)), grid);
}

TEST(DrawingFile, LineEndsAndExtraText)
{
    Grid painted;
    // One painted cell in the first row shows whether the rows are still in place after the odd
    // line ends.
    painted.at(3, 1) = {9, 2, 'Q'};  // foreground 9 on background 2
    const std::string line1 = "18 18 29Q" + repeat("18 ", 77);
    const std::string rest = repeat(kBlankLine + "\r\n", 39);
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t bytesAfterLastRow;
    };
    // CR ends a line and an LF right after it belongs to it. Whatever follows a line's 240th byte
    // is skipped up to the next CR, an LF included. Behind the 40th row's line end everything is
    // counted, byte 26 too: "junk", CR LF, "GGG" and byte 26 make 10.
    const Case cases[] = {
        {"CR LF", std::string(kHeader) + "\r\n" + line1 + "\r\n" + rest, 0},
        {"CR only", std::string(kHeader) + "\r" + line1 + "\r" + repeat(kBlankLine + "\r", 39), 0},
        {"no line end on the last line",
         std::string(kHeader) + "\r\n" + line1 + "\r\n" + rest.substr(0, rest.size() - 2), 0},
        {"LF after the last line",
         std::string(kHeader) + "\r\n" + line1 + "\r\n" + rest.substr(0, rest.size() - 2) + "\n", 0},
        {"a long line", std::string(kHeader) + "\r\n" + line1 + "XYZ\n\x01" + "\r\n" + rest, 0},
        {"a long line with an LF after its 240th byte", std::string(kHeader) + "\r\n" + line1 + "\nXYZ\r\n" + rest, 0},
        {"lines after the last", std::string(kHeader) + "\r\n" + line1 + "\r\n" + rest + "junk\r\nGGG\x1a", 10},
        {"end of input after the last line", std::string(kHeader) + "\r\n" + line1 + "\r\n" + rest + "\x1a" + "garbage",
         8},
    };
    for (const Case& c : cases) {
        // The start value is one that no case expects, so a 0 must have been set by the reader.
        std::size_t after = 99;
        EXPECT_EQ(readDrawing(c.bytes, &after), painted) << c.name;
        EXPECT_EQ(after, c.bytesAfterLastRow) << c.name;
    }

    Grid lower;
    // Small letters are read like the capitals the writer uses: "ag" is background 10, foreground
    // 16.
    lower.at(1, 1) = {16, 10, 'z'};
    EXPECT_EQ(readDrawing(std::string(kHeader) + "\r\n" + "agz" + repeat("18 ", 79) + "\r\n" + rest), lower);
}

TEST(DrawingFile, CarriageReturnAndEndOfInputBytesInCellsComeBack)
{
    // CR and byte 26 end a line or the input where a digit belongs, but are plain data as a cell's
    // character. In column 80 the CR is the line's 240th byte, and the next CR is the one that
    // ends the line.
    Grid grid;
    grid.at(1, 1).ch = '\r';
    grid.at(2, 1).ch = 26;
    grid.at(80, 1).ch = '\r';
    grid.at(1, 2).ch = '\n';
    grid.at(40, 40).ch = 26;
    grid.at(80, 40).ch = 26;
    EXPECT_EQ(readDrawing(writeDrawing(grid)), grid);
}

TEST(DrawingFile, WrongHeadersAreRefused)
{
    const std::string body = repeat(kBlankLine + "\r\n", 40);
    // The header must match byte for byte: a trailing space, another case, a byte order mark
    // before it or a missing last character is refused, even with 40 good rows behind it.
    const std::string headers[] = {
        "OpalTint Format 1.0 \r\n" + body,
        "opaltint format 1.0\r\n" + body,
        "\xEF\xBB\xBFOpalTint Format 1.0\r\n" + body,
        "",
        file("\n"),
        "OpalTint Format 1.\r\n" + body,
    };
    for (const std::string& bytes : headers) {
        const DrawingReadError e = readError(bytes);
        EXPECT_EQ(e.kind, DrawingReadError::Kind::Format);
        EXPECT_STREQ(e.what(), "Not an OpalTint file, or incorrect format.");
        EXPECT_EQ(e.line, 1);
    }
}

TEST(DrawingFile, ShortAndMissingLinesAreRefused)
{
    struct Case {
        const char* name;
        std::string bytes;
        int line;
        int column;
    };
    const Case cases[] = {
        {"a short line", file("\r\n", 9) + kBlankLine.substr(0, 201) + "\r\n" + file("\r\n", 30).substr(21), 11, 202},
        {"an empty line", file("\r\n", 3) + "\r\n" + file("\r\n", 36).substr(21), 5, 1},
        {"the file ends early", file("\r\n", 20), 22, 1},
        {"the file ends inside a line", file("\r\n", 39) + "18 18 1", 41, 8},
        {"end of input where a digit belongs", file("\r\n", 5) + "18 1\x1a" + kBlankLine, 7, 5},
        {"end of input after a line's 240th byte",
         file("\r\n", 5) + kBlankLine + "\x1a\r\n" + file("\r\n", 34).substr(21), 8, 1},
        {"a line that ends where a digit belongs", file("\r\n", 5) + "18 1\r8 " + kBlankLine, 7, 5},
        {"end of input right after the header line", std::string(kHeader) + "\r\n\x1a" + file("\r\n").substr(21), 2, 1},
        {"end of input right after the header", std::string(kHeader) + "\x1a\r\n" + file("\r\n").substr(21), 2, 1},
    };
    for (const Case& c : cases) {
        const DrawingReadError e = readError(c.bytes);
        EXPECT_EQ(e.kind, DrawingReadError::Kind::Format) << c.name;
        EXPECT_STREQ(e.what(), "Not an OpalTint file, or incorrect format.") << c.name;
        EXPECT_EQ(e.line, c.line) << c.name;
        EXPECT_EQ(e.column, c.column) << c.name;
    }
}

TEST(DrawingFile, AnythingButADigitWhereAnIndexBelongsIsRefused)
{
    struct Case {
        std::string cell;
        std::string message;
        int column;
    };
    // The bad cell is the third of its row and starts at byte 7, so a wrong background digit is at
    // column 7 and a wrong foreground digit at column 8. An LF here is a wrong digit, whereas a CR
    // or byte 26 is a line or file that ends too soon. The message shows 0x80 as a euro sign and a
    // zero byte as its control picture. The split literals keep the hex escape from taking in the
    // 8 after it.
    const Case cases[] = {
        {"H8 ", "'H' is not a valid integer value", 7},
        {"1H ", "'H' is not a valid integer value", 8},
        {"1\n ", "'\n' is not a valid integer value", 8},
        {" 8 ", "' ' is not a valid integer value", 7},
        {"\x80"
         "8 ",
         "'\xE2\x82\xAC' is not a valid integer value", 7},  // shown as the character it is
        {std::string("\0"
                     "8 ",
                     3),
         "'\xE2\x90\x80' is not a valid integer value", 7},
    };
    for (const Case& c : cases) {
        const std::string bytes =
            file("\r\n", 3) + "18 18 " + c.cell + repeat("18 ", 77) + "\r\n" + file("\r\n", 36).substr(21);
        const DrawingReadError e = readError(bytes);
        EXPECT_EQ(e.kind, DrawingReadError::Kind::InvalidDigit) << c.cell;
        EXPECT_EQ(e.what(), c.message);
        EXPECT_EQ(e.line, 5);
        EXPECT_EQ(e.column, c.column);
    }
}

TEST(DrawingFile, ALineEndedByLFAloneIsNamed)
{
    struct Case {
        const char* name;
        std::string bytes;
        int line;
        int column;
    };
    const Case cases[] = {
        {"LF everywhere", file("\n"), 1, 20},
        {"LF after the header only", std::string(kHeader) + "\n" + file("\r\n").substr(21), 1, 20},
        {"LF after every data line", std::string(kHeader) + "\r\n" + repeat(kBlankLine + "\n", 40), 2, 241},
        {"LF after line 3 alone", file("\r\n", 1) + kBlankLine + "\n" + file("\r\n", 38).substr(21), 3, 241},
        {"LF after line 40", file("\r\n", 38) + kBlankLine + "\n" + kBlankLine + "\r\n", 40, 241},
    };
    for (const Case& c : cases) {
        const DrawingReadError e = readError(c.bytes);
        EXPECT_EQ(e.kind, DrawingReadError::Kind::Format) << c.name;
        EXPECT_STREQ(e.what(), "Not an OpalTint file, or incorrect format.") << c.name;
        EXPECT_EQ(e.reason, "the line end is LF, not CR LF") << c.name;
        EXPECT_EQ(e.line, c.line) << c.name;
        EXPECT_EQ(e.column, c.column) << c.name;
    }
}
