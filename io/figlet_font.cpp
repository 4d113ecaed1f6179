// A FIGlet font reader and the layout of letters side by side, rule for rule as FIGlet 2.2 does it.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/figlet_font.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <optional>

#include "model/charset.h"
#include "model/look_alike.h"

namespace opaltint {
namespace {

// Turns the bytes of a font file into glyph rows and sets text in them, letter by letter, down to
// a block of picture cells. Lines hands the file out line by line to readFigletFont, which fills a
// FigletFont. bannerRows feeds that font and each printable character's Unicode code to a Layout,
// which joins the glyph to the rows built so far. How far a glyph moves in is decided first, over
// all rows, and only then are the overlapping columns merged, both through the same smush rules.
// bannerBlock cuts the rows to the picture and translates their characters.
constexpr std::string_view kSignature = "flf2a";
constexpr int kMostHeight = 256;  // no font is taller; a taller one is a broken file
constexpr std::size_t kMostBannerWidth = 4096;  // far beyond 80 columns: enough to say how much is cut
// In the order in which the glyphs follow '~' in a font file, since readFigletFont pairs them by
// position alone.
constexpr std::string_view kGermanCodes = "\xC4\xD6\xDC\xE4\xF6\xFC\xDF";
constexpr char kFirstRequired = ' ';
constexpr char kLastRequired = '~';

// Layout bits: the six smushing rules, then kerning and smushing themselves.
constexpr int kEqual = 1, kLowLine = 2, kHierarchy = 4, kPair = 8, kBigX = 16, kHardblank = 32;
// All six rule bits, 1+2+4+8+16+32. Smushing with none of them set is the universal kind, see
// smush.
constexpr int kRules = 63;
constexpr int kKern = 64;
constexpr int kSmush = 128;
// The old layout number has only the first five rules, so a font without a full layout never gets
// kHardblank.
constexpr int kOldRuleBits = 31;

// Hands out the lines without their '\n'; a '\r' stays on and is left to the callers, which treat
// it as space. The views point into the caller's bytes, which must outlive them.
class Lines {
public:
    explicit Lines(std::string_view bytes) : bytes_(bytes) {}
    bool atEnd() const { return at_ >= bytes_.size(); }
    // The count of lines handed out, which is the number, from 1, of the line that next() returned
    // last.
    int number() const { return number_; }
    // Call it only while atEnd() is false: past a last line without '\n', at_ is size + 1 and
    // substr would throw. The very first call is fine even on empty bytes and gives an empty line.
    std::string_view next()
    {
        const std::size_t end = std::min(bytes_.find('\n', at_), bytes_.size());
        const std::string_view line = bytes_.substr(at_, end - at_);
        at_ = end + 1;
        ++number_;
        return line;
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
    int number_ = 0;
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// A glyph row without its end marks: the last visible character and its repeats at the end.
std::string glyphRow(std::string_view line)
{
    // " _ @@" becomes " _ ": the space after the marks, a '\r' included, goes first so that the
    // mark is found, while blanks before the marks belong to the glyph and stay.
    std::size_t end = line.size();
    while (end > 0 && isSpace(line[end - 1])) --end;
    if (end > 0) {
        const char mark = line[end - 1];
        while (end > 0 && line[end - 1] == mark) --end;
    }
    return std::string(line.substr(0, end));
}

// Stops at the first thing that is not a number, so "6 5 x 15" gives only 6 and 5, and
// readFigletFont then finds too few.
std::vector<long> headerNumbers(std::string_view rest)
{
    std::vector<long> numbers;
    const char* p = rest.data();
    const char* end = rest.data() + rest.size();
    while (p < end) {
        while (p < end && isSpace(*p)) ++p;
        long value = 0;
        const auto [next, error] = std::from_chars(p, end, value);
        if (error != std::errc()) break;
        numbers.push_back(value);
        p = next;
    }
    return numbers;
}

// "65", "0x41", "0101" or "-3": the code of a code-tagged character, as C's strtol with base 0.
std::optional<long> characterCode(std::string_view line)
{
    // Text after the digits is ignored, so a tag line may go on with the character's name.
    // from_chars knows neither a '+' nor the "0x" prefix, so both are consumed here.
    std::size_t at = 0;
    while (at < line.size() && isSpace(line[at])) ++at;
    bool negative = false;
    if (at < line.size() && (line[at] == '-' || line[at] == '+')) negative = line[at++] == '-';
    int base = 10;
    if (line.substr(at, 2) == "0x" || line.substr(at, 2) == "0X") {
        base = 16, at += 2;
    } else if (line.substr(at, 1) == "0" && line.size() > at + 1) {
        // The leading zero can stay, as it is an octal digit itself: "0101" gives 65. A lone "0"
        // is read as decimal zero.
        base = 8;
    }
    long value = 0;
    const auto [next, error] = std::from_chars(line.data() + at, line.data() + line.size(), value, base);
    if (error != std::errc() && !(base == 8 && line[at] == '0')) return std::nullopt;
    return negative ? -value : value;
}

std::vector<std::string> readGlyph(Lines& lines, int height)
{
    std::vector<std::string> rows;
    for (int row = 0; row < height && !lines.atEnd(); ++row) rows.push_back(glyphRow(lines.next()));
    // A file that ends inside a glyph leaves empty rows, so every stored glyph has exactly height
    // rows.
    rows.resize(std::size_t(height));
    return rows;
}

// Holds the line of letters built so far, one string per font row, hardblanks still in it. It
// keeps a reference to the font, which must outlive it.
class Layout {
public:
    Layout(const FigletFont& font) : font_(font), rows_(std::size_t(font.height)) {}

    void add(long code)
    {
        const auto found = font_.glyphs.find(code);
        const auto missing = font_.glyphs.find(0);
        static const std::vector<std::string> kNone;
        const std::vector<std::string>& glyph = found != font_.glyphs.end() ? found->second
            : missing != font_.glyphs.end()                                 ? missing->second
                                                                            : kNone;
        // Both widths must be set before smushAmount, since smush reads them. A missing glyph
        // counts as width 0, which also keeps the next letter from overlapping visible characters.
        previousWidth_ = currentWidth_;
        currentWidth_ = glyph.empty() ? 0 : int(glyph[0].size());
        const int amount = smushAmount(glyph);
        // Taken before the loop, because the first pass already lengthens row 0.
        const std::size_t length = width();  // FIGlet measures every row by the first
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            const std::string glyphRow = row < glyph.size() ? glyph[row] : std::string();
            std::string& line = rows_[row];
            if (font_.rightToLeft) {
                // The new letter goes to the left of the line: its last amount columns merge with
                // the line's first ones, and the rest of the line follows.
                std::string joined = glyphRow;
                for (int k = 0; k < amount; ++k) {
                    const int at = currentWidth_ - amount + k;
                    if (at >= 0 && std::size_t(at) < joined.size())
                        joined[std::size_t(at)] = smush(joined[std::size_t(at)], charAt(line, k));
                }
                // The amount can be negative when rows differ in length; unclamped, it would turn
                // into a huge offset and drop the whole row.
                joined += line.substr(std::min(line.size(), std::size_t(std::max(amount, 0))));
                line = joined;
            } else {
                for (int k = 0; k < amount; ++k) {
                    // Negative for the first letter, where the line is still empty: the blank
                    // columns that all its rows begin with are then simply cut off.
                    const int at = int(length) - amount + k;
                    if (at >= 0 && std::size_t(at) < line.size())
                        line[std::size_t(at)] = smush(line[std::size_t(at)], charAt(glyphRow, k));
                }
                line += glyphRow.substr(std::min(glyphRow.size(), std::size_t(std::max(amount, 0))));
            }
        }
    }

    std::size_t width() const { return rows_.empty() ? 0 : rows_[0].size(); }

    std::vector<std::string> rows() const
    {
        // Works on a copy, as the layout must still tell hardblanks from blanks if more letters
        // are added.
        std::vector<std::string> shown = rows_;
        for (std::string& row : shown) std::replace(row.begin(), row.end(), font_.hardblank, ' ');
        return shown;
    }

private:
    static char charAt(const std::string& s, int at)
    {
        // NUL stands for a place outside the string, which lets the edge searches in smushAmount
        // stop at the end of a blank row.
        return at >= 0 && std::size_t(at) < s.size() ? s[std::size_t(at)] : '\0';
    }

    // How many columns the glyph moves into the line: the least over its rows.
    int smushAmount(const std::vector<std::string>& glyph) const
    {
        // Full width: letters stand side by side with all their blanks.
        if ((font_.layout & (kSmush | kKern)) == 0) return 0;
        // A glyph moves in by its own width at most. A space glyph of plain blanks can vanish that
        // way; hardblanks in it prevent this.
        int most = currentWidth_;
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            const std::string& line = rows_[row];
            const std::string& glyphRow = row < glyph.size() ? glyph[row] : std::string();
            char left = 0, right = 0;
            int amount = 0;
            if (font_.rightToLeft) {
                int glyphEdge = int(glyphRow.size());
                while (left = charAt(glyphRow, glyphEdge), glyphEdge > 0 && (left == 0 || left == ' ')) --glyphEdge;
                int lineEdge = 0;
                while (right = charAt(line, lineEdge), right == ' ') ++lineEdge;
                // Mirrors the other branch: the blanks at the line's left edge plus those after
                // the glyph's last visible character.
                amount = lineEdge + currentWidth_ - 1 - glyphEdge;
            } else {
                int lineEdge = int(line.size());
                while (left = charAt(line, lineEdge), lineEdge > 0 && (left == 0 || left == ' ')) --lineEdge;
                int glyphEdge = 0;
                while (right = charAt(glyphRow, glyphEdge), right == ' ') ++glyphEdge;
                // The blank columns between the two visible edges. With the row "| " and the glyph
                // row " |", lineEdge is 0 and glyphEdge 1, so the amount is 1 + 2 - 1 - 0 = 2, and
                // the two bars end up touching as "||".
                amount = glyphEdge + int(width()) - 1 - lineEdge;
            }
            // A blank left edge means that the row is blank down to column 0, so that column is
            // free too. Otherwise one more column is gained only if the two edge characters may
            // merge.
            if (left == 0 || left == ' ') {
                ++amount;
            } else if (right != 0 && smush(left, right) != 0) {
                ++amount;
            }
            // The tightest row decides for all. Thus at most one visible pair meets in a row when
            // add merges, and smush has already accepted it here.
            most = std::min(most, amount);
        }
        return most;
    }

