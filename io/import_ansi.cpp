// A small terminal that plays ANSI art into an 80 x 40 grid: SGR colours, cursor moves, the wrap
// at the width, and the SAUCE record at the end.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/import_ansi.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "io/ansi_colors.h"
#include "model/charset.h"
#include "model/look_alike.h"

namespace opaltint {
namespace {

constexpr std::string_view kSauceId = "SAUCE00";
constexpr std::size_t kSauceSize = 128;
constexpr std::size_t kSauceDataType = 94;
constexpr std::size_t kSauceWidth = 96;
constexpr std::size_t kSauceComments = 104;
constexpr std::string_view kCommentId = "COMNT";
constexpr std::size_t kCommentLineSize = 64;
constexpr unsigned char kSauceCharacterType = 1;
constexpr int kDefaultWidth = 80;
constexpr unsigned char kEndOfFile = 0x1A;  // DOS's end of text, in front of the SAUCE record
constexpr unsigned char kEscape = 0x1B;
constexpr unsigned char kBell = 0x07;
constexpr unsigned char kBackspace = 0x08;
constexpr int kTabStop = 8;
// Cursors and counts stop here: far beyond the picture, far below any overflow.
constexpr int kFarAway = 1 << 20;
constexpr int kNoWrap = kFarAway;
constexpr std::size_t kMostParameters = 16;
constexpr int kDefaultForeground = 7;  // silver on black after a reset, as terminals start
constexpr int kDefaultBackground = 0;
constexpr char32_t kReplacement = 0xFFFD;

struct Sauce {
    std::string_view text;  // the bytes before the record and before DOS's end of text
    int width = 0;  // 0 when the record names none
    bool present = false;
};

int littleEndian16(std::string_view bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8);
}

Sauce splitSauce(std::string_view bytes)
{
    Sauce sauce{bytes};
    if (bytes.size() >= kSauceSize && bytes.substr(bytes.size() - kSauceSize, kSauceId.size()) == kSauceId) {
        const std::string_view record = bytes.substr(bytes.size() - kSauceSize);
        sauce.present = true;
        if (static_cast<unsigned char>(record[kSauceDataType]) == kSauceCharacterType)
            sauce.width = littleEndian16(record, kSauceWidth);
        std::size_t textEnd = bytes.size() - kSauceSize;
        const std::size_t comments = static_cast<unsigned char>(record[kSauceComments]);
        const std::size_t commentSize = kCommentId.size() + comments * kCommentLineSize;
        if (comments > 0 && textEnd >= commentSize &&
            bytes.substr(textEnd - commentSize, kCommentId.size()) == kCommentId)
            textEnd -= commentSize;
        sauce.text = bytes.substr(0, textEnd);
    }
    const std::size_t end = sauce.text.find(char(kEndOfFile));
    if (end != std::string_view::npos) sauce.text = sauce.text.substr(0, end);
    return sauce;
}

bool isUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();)
        if (!decodeUtf8(text, at)) return false;
    return true;
}

// What each code page 437 byte shows as in the 8-bit set, looked up once.
const std::array<LookAlike, 256>& cp437Shown()
{
    static const std::array<LookAlike, 256> table = [] {
        std::array<LookAlike, 256> t{};
        for (std::size_t byte = 0; byte < t.size(); ++byte)
            t[byte] = lookAlike(unicodeFromCp437(static_cast<unsigned char>(byte)));
        return t;
    }();
    return table;
}

// Where the colours of the cells written next come from.
struct Pen {
    int fg = kDefaultForeground;  // terminal colour 0..15
    int bg = kDefaultBackground;
    bool bold = false;  // brightens the colours 0..7 of the foreground
    bool blink = false;  // taken as iCE colour: brightens the background
    bool inverse = false;
    // The colour came from a 256 or true colour code that the 16 lack, until the next one is set.
    bool fgApproximate = false;
    bool bgApproximate = false;

    int foreground() const { return fg < kAnsiBright && bold ? fg + kAnsiBright : fg; }
    int background() const { return bg < kAnsiBright && blink ? bg + kAnsiBright : bg; }
};

