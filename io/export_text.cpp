// The export encoder: walks the grid row by row, writes a colour code only where a cell differs
// from what the receiver already has in force, and folds runs of one character.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/export_text.h"

#include <array>
#include <stdexcept>

#include "io/character_caveats.h"
#include "model/palette.h"

namespace opaltint {
namespace {

constexpr unsigned char kBlank = ' ';
constexpr int kShortBlankRun = 3;  // up to this many blanks are written as "%b" each
constexpr int kShortRun = 8;  // up to this many other characters are written out
// No cell needs more (12 for its codes, 2 for its character, 2 for a row end), so the text never moves.
constexpr std::size_t kTextRoomPerCell = 16;
constexpr int kByteValues = 256;

// sentCharacter of each byte, looked up.
constexpr std::array<unsigned char, kByteValues> kSentChar = [] {
    std::array<unsigned char, kByteValues> sent{};
    for (int byte = 0; byte < kByteValues; ++byte) sent[byte] = sentCharacter(static_cast<unsigned char>(byte));
    return sent;
}();

void appendEscaped(std::string& out, unsigned char ch)
{
    if (ch == '%') {
        out += "%%";
        return;
    }
    if (takesBackslash(ch)) out += '\\';
    out += static_cast<char>(ch);
}

// A run length, 1..80, in decimal.
void appendCount(std::string& out, int count)
{
    if (count >= 10) out += static_cast<char>('0' + count / 10);
    out += static_cast<char>('0' + count % 10);
}

void appendRun(std::string& out, unsigned char ch, int count)
{
    if (ch == kBlank) {
        if (count <= kShortBlankRun) {
            for (int i = 0; i < count; ++i) out += "%b";
        } else {
            out += "[x(";
            appendCount(out, count);
            out += ")]";
        }
    } else if (count <= kShortRun) {
        for (int i = 0; i < count; ++i) appendEscaped(out, ch);
    } else {
        out += "[y(";
        if (takesBackslashInRepeat(ch)) out += '\\';
        appendEscaped(out, ch);
        out += ',';
        appendCount(out, count);
        out += ")]";
    }
}

// The codes of one cell: each a "%c" and one letter, at most four of them.
struct CellCodes {
    char text[16];
    std::size_t size = 0;
    void add(char letter)
    {
        text[size++] = '%';
        text[size++] = 'c';
        text[size++] = letter;
    }
};

// Whether the blank rows at the bottom keep their row ends.
enum class TrailingRowEnds { Drop, Keep };

class Encoder {
public:
    Encoder(int backIndex, int width, const ExportState& start, std::string& out)
        : backIndex_(backIndex), width_(width), state_(start), out_(out)
    {}

    std::optional<std::string> run(std::span<const Cell> cells, TrailingRowEnds trailing)
    {
        out_.reserve(cells.size() * kTextRoomPerCell);
        for (std::size_t start = 0; start < cells.size(); start += width_) {
            int failedColumn = 0;
            if (!encodeRow(&cells[start], &failedColumn)) {
                failedAt_ = start + std::size_t(failedColumn - 1);
                return std::nullopt;
            }
        }
        // Blank rows at the bottom need no row ends when nothing follows the text.
        if (trailing == TrailingRowEnds::Drop && trailingRowEnds_ != std::string::npos) out_.resize(trailingRowEnds_);
        return std::move(out_);
    }

    // The index in the cells of the one that failed the sanity check, after run() gave nothing.
    std::size_t failedAt() const { return failedAt_; }

    // The width_ cells of one row, and its row end; false on the sanity check, at failedColumn.
    bool encodeRow(const Cell* row, int* failedColumn = nullptr)
    {
        for (int column = 0; column < width_; ++column) {
            if (!encodeCell(row[column])) {
                if (failedColumn) *failedColumn = column + 1;
                return false;
            }
        }
        endRow();
        return true;
    }

    const ExportState& state() const { return state_; }

private:
    [[gnu::always_inline]] bool encodeCell(const Cell& cell)
    {
        const int bg = clampIndex(cell.bg);
        const int fg = clampIndex(cell.fg);
        const unsigned char ch = kSentChar[cell.ch];
        const bool blank = ch == kBlank;
        // Most cells change nothing: they only extend or end a run.
        if (bg == state_.curBG && (blank || fg == state_.curFG) && runCount_ > 0) {
            continueRun(ch);
            return true;
        }
        codes_.size = 0;

        // Leaving the highlight resets the background too, so reset before the background code.
        if (!blank && fg != state_.curFG && !inBrightForegroundRow(fg) && state_.highlightOn) resetCodes();
        backgroundStep(bg);
        if (!blank && fg != state_.curFG && !foregroundStep(fg)) return false;
        runStep(ch);
        return true;
    }

    void backgroundStep(int bg)
    {
        if (bg == state_.curBG) return;
        if (inBrightBackgroundRow(bg) && !state_.inverseOn) {
            if (state_.highlightOn) resetCodes();
            codes_.add('i');
            state_.inverseOn = true;
            // The receiver draws characters under inverse in the colour of its last upper-case
            // letter, so the foreground in force before the switch no longer holds.
            state_.curFG = 0;
        } else if (!inBrightBackgroundRow(bg) && state_.inverseOn) {
            resetCodes();
        }
        addColorCode(bg, !state_.inverseOn);
        state_.curBG = bg;
    }

