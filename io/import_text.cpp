// The percent-code decoder. Its state starts as the receiver's: no inverse, no highlight, the
// receiver's background, and foreground 16 until a code sets one.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/import_text.h"

#include <algorithm>
#include <cctype>

#include "io/export_text.h"
#include "model/palette.h"

namespace opaltint {

// Decodes percent-code text into cells in one pass from left to right, and words the errors that
// stop it. Decoder reads one form at a time: colour codes change its state, and characters, blanks
// and repeat forms go through put, which checks the bounds and writes cells in the colours then in
// force. Whole texts go through decodeText into a fresh grid. A single row goes through
// receiveRow, which takes the state from its caller and hands it back, so that rows can be decoded
// one after another. The first error throws ImportError with the byte offset where it was found.
std::string ImportError::englishReason(Cause cause, const std::string& code, int row, int column)
{
    switch (cause) {
    case Cause::MustBeEscaped:
        return "'" + code + "' must be escaped as '\\" + code + "'";
    case Cause::BackslashEscapes:
        return "'\\' escapes only [ \\ ] { }";
    case Cause::ExpectedPercent:
        return "expected \"%%\"";
    case Cause::EndsInsideCode:
        return "the text ends inside a code";
    case Cause::UnknownCode:
        return "unknown code \"" + code + "\"";
    case Cause::BackslashEscapesInRepeat:
        return "'\\' escapes only [ \\ ] { } , ( ) in a repeat form";
    case Cause::ExpectedInRepeat:
        return "expected \"" + code + "\" in a repeat form";
    case Cause::BracketStarts:
        return "'[' starts \"[x(\" or \"[y(\", or is escaped as '\\['";
    case Cause::EndsInsideRepeat:
        return "the text ends inside a repeat form";
    case Cause::LeadingZero:
        return "a repeat form's count has a leading zero";
    case Cause::CountFromOne:
        return "a repeat form needs a count from 1";
    case Cause::BelowRow:
        return "a cell below row " + std::to_string(row);
    case Cause::BeyondColumn:
        return "a cell beyond column " + std::to_string(column) + " in row " + std::to_string(row);
    case Cause::LineBreak:
        break;
    }
    return "the receiver ends the command there";
}
namespace {

constexpr int kUnsetForeground = 16;
constexpr int kByteValues = 256;

// The row position 1..8 of each colour letter, either case, by byte; 0 for any other byte. Looked
// up, since a text holds a colour code for nearly every cell.
constexpr std::array<std::uint8_t, kByteValues> kLetterPositions = [] {
    std::array<std::uint8_t, kByteValues> positions{};
    for (std::size_t i = 0; i < kColorLetters.size(); ++i) {
        const char letter = kColorLetters[i];
        // Positions are stored from 1 so that 0 is left to mean "not a colour letter", which
        // colorCode refuses.
        positions[static_cast<unsigned char>(letter)] = std::uint8_t(i + 1);
        positions[static_cast<unsigned char>(letter - 'a' + 'A')] = std::uint8_t(i + 1);
    }
    return positions;
}();
constexpr std::string_view kCRLF = "\r\n";

// Where the decoder puts the cells: rows of 80, and optionally which arrived under inverse.
struct Target {
    // Laid out row by row as in Grid, because put finds a cell with Grid::indexOf. There must be
    // room for rows times kColumns cells here, and as many flags in underInverse when it is given.
    Cell* cells;
    bool* underInverse;  // may be null
    int rows;
    const CharacterDelivery* delivery;  // null: every character shows as itself
};

// Holds the position in the text, the position on the screen and the colours in force. Row and
// column count from 1, and column_ is where the next character goes, so it stands at 81 after a
// full row.
class Decoder {
public:
    Decoder(std::string_view text, int backIndex, const DecoderState& start, const Target& target)
        : text_(text), backIndex_(clampIndex(backIndex)), state_(start), target_(target)
    {}