    // The character where left and right overlap, or 0 where they may not.
    char smush(char left, char right) const
    {
        if (left == ' ') return right;
        if (right == ' ') return left;
        // Letters of a single column never overlap another visible character, nor does the first
        // letter, whose previous width is 0.
        if (previousWidth_ < 2 || currentWidth_ < 2) return 0;
        const int mode = font_.layout;
        // With kerning alone, letters may touch but not overlap.
        if ((mode & kSmush) == 0) return 0;
        const char hard = font_.hardblank;
        // Universal smushing: the letter added later wins, the right one in left-to-right text and
        // the left one otherwise, but a hardblank yields to the other character.
        if ((mode & kRules) == 0) {
            if (left == hard) return right;
            if (right == hard) return left;
            return font_.rightToLeft ? left : right;
        }
        if ((mode & kHardblank) && left == hard && right == hard) return left;
        // Must come before the equality rule, or two hardblanks would merge under kEqual in a font
        // without kHardblank.
        if (left == hard || right == hard) return 0;
        if ((mode & kEqual) && left == right) return left;
        // FIGlet looks the characters up with strchr, which finds a NUL too.
        const auto in = [](char c, const char* set) { return c == 0 || std::strchr(set, c) != nullptr; };
        if (mode & kLowLine) {
            if (left == '_' && in(right, "|/\\[]{}()<>")) return right;
            if (right == '_' && in(left, "|/\\[]{}()<>")) return left;
        }
        if (mode & kHierarchy) {
            // From weakest to strongest: a character of a later class replaces one of an earlier
            // class, so '|' and '/' give '/'. Two of the same class, such as '[' and ']', fall
            // through to the rules below.
            const char* classes[] = {"|", "/\\", "[]", "{}", "()", "<>"};
            for (std::size_t low = 0; low + 1 < std::size(classes); ++low) {
                std::string higher;
                for (std::size_t up = low + 1; up < std::size(classes); ++up) higher += classes[up];
                if (in(left, classes[low]) && left != 0 && in(right, higher.c_str())) return right;
                if (in(right, classes[low]) && right != 0 && in(left, higher.c_str())) return left;
            }
        }
        if (mode & kPair) {
            if ((left == '[' && right == ']') || (right == '[' && left == ']')) return '|';
            if ((left == '{' && right == '}') || (right == '{' && left == '}')) return '|';
            if ((left == '(' && right == ')') || (right == '(' && left == ')')) return '|';
        }
        // Unlike the pair rule, this one depends on the order: "/\" gives '|', "\/" gives 'Y' and
        // "><" gives 'X', but "<>" does not merge.
        if (mode & kBigX) {
            if (left == '/' && right == '\\') return '|';
            if (right == '/' && left == '\\') return 'Y';
            if (left == '>' && right == '<') return 'X';
        }
        return 0;
    }