class Player {
public:
    Player(int wrapWidth) : wrapWidth_(wrapWidth) {}

    void play(std::string_view text, bool cp437)
    {
        const std::array<LookAlike, 256>& cp437Table = cp437Shown();
        for (std::size_t at = 0; at < text.size();) {
            const auto byte = static_cast<unsigned char>(text[at]);
            if (byte == kEscape) {
                at = escape(text, at + 1);
                continue;
            }
            char32_t c = byte;
            if (cp437) {
                ++at;
                if (byte >= ' ' || !control(byte, true)) write(cp437Table[byte], byte == 0);
                continue;
            }
            if (const auto decoded = decodeUtf8(text, at)) {
                c = *decoded;
            } else {
                ++at;  // one byte at a time past what is not UTF-8
                c = kReplacement;
            }
            if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) {
                if (!control(c, false)) ++report_.codesIgnored;
                continue;
            }
            write(lookAlike(c), false);
        }
    }

    ImportedCells finish(int width)
    {
        if (lowestRow_ == 0) throw ImportRefused("it holds no characters");
        report_.rowsCut = std::max(0, lowestRow_ - kRows);
        report_.columnsCut = std::max(0, widest_ - kColumns);
        const int columns = std::clamp(std::max(width, widest_), 1, kColumns);
        return {Block(grid_, columns, std::min(lowestRow_, kRows)), report_};
    }

