// The export encoder: walks the grid row by row, writes a colour code only where a cell differs
// from what the receiver already has in force, and folds runs of one character.
#include "io/export_text.h"

#include "model/palette.h"

namespace opaltint {
namespace {

constexpr unsigned char kBlank = ' ';
constexpr int kShortBlankRun = 3;  // up to this many blanks are written as "%b" each
constexpr int kShortRun = 8;  // up to this many other characters are written out
constexpr std::size_t kTextRoom = 48 * 1024;  // more than any picture needs, so the text never moves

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

class Encoder {
public:
    explicit Encoder(int backIndex) : backIndex_(backIndex), curBG_(backIndex) { out_.reserve(kTextRoom); }

    std::optional<std::string> run(const Grid& grid)
    {
        for (int row = 1; row <= kRows; ++row) {
            const Cell* cells = &grid.at(1, row);  // a row's cells stand side by side
            for (int column = 0; column < kColumns; ++column) {
                if (!encodeCell(cells[column])) return std::nullopt;
            }
            endRow();
        }
        // Blank rows at the bottom leave no row ends: the receiver needs none after the last row.
        if (trailingRowEnds_ != std::string::npos) out_.resize(trailingRowEnds_);
        return std::move(out_);
    }

private:
    [[gnu::always_inline]] bool encodeCell(const Cell& cell)
    {
        const int bg = clampIndex(cell.bg);
        const int fg = clampIndex(cell.fg);
        const unsigned char ch = cell.ch == 0 ? kBlank : cell.ch;  // NUL cannot travel in the text
        const bool blank = ch == kBlank;
        // Most cells change nothing: they only extend or end a run.
        if (bg == curBG_ && (blank || fg == curFG_) && runCount_ > 0) {
            continueRun(ch);
            return true;
        }
        codes_.size = 0;

        // Leaving the highlight resets the background too, so reset before the background code.
        if (!blank && fg != curFG_ && !inBrightForegroundRow(fg) && highlightOn_) ResetCodes();
        backgroundStep(bg);
        if (!blank && fg != curFG_ && !foregroundStep(fg)) return false;
        runStep(ch);
        return true;
    }

    void backgroundStep(int bg)
    {
        if (bg == curBG_) return;
        if (inBrightBackgroundRow(bg) && !inverseOn_) {
            if (highlightOn_) ResetCodes();
            codes_.add('i');
            inverseOn_ = true;
        } else if (!inBrightBackgroundRow(bg) && inverseOn_) {
            ResetCodes();
        }
        AddColorCode(bg, !inverseOn_);
        curBG_ = bg;
    }

    bool foregroundStep(int fg)
    {
        if (inBrightForegroundRow(fg)) {
            if (inverseOn_) return false;  // the sanity check
            if (!highlightOn_) {
                codes_.add('h');
                highlightOn_ = true;
            }
        } else if (highlightOn_) {
            ResetCodes();
        }
        AddColorCode(fg, inverseOn_);
        curFG_ = fg;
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
        const bool skipped = runCount_ == kColumns && runChar_ == kBlank && curBG_ == backIndex_;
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

    void AddColorCode(int index, bool upper)
    {
        const char letter = colorLetter(index);
        codes_.add(upper ? static_cast<char>(letter - 'a' + 'A') : letter);
    }

    void ResetCodes()
    {
        codes_.add('n');
        inverseOn_ = false;
        highlightOn_ = false;
        curBG_ = backIndex_;
        curFG_ = 0;
    }

    const int backIndex_;
    bool inverseOn_ = false;
    bool highlightOn_ = false;
    int curBG_;
    int curFG_ = 0;  // 0: no foreground in force yet
    unsigned char runChar_ = kBlank;
    int runCount_ = 0;
    CellCodes codes_;
    std::string out_;
    std::size_t trailingRowEnds_ = std::string::npos;  // where the row ends of trailing blank rows start
};

}  // namespace

std::optional<std::string> exportText(const Grid& grid, int backIndex)
{
    return Encoder(clampIndex(backIndex)).run(grid);
}

std::string EscapeChar(unsigned char ch)
{
    std::string out;
    appendEscaped(out, ch);
    return out;
}

std::string EncodeRun(unsigned char ch, int count)
{
    std::string out;
    appendRun(out, ch, count);
    return out;
}

}  // namespace opaltint