    const FigletFont& font_;
    std::vector<std::string> rows_;
    int previousWidth_ = 0;
    int currentWidth_ = 0;
};

std::string englishText(FigletFontError::Kind kind, long long value)
{
    using Kind = FigletFontError::Kind;
    switch (kind) {
    case Kind::NotFiglet:
        return "not a FIGlet font (it does not start with \"flf2a\")";
    case Kind::HeaderNumbers:
        return "the header needs five numbers";
    case Kind::Height:
        return "a height of " + std::to_string(value) + " rows";
    case Kind::CodeExpected:
        return "a character code was expected";
    case Kind::NoCharacters:
        return "the font has no characters";
    }
    return {};
}

}  // namespace

FigletFontError::FigletFontError(Kind kind, int line, long long value)
    : std::runtime_error("line " + std::to_string(line) + ": " + englishText(kind, value)), kind(kind), line(line),
      value(value)
{}

std::string figletFontPath(std::string_view name)
{
    constexpr std::string_view kExtension = ".flf";
    // A bare "my.flf" is therefore taken relative to the working directory, not to the font
    // folder.
    if (name.find('/') != std::string_view::npos || name.ends_with(kExtension)) return std::string(name);
    return std::string(kFigletFontFolder) + "/" + std::string(name) + std::string(kExtension);
}

std::vector<std::string> figletFontNames()
{
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(kFigletFontFolder), error)) {
        if (entry.path().extension() == ".flf") names.push_back(entry.path().stem().string());
    }
    // Directory entries come in no particular order.
    std::sort(names.begin(), names.end());
    return names;
}

