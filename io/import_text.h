// Reading percent-code text back into a picture: every form the export writes.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/grid.h"

namespace opaltint {

// Text that is not percent code, or that reaches beyond the grid; offset counts bytes from 0. The
// cause and its values are what the windows and the command-line tool say in words; reason and
// what() are the English texts ("byte 12: unknown code "%q"").
class ImportError : public std::runtime_error {
public:
    enum class Cause {
        MustBeEscaped,  // "'C' must be escaped as '\\C'" (C in code)
        BackslashEscapes,  // "'\\' escapes only [ \\ ] { }"
        ExpectedPercent,  // "expected "%%""
        EndsInsideCode,  // "the text ends inside a code"
        UnknownCode,  // "unknown code "CODE""
        BackslashEscapesInRepeat,  // "'\\' escapes only [ \\ ] { } , ( ) in a repeat form"
        ExpectedInRepeat,  // "expected "CODE" in a repeat form"
        BracketStarts,  // "'[' starts "[x(" or "[y(", or is escaped as '\\['"
        EndsInsideRepeat,  // "the text ends inside a repeat form"
        LeadingZero,  // "a repeat form's count has a leading zero"
        CountFromOne,  // "a repeat form needs a count from 1"
        BelowRow,  // "a cell below row ROW"
        BeyondColumn,  // "a cell beyond column COLUMN in row ROW"
        LineBreak,  // "the receiver ends the command there", at "a line break at byte N"
    };
    ImportError(Cause cause, std::size_t offset, std::string code = {}, int row = 0, int column = 0)
        : std::runtime_error(compose(englishReason(cause, code, row, column), offset, cause == Cause::LineBreak)),
          offset(offset), reason(englishReason(cause, code, row, column)), cause(cause), code(std::move(code)),
          row(row), column(column)
    {}

    // A CR or LF, which the receiver takes for the end of the command.
    static ImportError lineBreak(std::size_t offset) { return ImportError(Cause::LineBreak, offset); }

    // The message with the offset counted in another form of the same text, such as the user's
    // UTF-8 file; what() is messageAt(offset).
    std::string messageAt(std::size_t at) const { return compose(reason, at, cause == Cause::LineBreak); }

    std::size_t offset;
    std::string reason;
    Cause cause;
    std::string code;  // the character or code the cause names
    int row;  // BelowRow: the last row; BeyondColumn: the row
    int column;  // BeyondColumn: the last column

private:
    static std::string englishReason(Cause cause, const std::string& code, int row, int column);
    static std::string compose(const std::string& reason, std::size_t at, bool isLineBreak)
    {
        return (isLineBreak ? "a line break at byte " : "byte ") + std::to_string(at) + ": " + reason;
    }
};

// The picture that a receiver whose own background is backIndex shows for the 8-bit text.
// Cells the text does not reach are blanks on backIndex (default cells when it is 1). One line
// break at the end (LF or CR LF, as editors and echo leave) is ignored; any other is refused.
Grid importText(std::string_view text, int backIndex);

// The same picture, and how far the text reaches into it: as wide as its longest row and as tall as
// its rows, where each row end counts the row it ends. A text of blank rows only is 0 wide.
struct ImportedText {
    Grid picture;
    int width = 0;  // 0..80
    int height = 0;  // 0..40
};
ImportedText importTextWithSize(std::string_view text, int backIndex);

// What a player's screen gets for each character the receiver sends, by byte: the byte it shows,
// or kDropped for one that arrives not at all, so that the rest of its row moves one column left.
inline constexpr std::int16_t kDropped = -1;
using CharacterDelivery = std::array<std::int16_t, 256>;

// The picture a player's screen shows for the text, each character through delivery, and for
// each cell whether it arrived under "%ci" (its colours swapped on the screen).
struct ReceivedText {
    Grid picture;
    std::array<bool, kCellCount> underInverse{};
};
ReceivedText receiveText(std::string_view text, int backIndex, const CharacterDelivery& delivery);

// The colours and switches the decoder holds in force where one row of text ends.
struct DecoderState {
    bool inverse = false;
    bool highlight = false;
    int bg = 1;
    int fg = 16;

    friend constexpr bool operator==(const DecoderState&, const DecoderState&) = default;
};

// The state at the start of a text for backIndex.
DecoderState decoderStartState(int backIndex);

// The cell a row shows where the text does not reach it: a blank on the back index.
constexpr Cell unreachedCell(int backIndex) { return {kDefaultCell.fg, backIndex, ' '}; }

// Receives the text of one row, up to and including its "%r", into row and underInverse from
// state, and leaves in state what the next row starts from; cells the text does not reach become
// unreachedCell. receiveText is these rows one after another. Throws ImportError as importText.
void receiveRow(std::string_view rowText, int backIndex, const CharacterDelivery& delivery, DecoderState& state,
                std::span<Cell, kColumns> row, std::span<bool, kColumns> underInverse);

}  // namespace opaltint