    // The grid must be the one that target_ points into: decode writes through target_, and the
    // result copies the grid afterwards. The final line break has to go first, or refuseLineBreaks
    // would refuse it.
    ImportedText run(Grid& grid)
    {
        dropFinalLineBreak();
        refuseLineBreaks();
        decode();
        // A row end counts the row it ends, so blank rows keep their place.
        const int height = std::min(kRows, std::max(lastRowWritten_, rowEnds_));
        // "a%r%r" writes row 1 and ends two rows, so it is 2 high; "a%rb" ends one row but writes
        // row 2, so it is also 2 high. The limit matters because "%r" itself is not refused below
        // the last row; a character put there is.
        return {grid, widest_, height};
    }

    void decode()
    {
        while (pos_ < text_.size()) {
            // Kept because pos_ moves on while a form is read, and most errors should point at the
            // form's first byte.
            const std::size_t start = pos_;
            const char c = text_[pos_];
            if (c == '%') {
                percent(start);
            } else if (c == '[') {
                repeat(start);
            } else if (c == ']' || c == '{' || c == '}') {
                throw ImportError(ImportError::Cause::MustBeEscaped, start, std::string(1, c));
            } else {
                const unsigned char ch = escapedChar(start);
                put(ch, 1, start);
            }
        }
    }

    const DecoderState& state() const { return state_; }

private:
    void dropFinalLineBreak()
    {
        // Tested before the lone LF: a text ending in CR LF ends in LF too, and the CR left behind
        // would then be refused. One break is removed, so "a\n\n" is still refused.
        if (text_.ends_with(kCRLF)) {
            text_.remove_suffix(kCRLF.size());
        } else if (text_.ends_with('\n')) {
            text_.remove_suffix(1);
        }
    }

    // A receiver takes a CR or an LF for the end of the command, so nothing after one would arrive.
    void refuseLineBreaks() const
    {
        // Finds whichever of the two characters comes first, not the pair.
        const std::size_t found = text_.find_first_of(kCRLF);
        if (found != std::string_view::npos) throw ImportError::lineBreak(found);
    }

    // Goes back to the start of a text, not to the state this decoder was given, which in
    // receiveRow may be the end of the row above.
    void reset() { state_ = decoderStartState(backIndex_); }

    // One plain or escaped character at pos_; consumes it.
    unsigned char escapedChar(std::size_t start)
    {
        const char c = text_[pos_];
        if (c == '\\') {
            if (pos_ + 1 >= text_.size() || !takesBackslash(static_cast<unsigned char>(text_[pos_ + 1])))
                throw ImportError(ImportError::Cause::BackslashEscapes, start);
            pos_ += 2;
            return static_cast<unsigned char>(text_[pos_ - 1]);
        }
        if (c == '%') {
            if (pos_ + 1 >= text_.size() || text_[pos_ + 1] != '%')
                throw ImportError(ImportError::Cause::ExpectedPercent, start);
            pos_ += 2;
            return '%';
        }
        ++pos_;
        return static_cast<unsigned char>(c);
    }

    void percent(std::size_t start)
    {
        if (pos_ + 1 >= text_.size()) throw ImportError(ImportError::Cause::EndsInsideCode, start);
        const char kind = text_[pos_ + 1];
        if (kind == '%') {
            put(escapedChar(start), 1, start);
        } else if (kind == 'b') {
            pos_ += 2;
            put(' ', 1, start);
        } else if (kind == 'r') {
            pos_ += 2;
            ++row_;
            ++rowEnds_;
            // The colours and switches stay in force across a row end, which is why receiveRow has
            // to pass state from row to row.
            column_ = 1;
        } else if (kind == 'c') {
            if (pos_ + 2 >= text_.size()) throw ImportError(ImportError::Cause::EndsInsideCode, start);
            colorCode(text_[pos_ + 2], start);
            pos_ += 3;
        } else {
            throw ImportError(ImportError::Cause::UnknownCode, start, "%" + std::string(1, kind));
        }
    }