FigletFont readFigletFont(std::string_view bytes)
{
    Lines lines(bytes);
    const std::string_view header = lines.next();
    // At least one character must follow the signature, as the hardblank is read from there: '$'
    // in "flf2a$ 6 5 16 15 11".
    if (header.substr(0, kSignature.size()) != kSignature || header.size() <= kSignature.size())
        throw FigletFontError(FigletFontError::Kind::NotFiglet, 1);
    FigletFont font;
    font.hardblank = header[kSignature.size()];
    const auto numbers = headerNumbers(header.substr(kSignature.size() + 1));
    constexpr std::size_t kRequiredNumbers = 5;  // height, baseline, longest line, old layout, comment lines
    if (numbers.size() < kRequiredNumbers) throw FigletFontError(FigletFontError::Kind::HeaderNumbers, 1);
    if (numbers[0] < 1 || numbers[0] > kMostHeight) throw FigletFontError(FigletFontError::Kind::Height, 1, numbers[0]);
    font.height = int(numbers[0]);
    const long oldLayout = numbers[3];
    constexpr std::size_t kDirection = 5, kFullLayout = 6;
    font.rightToLeft = numbers.size() > kDirection && numbers[kDirection] == 1;
    if (numbers.size() > kFullLayout) {
        // Keeps the low eight bits, the horizontal ones: 24463 becomes 143, which is kSmush with
        // the first four rules.
        font.layout = int(numbers[kFullLayout] & (kRules | kKern | kSmush));
    } else {
        // An old layout of 0 means kerning and a negative one full width; 15 becomes 15 + 128 =
        // 143.
        font.layout = oldLayout == 0 ? kKern : oldLayout < 0 ? 0 : int((oldLayout & kOldRuleBits) | kSmush);
    }
    // Comment lines must be skipped by count, since nothing in their text sets them apart from
    // glyph rows.
    for (long comment = 0; comment < numbers[4] && !lines.atEnd(); ++comment) lines.next();

    // A file may end early: the characters not reached are just absent from the map, and add
    // treats them as lacking.
    for (char c = kFirstRequired; c <= kLastRequired && !lines.atEnd(); ++c)
        font.glyphs[c] = readGlyph(lines, font.height);
    for (const char c : kGermanCodes) {
        if (lines.atEnd()) break;
        // Through unsigned char, as a plain char may be signed and would then file 0xC4 under -60
        // instead of 196.
        font.glyphs[static_cast<unsigned char>(c)] = readGlyph(lines, font.height);
    }
    while (!lines.atEnd()) {
        const std::string_view tag = lines.next();
        if (std::all_of(tag.begin(), tag.end(), isSpace)) continue;
        const auto code = characterCode(tag);
        if (!code) throw FigletFontError(FigletFontError::Kind::CodeExpected, lines.number());
        // A tag for a code already read replaces its glyph.
        font.glyphs[*code] = readGlyph(lines, font.height);
    }
    if (font.glyphs.empty()) throw FigletFontError(FigletFontError::Kind::NoCharacters, lines.number());
    return font;
}

