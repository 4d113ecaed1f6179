// Writing and reading the drawing file. A line ends at CR (with an LF right after it), byte 26
// ends the input, except that the character byte of a cell is taken whatever its value.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/drawing_file.h"

#include <algorithm>

#include "io/file_access.h"
#include "model/charset.h"
#include "model/palette.h"

namespace opaltint {
namespace {

constexpr char kCR = '\r';
constexpr char kLF = '\n';
constexpr char kEndOfInput = 26;
constexpr std::string_view kDigits = "0123456789ABCDEFG";

char digitFor(std::int32_t index) { return kDigits[clampStoredIndex(index)]; }

int valueOfDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'G') return c - 'A' + 10;
    if (c >= 'a' && c <= 'g') return c - 'a' + 10;
    return -1;
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    Grid read(std::size_t* bytesAfterLastRow)
    {
        const std::string_view header = readLine();
        if (header != kHeader) {
            // A file whose CR LF became LF is one long line: name its first line end, not the header.
            if (header.substr(0, kHeader.size()) == kHeader && header.size() > kHeader.size() &&
                header[kHeader.size()] == kLF)
                throw lineEndIsLF(1, kHeader.size());
            throw DrawingReadError(DrawingReadError::Cause::WrongHeader, 1, 1);
        }
        Grid grid;
        try {
            for (int row = 1; row <= kRows; ++row) readDataLine(grid, row);
        } catch (const DrawingReadError& e) {
            // Lines that the LF-ended one swallowed are missing at the end: the LF is the fault.
            if (e.kind == DrawingReadError::Kind::Format && firstLFEndedLine_ > 0)
                throw lineEndIsLF(firstLFEndedLine_, kDataLineLength);
            throw;
        }
        if (bytesAfterLastRow != nullptr) *bytesAfterLastRow = bytes_.size() - pos_;
        return grid;
    }

private:
    // A line by the general rules; after the input has ended every line is empty.
    std::string_view readLine()
    {
        if (ended_) return {};
        const std::size_t start = pos_;
        while (pos_ < bytes_.size() && bytes_[pos_] != kCR && bytes_[pos_] != kEndOfInput) ++pos_;
        const std::string_view line = bytes_.substr(start, pos_ - start);
        endLineAt(pos_);
        return line;
    }

    void endLineAt(std::size_t at)
    {
        pos_ = at;
        if (pos_ >= bytes_.size() || bytes_[pos_] == kEndOfInput) {
            ended_ = true;
            return;
        }
        ++pos_;  // the CR
        if (pos_ < bytes_.size() && bytes_[pos_] == kLF) ++pos_;
    }

    void readDataLine(Grid& grid, int row)
    {
        const int line = row + 1;
        if (ended_) throw DrawingReadError(DrawingReadError::Cause::EndsBeforeLine, line, 1);
        const std::size_t start = pos_;
        for (int column = 1; column <= kColumns; ++column) {
            Cell& cell = grid.at(column, row);
            const std::size_t at = start + 3 * (column - 1);
            cell.bg = digitAt(at, start, line);
            cell.fg = digitAt(at + 1, start, line);
            if (at + 2 >= bytes_.size()) throw shortLine(at + 2 - start, line);
            cell.ch = static_cast<unsigned char>(bytes_[at + 2]);
        }
        // Whatever follows the 240th byte on the line is not looked at. An LF right there is how
        // its writer meant to end it, though: should a line be missing later, that LF is to blame.
        std::size_t end = start + kDataLineLength;
        if (firstLFEndedLine_ == 0 && end < bytes_.size() && bytes_[end] == kLF) firstLFEndedLine_ = line;
        while (end < bytes_.size() && bytes_[end] != kCR && bytes_[end] != kEndOfInput) ++end;
        endLineAt(end);
    }

    int digitAt(std::size_t at, std::size_t lineStart, int line) const
    {
        const std::size_t offset = at - lineStart;
        if (at >= bytes_.size() || bytes_[at] == kCR || bytes_[at] == kEndOfInput) throw shortLine(offset, line);
        const int value = valueOfDigit(bytes_[at]);
        if (value < 0) {
            // A NUL cannot stand in a message text; its visible symbol stands for it.
            const std::string shown = bytes_[at] == 0 ? "\u2400" : utf8FromBytes(bytes_.substr(at, 1));
            throw DrawingReadError(DrawingReadError::Cause::InvalidDigit, line, static_cast<int>(offset) + 1, 0, shown);
        }
        return value;
    }

    DrawingReadError shortLine(std::size_t offset, int line) const
    {
        return DrawingReadError(DrawingReadError::Cause::ShortLine, line, static_cast<int>(offset) + 1, offset);
    }

    static DrawingReadError lineEndIsLF(int line, std::size_t length)
    {
        return DrawingReadError(DrawingReadError::Cause::LineEndIsLF, line, static_cast<int>(length) + 1);
    }

    std::string_view bytes_;
    std::size_t pos_ = 0;
    bool ended_ = false;
    int firstLFEndedLine_ = 0;  // none yet
};

// The English account of a cause, for people checking files.
std::string englishReason(DrawingReadError::Cause cause, std::size_t lineBytes, const std::string& character)
{
    using Cause = DrawingReadError::Cause;
    switch (cause) {
    case Cause::WrongHeader:
        return "the first line is not \"" + std::string(kHeader) + "\"";
    case Cause::EndsBeforeLine:
        return "the file ends before this line";
    case Cause::ShortLine:
        return "the line ends after " + std::to_string(lineBytes) + " of its " + std::to_string(kDataLineLength) +
            " bytes";
    case Cause::LineEndIsLF:
        return "the line end is LF, not CR LF";
    case Cause::InvalidDigit:
        break;
    }
    return "'" + character + "' where a colour index digit (0-9, A-G) belongs";
}

}  // namespace

DrawingReadError::DrawingReadError(Cause cause, int line, int column, std::size_t lineBytes, std::string character)
    : std::runtime_error(cause == Cause::InvalidDigit ? "'" + character + "' is not a valid integer value"
                                                      : std::string(kNotADrawing)),
      kind(cause == Cause::InvalidDigit ? Kind::InvalidDigit : Kind::Format), cause(cause), line(line), column(column),
      lineBytes(lineBytes), character(std::move(character)), reason(englishReason(cause, lineBytes, this->character))
{}

std::string writeDrawing(const Grid& grid)
{
    std::string out(kDrawingFileSize, '\0');
    char* at = out.data();
    at = std::copy(kHeader.begin(), kHeader.end(), at);
    at = std::copy(kLineEnd.begin(), kLineEnd.end(), at);
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            const Cell& cell = grid.at(column, row);
            *at++ = digitFor(cell.bg);
            *at++ = digitFor(cell.fg);
            *at++ = static_cast<char>(cell.ch);
        }
        at = std::copy(kLineEnd.begin(), kLineEnd.end(), at);
    }
    return out;
}

Grid readDrawing(std::string_view bytes, std::size_t* bytesAfterLastRow)
{
    return Reader(bytes).read(bytesAfterLastRow);
}

Grid loadDrawingFile(const std::string& path, std::size_t* bytesAfterLastRow)
{
    return readDrawing(readFile(path, kDrawingFileReadLimit), bytesAfterLastRow);
}

void saveDrawingFile(const std::string& path, const Grid& grid) { replaceFile(path, writeDrawing(grid)); }

}  // namespace opaltint
