// The clipboard's byte form of a block: its exact layout, the round trip, and malformed data refused.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>

#include "io/cell_clipboard.h"
#include "tests/printers.h"

using namespace opaltint;

namespace {

using namespace std::string_literals;

// The header of a width x height block, as the writer makes it.
std::string header(int width, int height, int version = kCellClipboardVersion)
{
    // Each number is stored in two bytes, low byte first, so a width of 0x101 becomes 01 01 and a
    // version of 0x100 becomes 00 01. The first operand has to be a std::string: adding a char to
    // a plain literal would move a pointer instead of appending.
    return "OTCB"s + char(version & 0xff) + char(version >> 8) + char(width & 0xff) + char(width >> 8) +
        char(height & 0xff) + char(height >> 8);
}

std::string readError(const std::string& bytes)
{
    try {
        readCellClipboard(bytes);
    } catch (const CellClipboardError& e) {
        // An offset equal to the size is allowed, because data that ends too soon is reported at
        // its end.
        EXPECT_LE(e.offset, bytes.size());
        return e.what();
    }
    return "no error";
}

}  // namespace

TEST(CellClipboard, WritesTheHeaderThenCharacterForegroundAndBackgroundOfEachCell)
{
    Block block(2, 1);
    // A cell is given as foreground, background, character but written character first, so {3, 9,
    // 0xFF} becomes FF 03 09. The s suffix keeps the zero bytes in the expected text.
    block.at(1, 1) = {16, 0, 'A'};
    block.at(2, 1) = {3, 9, 0xFF};
    EXPECT_EQ(writeCellClipboard(block), "OTCB\x01\x00\x02\x00\x01\x00"s + "A\x10\x00"s + "\xFF\x03\x09"s);
}

TEST(CellClipboard, EveryByteAndEveryIndexComeBack)
{
    // 3,200 cells: each byte 0..255 over and over, and each pair of indices 0..16 at least once.
    Block block(kColumns, kRows);
    int i = 0;
    for (int row = 1; row <= kRows; ++row)
        for (int column = 1; column <= kColumns; ++column, ++i)
            block.at(column, row) = {i % 17, (i / 17) % 17, static_cast<unsigned char>(i % 256)};
    const std::string bytes = writeCellClipboard(block);
    // The header is 10 bytes (four letters and three two-byte numbers), so a full picture takes 10
    // + 3 x 3200 = 9610.
    EXPECT_EQ(bytes.size(), kCellClipboardHeaderSize + 3u * kCellCount);
    EXPECT_EQ(readCellClipboard(bytes), block);

    // The two extremes of one row and one column, and a size whose sides differ, would show width
    // and height being swapped.
    const std::pair<int, int> sizes[] = {{1, 1}, {80, 1}, {1, 40}, {13, 7}};
    for (const auto& [width, height] : sizes) {
        const Block part = Block::copyFrom(Grid(), {1, 1, width, height});
        EXPECT_EQ(readCellClipboard(writeCellClipboard(part)), part) << width << " x " << height;
    }
}

TEST(CellClipboard, WritesAnIndexOutsideTheRangeAsTheNearestOfIt)
{
    // The same index goes in as foreground and background, so both must be limited. The reader
    // refuses an index over 16, so an unlimited 17 would not come back at all.
    const std::pair<int, int> cases[] = {{-1, 0}, {INT_MIN, 0}, {17, 16}, {INT_MAX, 16}, {0, 0}, {16, 16}};
    for (const auto& [index, written] : cases) {
        const Block block(1, 1, {index, index, 'x'});
        const Cell read = readCellClipboard(writeCellClipboard(block)).at(1, 1);
        EXPECT_EQ(read, (Cell{written, written, 'x'})) << index;
    }
}

TEST(CellClipboard, RefusesMalformedDataWithWhereAndWhy)
{
    const std::string oneCell = header(1, 1) + "a\x01\x02"s;
    struct Case {
        std::string bytes;
        std::string message;
    };
    // The offset is that of the field or byte at fault, or the end of the data when it is cut
    // short: with 10 header bytes, one whole cell and one byte more, that is 14. A wrong letter
    // wins over a short header, so "OX" fails at byte 1 while "OTC" fails at its end.
    const Case cases[] = {
        {"", "byte 0: the data ends inside the header"},
        {"OTC", "byte 3: the data ends inside the header"},
        {"OTCB\x01\x00\x01\x00\x01"s, "byte 9: the data ends inside the header"},
        {"%cw%chHello", "byte 0: not a block of OpalTint cells"},
        {"OTCb" + oneCell.substr(4), "byte 3: not a block of OpalTint cells"},
        {"OX", "byte 1: not a block of OpalTint cells"},
        {header(1, 1, 2) + "a\x01\x02"s, "byte 4: version 2 is not the version this editor reads (1)"},
        {header(1, 1, 0x100) + "a\x01\x02"s, "byte 4: version 256 is not the version this editor reads (1)"},
        {header(0, 1), "byte 6: width 0 is outside 1..80"},
        {header(81, 1), "byte 6: width 81 is outside 1..80"},
        {header(0x101, 1), "byte 6: width 257 is outside 1..80"},
        {header(1, 0), "byte 8: height 0 is outside 1..40"},
        {header(1, 41), "byte 8: height 41 is outside 1..40"},
        {header(1, 1), "byte 10: the data ends before cell 1 of 1 is complete"},
        {header(2, 1) + "a\x01\x02" + "b", "byte 14: the data ends before cell 2 of 2 is complete"},
        {header(80, 40) + std::string(3 * kCellCount - 1, '\x01'),
         "byte 9609: the data ends before cell 3200 of 3200 is complete"},
        {oneCell + "\x00"s, "byte 13: 1 byte follows the last cell"},
        {oneCell + "\r\n", "byte 13: 2 bytes follow the last cell"},
        {header(1, 1) + "a\x11\x02", "byte 11: foreground index 17 is outside 0..16"},
        {header(2, 1) + "a\x01\x02" + "b\x01\xFF", "byte 15: background index 255 is outside 0..16"},
    };
    for (const Case& c : cases) EXPECT_EQ(readError(c.bytes), c.message) << testing::PrintToString(c.bytes);
    // The block that several cases alter reads well unaltered, so their refusals come from the
    // alteration.
    EXPECT_EQ(readError(oneCell), "no error");
}