std::vector<std::string> bannerRows(const FigletFont& font, std::string_view text)
{
    Layout layout(font);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < ' ' || byte == 0x7F) continue;  // controls, as FIGlet leaves them out
        // Tested before each letter, so the line can end up wider than the limit by the last one
        // added.
        if (layout.width() > kMostBannerWidth) break;
        // 8-bit text is Windows-1252; fonts number their characters by Unicode.
        layout.add(long(unicodeFromByte(byte)));
    }
    return layout.rows();
}

ImportedCells bannerBlock(const FigletFont& font, std::string_view text, Cell pen)
{
    const std::vector<std::string> rows = bannerRows(font, text);
    // Rows can differ in length, so the widest one counts.
    std::size_t width = 0;
    for (const std::string& row : rows) width = std::max(width, row.size());
    // Happens for text that is empty, holds only controls, or has only characters that add no
    // columns.
    if (width == 0) throw ImportRefused(ImportRefused::Cause::FontShowsNothing);
    ImportReport report;
    // A banner 100 columns wide reports 20 as cut.
    report.columnsCut = int(width > kColumns ? width - kColumns : 0);
    report.rowsCut = std::max(0, int(rows.size()) - kRows);
    // Right-to-left text starts at the right, where FIGlet sets it flush in its width: the block
    // spans the picture, and what is cut is the end of the text, at the left.
    const int blockWidth = font.rightToLeft ? kColumns : int(std::min<std::size_t>(width, kColumns));
    Block block(blockWidth, std::min(int(rows.size()), kRows), Cell{pen.fg, pen.bg, ' '});
    for (int row = 1; row <= block.height(); ++row) {
        const std::string& line = rows[std::size_t(row - 1)];
        // Where the line's first column lies in the block: before its first column when it is cut.
        const long first = font.rightToLeft ? long(blockWidth) - long(line.size()) + 1 : 1;
        for (int column = 1; column <= block.width(); ++column) {
            // Right to left, a line of 30 starts at column 51 and ends at 80. One of 100 has first
            // at -19, so column 1 shows its character 20 (from 0) and the 20 before it are cut.
            const long at = column - first;
            if (at < 0 || std::size_t(at) >= line.size()) continue;
            // Font files are Latin-1 text: bytes 0x80..0x9F are controls there.
            const LookAlike shown = lookAlike(char32_t(static_cast<unsigned char>(line[std::size_t(at)])));
            if (!shown.exact) ++report.lookAlikes;
            // Only the character changes; the cell keeps the pen's colours from the blank block.
            block.at(column, row).ch = shown.byte;
        }
    }
    return {block, report};
}

}  // namespace opaltint
