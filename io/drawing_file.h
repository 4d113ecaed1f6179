// The drawing file (.drw): a header line, then one line per row of three bytes per cell
// (background digit, foreground digit, character), every line ended by CR LF.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "model/grid.h"

namespace opaltint {

inline constexpr std::string_view kHeader = "OpalTint Format 1.0";
inline constexpr std::string_view kLineEnd = "\r\n";
inline constexpr std::size_t kDataLineLength = 3 * kColumns;  // without its line end
inline constexpr std::size_t kDrawingFileSize =
    kHeader.size() + kLineEnd.size() + kRows * (kDataLineLength + kLineEnd.size());
inline constexpr std::string_view kNotADrawing = "Not an OpalTint file, or incorrect format.";
// The most a load reads: a hundred times a drawing file, so that only what cannot be one is refused.
inline constexpr std::size_t kDrawingFileReadLimit = 1024 * 1024;

// Why a file did not load, and where: line and column count from 1, the header being line 1. The
// kind and the cause, with its values, are what the windows and the command-line tool say in
// words; what() and reason are the English texts.
class DrawingReadError : public std::runtime_error {
public:
    enum class Kind { Format, InvalidDigit };
    enum class Cause {
        WrongHeader,  // "the first line is not "OpalTint Format 1.0""
        EndsBeforeLine,  // "the file ends before this line"
        ShortLine,  // "the line ends after BYTES of its 240 bytes"
        LineEndIsLF,  // "the line end is LF, not CR LF"
        InvalidDigit,  // "'X' where a colour index digit (0-9, A-G) belongs"
    };
    DrawingReadError(Cause cause, int line, int column, std::size_t lineBytes = 0, std::string character = {});
    Kind kind;
    Cause cause;
    int line;
    int column;
    std::size_t lineBytes;  // ShortLine: the bytes the line has
    std::string character;  // InvalidDigit: the character, in UTF-8 ("\u2400" for a NUL)
    std::string reason;  // a plain account of what is wrong there, for people checking files
};

// The file's bytes for the grid. Indices 0..15 are one hexadecimal digit and 16 is "G"; any
// other value is written as the nearest of 0..16.
std::string writeDrawing(const Grid& grid);

// The grid that the bytes hold. Throws DrawingReadError: Format with kNotADrawing for a wrong
// header or a short or missing line, the reason naming a line ended by LF alone when one swallowed
// the lines that are missing; InvalidDigit with "'X' is not a valid integer value" (X the
// character, in UTF-8) for anything but 0-9, A-G or a-g where an index belongs. bytesAfterLastRow
// (if given) receives the number of bytes after the last row's line end, which the reader passes over.
Grid readDrawing(std::string_view bytes, std::size_t* bytesAfterLastRow = nullptr);

// The same on files of at most kDrawingFileReadLimit bytes; file operations that fail throw
// FileError (io/file_access.h).
Grid loadDrawingFile(const std::string& path, std::size_t* bytesAfterLastRow = nullptr);
void saveDrawingFile(const std::string& path, const Grid& grid);

}  // namespace opaltint
