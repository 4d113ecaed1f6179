// The byte form of a block on the clipboard, exact cell for cell, for copies between running editors.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/block.h"

namespace opaltint {

inline constexpr std::string_view kCellClipboardMimeType = "application/x-opaltint-cells";

// The layout, numbers little-endian: the magic "OTCB", the version (2 bytes), the width and the
// height (2 bytes each), then per cell, row after row, its character, foreground and background
// index (a byte each, 0..16).
inline constexpr std::string_view kCellClipboardMagic = "OTCB";
inline constexpr std::uint16_t kCellClipboardVersion = 1;
inline constexpr std::size_t kCellClipboardVersionOffset = 4;
inline constexpr std::size_t kCellClipboardWidthOffset = 6;
inline constexpr std::size_t kCellClipboardHeightOffset = 8;
inline constexpr std::size_t kCellClipboardHeaderSize = 10;
inline constexpr std::size_t kCellClipboardBytesPerCell = 3;

// Bytes that are not a block of cells; offset counts bytes from 0 and points at the fault. The
// kind and its values let a caller word the fault itself; what() says it in English.
class CellClipboardError : public std::runtime_error {
public:
    enum class Kind {
        NotCells,  // "not a block of OpalTint cells"
        EndsInHeader,  // "the data ends inside the header"
        Version,  // "version VALUE is not the version this editor reads (LIMIT)"
        Width,  // "width VALUE is outside 1..LIMIT"
        Height,
        ForegroundIndex,  // "foreground index VALUE is outside 0..LIMIT"
        BackgroundIndex,
        EndsInCell,  // "the data ends before cell VALUE of LIMIT is complete"
        BytesFollow,  // "VALUE bytes follow the last cell"
    };
    CellClipboardError(Kind kind, std::size_t offset, std::size_t value = 0, std::size_t limit = 0);
    Kind kind;
    std::size_t offset;
    std::size_t value;
    std::size_t limit;
};

// The bytes of a block. An index outside 0..16 is written as the nearest of 0..16, as the drawing
// file does, so that a copy never fails.
std::string writeCellClipboard(const Block& block);

// The block that the bytes hold. Throws CellClipboardError for a wrong magic or version, a width
// outside 1..80 or a height outside 1..40, a length other than the header's cells, or an index
// above 16.
Block readCellClipboard(std::string_view bytes);

}  // namespace opaltint