    bool foregroundStep(int fg)
    {
        if (inBrightForegroundRow(fg)) {
            if (state_.inverseOn) return false;  // the sanity check
            if (!state_.highlightOn) {
                codes_.add('h');
                state_.highlightOn = true;
            }
        } else if (state_.highlightOn) {
            resetCodes();
        }
        addColorCode(fg, state_.inverseOn);
        state_.curFG = fg;
        return true;
    }

    void runStep(unsigned char ch)
    {
        if (runCount_ == 0) {
            runChar_ = ch;
            runCount_ = 1;
            out_.append(codes_.text, codes_.size);
        } else if (codes_.size > 0) {
            appendRun(out_, runChar_, runCount_);
            out_.append(codes_.text, codes_.size);
            runChar_ = ch;
            runCount_ = 1;
        } else {
            continueRun(ch);
        }
    }

    // A cell without codes: the pending run grows, or ends and a new one starts.
    void continueRun(unsigned char ch)
    {
        if (ch == runChar_) {
            ++runCount_;
        } else {
            appendRun(out_, runChar_, runCount_);
            runChar_ = ch;
            runCount_ = 1;
        }
    }

    void endRow()
    {
        const bool skipped = runCount_ == width_ && runChar_ == kBlank && state_.curBG == backIndex_;
        if (skipped) {
            // A blank row still ends, so the rows around it keep their distance.
            if (trailingRowEnds_ == std::string::npos) trailingRowEnds_ = out_.size();
        } else {
            appendRun(out_, runChar_, runCount_);
            trailingRowEnds_ = std::string::npos;
        }
        out_ += "%r";
        runCount_ = 0;
    }

    void addColorCode(int index, bool upper)
    {
        const char letter = colorLetter(index);
        codes_.add(upper ? static_cast<char>(letter - 'a' + 'A') : letter);
    }

    void resetCodes()
    {
        codes_.add('n');
        state_.inverseOn = false;
        state_.highlightOn = false;
        state_.curBG = backIndex_;
        state_.curFG = 0;
    }

    const int backIndex_;
    const int width_;
    ExportState state_;
    unsigned char runChar_ = kBlank;
    int runCount_ = 0;
    CellCodes codes_;
    std::string& out_;
    std::size_t trailingRowEnds_ = std::string::npos;  // where the row ends of trailing blank rows start
    std::size_t failedAt_ = 0;
};

std::optional<std::string> encodeBlock(std::span<const Cell> cells, int width, int height, int backIndex,
                                       TrailingRowEnds trailing)
{
    if (width < 0 || width > kColumns || height < 0 || cells.size() != std::size_t(width) * std::size_t(height))
        throw std::invalid_argument("a block of " + std::to_string(cells.size()) + " cells is not " +
                                    std::to_string(width) + " x " + std::to_string(height) + " within " +
                                    std::to_string(kColumns) + " columns");
    if (cells.empty()) return std::string();
    const int back = clampIndex(backIndex);
    std::string out;
    return Encoder(back, width, exportStartState(back), out).run(cells, trailing);
}

}  // namespace

std::optional<std::string> exportText(const Grid& grid, int backIndex)
{
    return exportText(grid.cells(), kColumns, kRows, backIndex);
}

std::optional<CellPosition> sanityCheckFailure(const Grid& grid, int backIndex)
{
    const int back = clampIndex(backIndex);
    std::string out;
    Encoder encoder(back, kColumns, exportStartState(back), out);
    if (encoder.run(grid.cells(), TrailingRowEnds::Drop)) return std::nullopt;
    const int index = int(encoder.failedAt());
    return CellPosition{index % kColumns + 1, index / kColumns + 1};
}

std::optional<std::string> exportText(std::span<const Cell> cells, int width, int height, int backIndex)
{
    return encodeBlock(cells, width, height, backIndex, TrailingRowEnds::Drop);
}

std::optional<std::string> exportTextWithAllRowEnds(std::span<const Cell> cells, int width, int height, int backIndex)
{
    return encodeBlock(cells, width, height, backIndex, TrailingRowEnds::Keep);
}

ExportState exportStartState(int backIndex) { return {false, false, clampIndex(backIndex), 0}; }

bool exportRow(std::span<const Cell, kColumns> row, int backIndex, ExportState& state, std::string& out,
               int* failedColumn)
{
    Encoder encoder(clampIndex(backIndex), kColumns, state, out);
    const bool encoded = encoder.encodeRow(row.data(), failedColumn);
    state = encoder.state();
    return encoded;
}

std::string escapeChar(unsigned char ch)
{
    std::string out;
    appendEscaped(out, ch);
    return out;
}

std::string encodeRun(unsigned char ch, int count)
{
    std::string out;
    appendRun(out, ch, count);
    return out;
}

}  // namespace opaltint
