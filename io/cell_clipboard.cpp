// Writing and strictly reading the clipboard's byte form of a block.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/cell_clipboard.h"

#include <algorithm>

#include "model/palette.h"

namespace opaltint {

namespace {

// Turns a block of cells into a byte string and back. The writer clamps colour indices, while the
// reader refuses whatever does not fit the layout. Reading goes from the magic through header
// length, version and sizes to the total length, and only then to the cells, so each step relies
// on the ones before it. Every fault leaves as a CellClipboardError that carries its byte offset.
void putUint16(std::string& bytes, std::uint16_t value)
{
    bytes += char(value & 0xff);
    bytes += char(value >> 8);
}

std::uint16_t uint16At(std::string_view bytes, std::size_t offset)
{
    // Each char becomes unsigned before it is widened: where char is signed, a low byte of 0x90
    // would otherwise extend its sign and spoil the high byte. Both bytes must exist; the reader
    // checks the header's length first.
    return std::uint16_t(std::uint8_t(bytes[offset]) | std::uint8_t(bytes[offset + 1]) << 8);
}

char indexByte(std::int32_t index) { return char(clampStoredIndex(index)); }

using Kind = CellClipboardError::Kind;

std::uint16_t checkedSize(std::string_view bytes, std::size_t offset, Kind fault, int largest)
{
    const std::uint16_t size = uint16At(bytes, offset);
    // Zero is refused along with sizes that are too large, so the cell count worked out later is
    // at least 1.
    if (size < 1 || size > largest) throw CellClipboardError(fault, offset, size, std::size_t(largest));
    return size;
}

std::int32_t checkedIndex(std::string_view bytes, std::size_t offset, Kind fault)
{
    // The unsigned cast makes the byte 0xFF count as 255; as a negative number it would slip past
    // the check below, which tests only the upper bound.
    const int index = std::uint8_t(bytes[offset]);
    if (index > kLargestStoredIndex)
        throw CellClipboardError(fault, offset, std::size_t(index), std::size_t(kLargestStoredIndex));
    return index;
}

// What value and limit mean depends on the kind: for EndsInCell they are a cell's number and the
// cell total, for BytesFollow value is the surplus, and NotCells and EndsInHeader use neither.
std::string englishText(Kind kind, std::size_t value, std::size_t limit)
{
    const std::string n = std::to_string(value);
    const std::string outside = " is outside ";
    switch (kind) {
    case Kind::NotCells:
        return "not a block of OpalTint cells";
    case Kind::EndsInHeader:
        return "the data ends inside the header";
    case Kind::Version:
        return "version " + n + " is not the version this editor reads (" + std::to_string(limit) + ")";
    case Kind::Width:
        return "width " + n + outside + "1.." + std::to_string(limit);
    case Kind::Height:
        return "height " + n + outside + "1.." + std::to_string(limit);
    case Kind::ForegroundIndex:
        return "foreground index " + n + outside + "0.." + std::to_string(limit);
    case Kind::BackgroundIndex:
        return "background index " + n + outside + "0.." + std::to_string(limit);
    case Kind::EndsInCell:
        return "the data ends before cell " + n + " of " + std::to_string(limit) + " is complete";
    case Kind::BytesFollow:
        return n + (value == 1 ? " byte follows" : " bytes follow") + " the last cell";
    }
    return {};
}

}  // namespace

CellClipboardError::CellClipboardError(Kind kind, std::size_t offset, std::size_t value, std::size_t limit)
    : std::runtime_error("byte " + std::to_string(offset) + ": " + englishText(kind, value, limit)), kind(kind),
      offset(offset), value(value), limit(limit)
{}

std::string writeCellClipboard(const Block& block)
{
    // A block of 2 by 3 cells takes 10 + 3 * 6 = 28 bytes.
    const std::size_t size = kCellClipboardHeaderSize + kCellClipboardBytesPerCell * block.cells().size();
    std::string bytes;
    bytes.reserve(size);
    bytes += kCellClipboardMagic;
    putUint16(bytes, kCellClipboardVersion);
    putUint16(bytes, std::uint16_t(block.width()));
    putUint16(bytes, std::uint16_t(block.height()));
    // Written in place: a whole picture is copied at every Copy.
    bytes.resize(size);
    // Taken after the resize, so that the pointer covers the cell area; three bytes a cell then
    // fill it exactly to the end.
    char* out = bytes.data() + kCellClipboardHeaderSize;
    for (const Cell& cell : block.cells()) {
        *out++ = char(cell.ch);
        *out++ = indexByte(cell.fg);
        *out++ = indexByte(cell.bg);
    }
    return bytes;
}

Block readCellClipboard(std::string_view bytes)
{
    // Only as much of the magic as is present is compared. "OT" passes here and is reported as
    // ending in the header, "OX" is no block of cells, with the fault at byte 1, and empty input
    // ends in the header at byte 0.
    const std::size_t magicShown = std::min(bytes.size(), kCellClipboardMagic.size());
    const auto wrong =
        std::mismatch(kCellClipboardMagic.begin(), kCellClipboardMagic.begin() + magicShown, bytes.begin());
    if (wrong.first != kCellClipboardMagic.begin() + magicShown)
        throw CellClipboardError(Kind::NotCells, std::size_t(wrong.second - bytes.begin()));
    if (bytes.size() < kCellClipboardHeaderSize) throw CellClipboardError(Kind::EndsInHeader, bytes.size());

    const std::uint16_t version = uint16At(bytes, kCellClipboardVersionOffset);
    if (version != kCellClipboardVersion)
        throw CellClipboardError(Kind::Version, kCellClipboardVersionOffset, version, kCellClipboardVersion);
    const int width = checkedSize(bytes, kCellClipboardWidthOffset, Kind::Width, kColumns);
    const int height = checkedSize(bytes, kCellClipboardHeightOffset, Kind::Height, kRows);

    const std::size_t cellCount = std::size_t(width) * std::size_t(height);
    const std::size_t expected = kCellClipboardHeaderSize + kCellClipboardBytesPerCell * cellCount;
    if (bytes.size() < expected) {
        // The cell being cut counts from 1. With 2 by 2 cells, 22 bytes are expected; 17 bytes
        // give (17 - 10) / 3 + 1 = 3, as two cells are whole and the third has one byte.
        const std::size_t cut = (bytes.size() - kCellClipboardHeaderSize) / kCellClipboardBytesPerCell + 1;
        throw CellClipboardError(Kind::EndsInCell, bytes.size(), cut, cellCount);
    }
    if (bytes.size() > expected) {
        const std::size_t extra = bytes.size() - expected;
        throw CellClipboardError(Kind::BytesFollow, expected, extra);
    }

    // The length now matches the header exactly, so the loop needs no bounds checks of its own. It
    // must visit cells in the order in which the writer takes them from the block, row after row.
    Block block(width, height);
    std::size_t offset = kCellClipboardHeaderSize;
    for (int row = 1; row <= height; ++row) {
        for (int column = 1; column <= width; ++column, offset += kCellClipboardBytesPerCell) {
            Cell& cell = block.at(column, row);
            cell.ch = std::uint8_t(bytes[offset]);
            // A bad index throws and the half-filled block is dropped, so the caller gets a whole
            // block or none.
            cell.fg = checkedIndex(bytes, offset + 1, Kind::ForegroundIndex);
            cell.bg = checkedIndex(bytes, offset + 2, Kind::BackgroundIndex);
        }
    }
    return block;
}

}  // namespace opaltint