    void colorCode(char code, std::size_t start)
    {
        if (code == 'i') {
            // The receiver swaps the two colours it holds: characters now take the colour of the
            // last upper-case letter and cells that of the last lower-case one.
            if (!state_.inverse) {
                // Worked out before bg is overwritten, since each new colour comes from the other
                // old one. With rows of 8, fg 12 and bg 3 become fg 11 and bg 12. A second "%ci"
                // changes nothing, so it does not swap them back; "%cn" ends the inverse.
                const int fg = rowPosition(state_.bg) + kRowLength;
                state_.bg = rowPosition(state_.fg) + kRowLength;
                state_.fg = fg;
            }
            state_.inverse = true;
        } else if (code == 'h') {
            // Sets the switch and leaves fg as it is; the next lower-case letter outside inverse
            // takes it into account.
            state_.highlight = true;
        } else if (code == 'n') {
            reset();
        } else {
            const int position = kLetterPositions[static_cast<unsigned char>(code)];
            if (position == 0) throw ImportError(ImportError::Cause::UnknownCode, start, "%c" + std::string(1, code));
            const bool upper = code >= 'A' && code <= 'Z';
            // After the swap an upper-case letter sets the characters and a lower-case one the
            // cells, both in the second row of colours whatever highlight says.
            if (state_.inverse) {
                (upper ? state_.fg : state_.bg) = position + kRowLength;
            } else if (upper) {
                state_.bg = position;
            } else {
                // With rows of 8, the letter at position 2 gives 2 under highlight and 10 without
                // it.
                state_.fg = state_.highlight ? position : position + kRowLength;
            }
        }
    }

    // The character of "[y(C,N)]" at pos_, which may also be one of \, \( \); consumes it.
    unsigned char repeatedChar()
    {
        const std::size_t start = pos_;
        // Anything but a backslash with a byte after it is read as outside a repeat form, so a
        // percent sign must still be doubled.
        if (text_[pos_] != '\\' || pos_ + 1 >= text_.size()) return escapedChar(start);
        const auto next = static_cast<unsigned char>(text_[pos_ + 1]);
        if (!takesBackslash(next) && !takesBackslashInRepeat(next))
            throw ImportError(ImportError::Cause::BackslashEscapesInRepeat, start);
        pos_ += 2;
        return next;
    }