private:
    // Moves for the controls that have one; false for a byte shown as a character or ignored.
    bool control(char32_t c, bool cp437)
    {
        switch (c) {
        case '\r':
            column_ = 1, pendingWrap_ = false;
            return true;
        case '\n':
            moveTo(1, row_ + 1);
            return true;
        case '\t':
            moveTo(std::min(wrapWidth_, (column_ - 1) / kTabStop * kTabStop + kTabStop + 1), row_);
            return true;
        case kBackspace:
            if (cp437) return false;
            moveTo(column_ - 1, row_);
            return true;
        case kBell:
            return !cp437;
        case 0:
            return !cp437;
        default:
            return false;
        }
    }

    void moveTo(int column, int row)
    {
        column_ = std::clamp(column, 1, std::min(wrapWidth_, kFarAway));
        row_ = std::clamp(row, 1, kFarAway);
        pendingWrap_ = false;
    }

    // A character in the pen's colours at the cursor; a NUL of code page 437 is a plain blank.
    void write(const LookAlike& shown, bool nul)
    {
        if (pendingWrap_) moveTo(1, row_ + 1);
        if (!shown.exact && !nul) ++report_.lookAlikes;
        put(shown);
        if (column_ >= wrapWidth_) {
            pendingWrap_ = true;
        } else {
            ++column_;
        }
    }

    void put(const LookAlike& shown)
    {
        lowestRow_ = std::max(lowestRow_, row_);
        widest_ = std::max(widest_, column_);
        if (!Grid::contains(column_, row_)) return;
        if (penChanged_) penColors();
        Cell cell{penCell_.fg, penCell_.bg, shown.byte};
        if (shown.cover == BlockCover::Ink) cell.bg = inkBackground_;
        bool changed = pen_.fgApproximate || pen_.bgApproximate;
        // A bright character on a bright background cannot be sent: the character goes normal.
        if (cell.ch != ' ' && inBrightForegroundRow(cell.fg) && inBrightBackgroundRow(cell.bg)) {
            cell.fg += kRowLength;
            changed = true;
        }
        if (changed) ++report_.colorPairsChanged;
        grid_.at(column_, row_) = cell;
    }

    // The palette indices of the pen, worked out once for all the cells it writes.
    void penColors()
    {
        int fgAnsi = pen_.foreground(), bgAnsi = pen_.background();
        if (pen_.inverse) std::swap(fgAnsi, bgAnsi);
        penCell_ = {foregroundFromAnsi(fgAnsi), backgroundFromAnsi(bgAnsi), ' '};
        inkBackground_ = backgroundFromAnsi(fgAnsi);
        penChanged_ = false;
    }

    // The sequence after an ESC; returns where the text goes on.
    std::size_t escape(std::string_view text, std::size_t at)
    {
        if (at >= text.size()) return at;
        if (text[at] == ']') return skipOperatingSystemCommand(text, at + 1);
        if (text[at] != '[') {
            // ESC, intermediate bytes and one final byte, such as a choice of character set:
            // nothing a picture shows
            while (at < text.size() && text[at] >= 0x20 && text[at] <= 0x2F) ++at;
            return std::min(at + 1, text.size());
        }
        std::array<int, kMostParameters> parameters;
        std::size_t count = 0;
        int value = 0;  // the number being read, kept out of the array until it ends
        bool any = false, privateMarker = false;
        const auto endNumber = [&] {
            if (count < kMostParameters) parameters[count++] = value;
            value = 0;
        };
        for (++at; at < text.size(); ++at) {
            const auto byte = static_cast<unsigned char>(text[at]);
            const unsigned digit = byte - unsigned('0');
            if (digit <= 9) {
                value = value < kFarAway ? value * 10 + int(digit) : kFarAway;
                any = true;
            } else if (byte == ';') {
                endNumber();
                any = true;
            } else if (byte >= 0x3C && byte <= 0x3F) {
                privateMarker = true;
            } else if (byte >= 0x20 && byte <= 0x2F) {
                // intermediate bytes: none of the sequences a picture needs has one
                privateMarker = true;
            } else if (byte >= 0x40 && byte <= 0x7E) {
                if (any) endNumber();
                if (privateMarker || !sequence(char(byte), std::span<const int>(parameters.data(), count)))
                    ++report_.codesIgnored;
                return at + 1;
            } else {
                ++report_.codesIgnored;  // broken off: the byte counts as text again
                return at;
            }
        }
        ++report_.codesIgnored;
        return at;
    }

    static std::size_t skipOperatingSystemCommand(std::string_view text, std::size_t at)
    {
        for (; at < text.size(); ++at) {
            if (text[at] == char(kBell)) return at + 1;
            if (text[at] == char(kEscape) && at + 1 < text.size() && text[at + 1] == '\\') return at + 2;
        }
        return at;
    }

    // Acts on a control sequence; false for one it does not know.
    bool sequence(char final, std::span<const int> p)
    {
        const auto arg = [&](std::size_t i, int otherwise) { return i < p.size() && p[i] > 0 ? p[i] : otherwise; };
        switch (final) {
        case 'm':
            return graphics(p);
        case 'A':
            moveTo(column_, row_ - arg(0, 1));
            return true;
        case 'B':
            moveTo(column_, row_ + arg(0, 1));
            return true;
        case 'C':
            moveTo(column_ + arg(0, 1), row_);
            return true;
        case 'D':
            moveTo(column_ - arg(0, 1), row_);
            return true;
        case 'G':
            moveTo(arg(0, 1), row_);
            return true;
        case 'H':
        case 'f':
            moveTo(arg(1, 1), arg(0, 1));
            return true;
        case 's':
            saved_ = {column_, row_};
            return true;
        case 'u':
            moveTo(saved_.first, saved_.second);
            return true;
        case 'J':
            if (arg(0, 0) != 2) return false;
            grid_.clear();
            lowestRow_ = widest_ = 0;  // what was cleared is no part of the picture's size
            moveTo(1, 1);
            return true;
        case 'K':
            if (arg(0, 0) != 0) return false;
            eraseToEndOfRow();
            return true;
        default:
            return false;
        }
    }

    // Blanks in the pen's colours (inverse too) from the cursor to the right margin, which the
    // picture then reaches; the margin is its edge where nothing wraps.
    void eraseToEndOfRow()
    {
        const int margin = std::min(wrapWidth_, kColumns);
        lowestRow_ = std::max(lowestRow_, row_);
        widest_ = std::max(widest_, margin);
        if (!Grid::contains(column_, row_)) return;
        if (penChanged_) penColors();
        for (int column = column_; column <= margin; ++column) grid_.at(column, row_) = penCell_;
    }

    bool graphics(std::span<const int> p)
    {
        penChanged_ = true;
        if (p.empty()) {
            pen_ = Pen{};
            return true;
        }
        bool known = true;
        constexpr int kForeground = 30, kBackground = 40, kBrightForeground = 90, kBrightBackground = 100;
        constexpr unsigned kLastOfEight = 7;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const int code = p[i];
            // The colours first, as tests of ranges: art sets them far more often than anything else.
            if (unsigned(code - kForeground) <= kLastOfEight) {
                pen_.fg = code - kForeground;
                pen_.fgApproximate = false;
                continue;
            }
            if (unsigned(code - kBackground) <= kLastOfEight) {
                pen_.bg = code - kBackground;
                pen_.bgApproximate = false;
                continue;
            }
            if (code == 0) {
                pen_ = Pen{};
                continue;
            }
            if (code == 1) {
                pen_.bold = true;
                continue;
            }
            switch (code) {
            case 22:
                pen_.bold = false;
                continue;
            case 5:
            case 6:
                pen_.blink = true;
                continue;
            case 25:
                pen_.blink = false;
                continue;
            case 7:
                pen_.inverse = true;
                continue;
            case 27:
                pen_.inverse = false;
                continue;
            case 39:
                pen_.fg = kDefaultForeground;
                pen_.fgApproximate = false;
                continue;
            case 49:
                pen_.bg = kDefaultBackground;
                pen_.bgApproximate = false;
                continue;
            case 38:
            case 48: {
                bool exact = true;
                const auto color = extendedColor(p, i, exact);
                if (!color) return false;
                (code == 38 ? pen_.fg : pen_.bg) = *color;
                (code == 38 ? pen_.fgApproximate : pen_.bgApproximate) = !exact;
                continue;
            }
            default:
                break;
            }
            if (unsigned(code - kBrightForeground) <= kLastOfEight) {
                pen_.fg = code - kBrightForeground + kAnsiBright;
                pen_.fgApproximate = false;
            } else if (unsigned(code - kBrightBackground) <= kLastOfEight) {
                pen_.bg = code - kBrightBackground + kAnsiBright;
                pen_.bgApproximate = false;
            } else {
                known = false;  // underline, italics and the like: a picture has none
            }
        }
        return known;
    }

    // "38;5;N" or "38;2;R;G;B" from p[i], and whether the 16 hold it exactly; moves i to the last
    // number it takes.
    static std::optional<int> extendedColor(std::span<const int> p, std::size_t& i, bool& exact)
    {
        constexpr int kIndexed = 5, kTrue = 2, kMostChannel = 255;
        if (i + 2 < p.size() && p[i + 1] == kIndexed) {
            const int number = std::min(p[i + 2], kMostChannel);
            i += 2;
            return number < kAnsiColors ? number : nearestAnsi(xterm256Color(number), &exact);
        }
        if (i + 4 < p.size() && p[i + 1] == kTrue) {
            const Rgb rgb{std::uint8_t(std::min(p[i + 2], kMostChannel)),
                          std::uint8_t(std::min(p[i + 3], kMostChannel)),
                          std::uint8_t(std::min(p[i + 4], kMostChannel))};
            i += 4;
            return nearestAnsi(rgb, &exact);
        }
        i = p.size();
        return std::nullopt;
    }

    int wrapWidth_;
    Grid grid_;
    Pen pen_;
    bool penChanged_ = true;
    Cell penCell_{};
    int inkBackground_ = 1;
    int column_ = 1;
    int row_ = 1;
    bool pendingWrap_ = false;  // the last column is written: the next character starts a new row
    std::pair<int, int> saved_{1, 1};
    int lowestRow_ = 0;  // the lowest row and widest column that a character reached, beyond the grid too
    int widest_ = 0;
    ImportReport report_;
};

}  // namespace

ImportedCells importAnsi(std::string_view bytes, AnsiText text)
{
    const Sauce sauce = splitSauce(bytes);
    const bool cp437 = text == AnsiText::Cp437 || (text == AnsiText::Detect && (sauce.present || !isUtf8(sauce.text)));
    const int width = std::min(sauce.width, kFarAway);
    Player player(width > 0 ? width : cp437 ? kDefaultWidth : kNoWrap);
    player.play(sauce.text, cp437);
    return player.finish(width);
}

}  // namespace opaltint