    // "[x(N)]" or "[y(C,N)]".
    void repeat(std::size_t start)
    {
        // Near the end of the text substr returns fewer characters, which do not match, so a form
        // cut short is refused here as well.
        auto expect = [&](std::string_view what) {
            if (text_.substr(pos_, what.size()) != what)
                throw ImportError(ImportError::Cause::ExpectedInRepeat, pos_, std::string(what));
            pos_ += what.size();
        };
        ++pos_;
        if (pos_ + 1 >= text_.size() || (text_[pos_] != 'x' && text_[pos_] != 'y') || text_[pos_ + 1] != '(')
            throw ImportError(ImportError::Cause::BracketStarts, start);
        const bool blanks = text_[pos_] == 'x';
        pos_ += 2;
        unsigned char ch = ' ';
        if (!blanks) {
            if (pos_ >= text_.size()) throw ImportError(ImportError::Cause::EndsInsideRepeat, start);
            ch = repeatedChar();
            expect(",");
        }
        const std::size_t digits = pos_;
        long count = 0;
        for (; pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_])); ++pos_) {
            // The last digit taken can make at most 80 * 10 + 9 = 809, so no run of digits
            // overflows count or the cast to int. Later digits are still stepped over, so that the
            // closing ")]" is looked for after them.
            if (count <= kColumns) count = count * 10 + (text_[pos_] - '0');  // past 80 it fails anyway
        }
        // "05" and "00" are refused here, while a single "0" passes on to the next check, as does
        // a missing count.
        if (pos_ - digits > 1 && text_[digits] == '0') throw ImportError(ImportError::Cause::LeadingZero, digits);
        if (pos_ == digits || count < 1) throw ImportError(ImportError::Cause::CountFromOne, digits);
        // Checked before put, so an unfinished form writes no cells.
        expect(")]");
        put(ch, static_cast<int>(count), start);
    }

    // Writes count equal cells from the current position; every cell the decoder writes comes
    // through here. A character that delivery drops returns before the bounds checks and leaves
    // column_ alone, so what follows moves left.
    void put(unsigned char ch, int count, std::size_t start)
    {
        if (target_.delivery) {
            const std::int16_t shown = (*target_.delivery)[ch];
            if (shown == kDropped) return;  // the screen never gets it: nothing takes its cells
            ch = static_cast<unsigned char>(shown);
        }
        if (row_ > target_.rows) throw ImportError(ImportError::Cause::BelowRow, start, {}, target_.rows);
        // Tests the last cell of the run before any is written: from column 79 a count of 2 ends
        // at 80 and fits, and 3 ends at 81 and is refused. Without it a run would spill into the
        // next row.
        if (column_ + count - 1 > kColumns)
            throw ImportError(ImportError::Cause::BeyondColumn, start, {}, row_, kColumns);
        const std::size_t first = std::size_t(Grid::indexOf(column_, row_));
        for (int i = 0; i < count; ++i) target_.cells[first + i] = {state_.fg, state_.bg, ch};
        if (target_.underInverse) std::fill_n(target_.underInverse + first, count, state_.inverse);
        column_ += count;
        widest_ = std::max(widest_, column_ - 1);
        lastRowWritten_ = row_;
    }

    std::string_view text_;
    const int backIndex_;
    DecoderState state_;
    const Target target_;
    std::size_t pos_ = 0;
    int column_ = 1;
    int row_ = 1;
    int widest_ = 0;  // the last column any row reaches
    int lastRowWritten_ = 0;
    int rowEnds_ = 0;
};

// A grid of unreached cells, decoded into from the start state.
ImportedText decodeText(std::string_view text, int backIndex, bool* underInverse, const CharacterDelivery* delivery)
{
    Grid grid;
    const int back = clampIndex(backIndex);
    grid.fill(unreachedCell(back));
    // Filled beforehand, the grid already shows unreachedCell wherever the text writes nothing.
    const Target target{&grid.at(1, 1), underInverse, kRows, delivery};
    return Decoder(text, back, decoderStartState(back), target).run(grid);
}

}  // namespace

Grid importText(std::string_view text, int backIndex) { return decodeText(text, backIndex, nullptr, nullptr).picture; }

ImportedText importTextWithSize(std::string_view text, int backIndex)
{
    return decodeText(text, backIndex, nullptr, nullptr);
}

ReceivedText receiveText(std::string_view text, int backIndex, const CharacterDelivery& delivery)
{
    ReceivedText received;
    received.picture = decodeText(text, backIndex, received.underInverse.data(), &delivery).picture;
    return received;
}

DecoderState decoderStartState(int backIndex) { return {false, false, clampIndex(backIndex), kUnsetForeground}; }

void receiveRow(std::string_view rowText, int backIndex, const CharacterDelivery& delivery, DecoderState& state,
                std::span<Cell, kColumns> row, std::span<bool, kColumns> underInverse)
{
    const int back = clampIndex(backIndex);
    std::fill(row.begin(), row.end(), unreachedCell(back));
    std::fill(underInverse.begin(), underInverse.end(), false);
    // The decoder works on a copy of state, which is written back once decode has finished. If it
    // throws, the caller's state is unchanged, but row and underInverse have already been
    // overwritten. With one row in the target, a character after "%r" is refused.
    Decoder decoder(rowText, back, state, {row.data(), underInverse.data(), 1, &delivery});
    decoder.decode();
    state = decoder.state();
}

}  // namespace opaltint
