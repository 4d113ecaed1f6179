// A small terminal that plays ANSI art into an 80 x 40 grid: SGR colours, cursor moves, the wrap
// at the width, and the SAUCE record at the end.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/import_ansi.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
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

// What a byte of code page 437 text does: all but four are characters, even the controls that a
// terminal would obey, as art shows their graphic signs.
enum class Cp437Kind : std::uint8_t { Character, Escape, Control };

// A code page 437 byte as the cell shows it, all that writing it needs in one small entry.
struct Cp437Byte {
    unsigned char shown;  // the cell's character in the 8-bit set
    std::uint8_t ink;  // 1 for a block of more ink than paper: its blank takes the foreground's colour
    std::uint8_t notBlank;  // 1 unless the cell shows a blank, which no colour pair keeps from sending
    std::uint8_t lookAlike;  // 1 when it counts as replaced by a look-alike (a NUL is a plain blank)
    Cp437Kind kind;
};

// Each byte of code page 437 in the 8-bit set, looked up once.
const std::array<Cp437Byte, 256>& cp437Bytes()
{
    static const std::array<Cp437Byte, 256> table = [] {
        std::array<Cp437Byte, 256> t{};
        for (std::size_t i = 0; i < t.size(); ++i) {
            const auto byte = static_cast<unsigned char>(i);
            const LookAlike shown = lookAlike(unicodeFromCp437(byte));
            const bool control = byte == '\r' || byte == '\n' || byte == '\t';
            t[i] = {shown.byte, std::uint8_t(shown.cover == BlockCover::Ink), std::uint8_t(shown.byte != ' '),
                    std::uint8_t(!shown.exact && byte != 0),
                    byte == kEscape ? Cp437Kind::Escape
                        : control   ? Cp437Kind::Control
                                    : Cp437Kind::Character};
        }
        return t;
    }();
    return table;
}

// The pen that colours the cells written next, as bits: each SGR code then changes it by one mask
// and one set of bits from a table, with no test of its own.
using PenBits = std::uint32_t;
constexpr int kFgShift = 0;  // the terminal colour 0..15 of the foreground
constexpr int kBgShift = 4;
constexpr PenBits kColorBits = 0xF;
constexpr PenBits kBold = 1U << 8;  // brightens the colours 0..7 of the foreground
constexpr PenBits kBlink = 1U << 9;  // taken as iCE colour: brightens the background
constexpr PenBits kInverse = 1U << 10;
constexpr PenBits kShownBits = (1U << 11) - 1;  // all that decides the colours of a cell
// The colour came from a 256 or true colour code that the 16 lack, until the next one is set.
constexpr PenBits kFgApproximate = 1U << 11;
constexpr PenBits kBgApproximate = 1U << 12;
constexpr PenBits kApproximate = kFgApproximate | kBgApproximate;
constexpr PenBits kResetPen = PenBits(kDefaultForeground) << kFgShift | PenBits(kDefaultBackground) << kBgShift;
constexpr PenBits kKeepAll = ~PenBits(0);

constexpr int penForeground(PenBits pen)
{
    const int fg = int((pen >> kFgShift) & kColorBits);
    return fg < kAnsiBright && (pen & kBold) != 0 ? fg + kAnsiBright : fg;
}

constexpr int penBackground(PenBits pen)
{
    const int bg = int((pen >> kBgShift) & kColorBits);
    return bg < kAnsiBright && (pen & kBlink) != 0 ? bg + kAnsiBright : bg;
}

// What an SGR code does to the pen: pen & keep | set, or (Extended) reads the colour after it.
struct SgrCode {
    enum Kind : std::uint8_t { Known, Extended, Unknown };
    PenBits keep = kKeepAll;
    PenBits set = 0;
    Kind kind = Unknown;  // underline, italics and the like: a picture has none
};

constexpr int kExtendedFg = 38;
constexpr int kExtendedBg = 48;
constexpr int kSgrCodes = 108;  // 0..107: up to the last bright background

constexpr std::array<SgrCode, kSgrCodes> kSgr = [] {
    std::array<SgrCode, kSgrCodes> t{};
    constexpr int kForeground = 30, kBackground = 40, kBrightForeground = 90, kBrightBackground = 100;
    constexpr int kDefaultFg = 39, kDefaultBg = 49;
    constexpr int kReset = 0, kBoldOn = 1, kBoldOff = 22, kBlinkOn = 5, kFastBlinkOn = 6, kBlinkOff = 25;
    constexpr int kInverseOn = 7, kInverseOff = 27;
    const PenBits newFg = ~(kColorBits << kFgShift | kFgApproximate);
    const PenBits newBg = ~(kColorBits << kBgShift | kBgApproximate);
    t[kReset] = {0, kResetPen, SgrCode::Known};
    t[kBoldOn] = {kKeepAll, kBold, SgrCode::Known};
    t[kBoldOff] = {~kBold, 0, SgrCode::Known};
    t[kBlinkOn] = t[kFastBlinkOn] = {kKeepAll, kBlink, SgrCode::Known};
    t[kBlinkOff] = {~kBlink, 0, SgrCode::Known};
    t[kInverseOn] = {kKeepAll, kInverse, SgrCode::Known};
    t[kInverseOff] = {~kInverse, 0, SgrCode::Known};
    for (PenBits i = 0; i < PenBits(kAnsiBright); ++i) {
        t[kForeground + i] = {newFg, i << kFgShift, SgrCode::Known};
        t[kBackground + i] = {newBg, i << kBgShift, SgrCode::Known};
        t[kBrightForeground + i] = {newFg, (i + kAnsiBright) << kFgShift, SgrCode::Known};
        t[kBrightBackground + i] = {newBg, (i + kAnsiBright) << kBgShift, SgrCode::Known};
    }
    t[kDefaultFg] = {newFg, PenBits(kDefaultForeground) << kFgShift, SgrCode::Known};
    t[kDefaultBg] = {newBg, PenBits(kDefaultBackground) << kBgShift, SgrCode::Known};
    t[kExtendedFg].kind = t[kExtendedBg].kind = SgrCode::Extended;
    return t;
}();

// The palette indices a pen writes in and whether the pair is bright on bright; the background and
// that test by whether the cell is a block of ink (whose blank takes the foreground's colour as
// background), so that a cell picks them without a branch.
struct PenColors {
    std::int8_t fg = 0;
    std::array<std::int8_t, 2> bg{};
    std::array<bool, 2> brightPair{};
    bool approximate = false;  // a colour came from a 256 or true colour code: every cell counts as changed
};

constexpr PenBits kColorsBits = kShownBits | kApproximate;

constexpr std::array<PenColors, kColorsBits + 1> kPenColors = [] {
    std::array<PenColors, kColorsBits + 1> t{};
    for (PenBits pen = 0; pen <= kColorsBits; ++pen) {
        int fgAnsi = penForeground(pen), bgAnsi = penBackground(pen);
        if ((pen & kInverse) != 0) std::swap(fgAnsi, bgAnsi);
        PenColors& c = t[pen];
        c.fg = std::int8_t(foregroundFromAnsi(fgAnsi));
        c.bg = {std::int8_t(backgroundFromAnsi(bgAnsi)), std::int8_t(backgroundFromAnsi(fgAnsi))};
        for (std::size_t ink = 0; ink < c.bg.size(); ++ink)
            c.brightPair[ink] = inBrightForegroundRow(c.fg) && inBrightBackgroundRow(c.bg[ink]);
        c.approximate = (pen & kApproximate) != 0;
    }
    return t;
}();

// What an SGR sequence does to the pen as a whole: pen & keep | set, and whether it knew every code.
struct GraphicsEffect {
    PenBits keep = kKeepAll;
    PenBits set = 0;
    bool known = true;

    void then(PenBits nextKeep, PenBits nextSet)
    {
        keep &= nextKeep;
        set = (set & nextKeep) | nextSet;
    }
};

// The SGR sequences already read, by their bytes: art repeats a few dozen sequences thousands of
// times, and the same bytes always do the same to the pen, so each is parsed once.
class GraphicsMemo {
public:
    // The bytes from the one after "ESC[" to the first 'm', when that lies within the next 16.
    struct Key {
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        std::size_t length = 0;  // with the 'm'; 0 for no key
        // The bytes decide the length, as the key ends at their first 'm'.
        friend bool operator==(const Key& a, const Key& b) { return a.low == b.low && a.high == b.high; }
    };

    static Key keyAt(std::string_view text, std::size_t at)
    {
        constexpr std::size_t kWord = sizeof(std::uint64_t);
        // Eight bytes at a time, in the order of the text only where the low byte comes first.
        if constexpr (std::endian::native != std::endian::little) return {};
        if (text.size() - at < 2 * kWord) return {};
        Key key;
        std::memcpy(&key.low, text.data() + at, kWord);
        std::memcpy(&key.high, text.data() + at + kWord, kWord);
        if (const int m = firstM(key.low); m >= 0) {
            key.length = std::size_t(m) + 1;
            key.low &= firstBytes(key.length);
            key.high = 0;
        } else if (const int m = firstM(key.high); m >= 0) {
            key.length = kWord + std::size_t(m) + 1;
            key.high &= firstBytes(std::size_t(m) + 1);
        }
        return key;
    }

    const GraphicsEffect* find(const Key& key) const
    {
        const Entry& entry = entries_[slot(key)];
        return entry.key == key ? &entry.effect : nullptr;
    }

    void add(const Key& key, const GraphicsEffect& effect) { entries_[slot(key)] = {key, effect}; }

private:
    struct Entry {
        Key key;
        GraphicsEffect effect;
    };
    static constexpr int kSlotBits = 8;

    // The position of the first 'm' in the eight bytes, or -1: the lowest byte that XOR makes 0.
    static int firstM(std::uint64_t bytes)
    {
        constexpr std::uint64_t kOnes = 0x0101010101010101ULL, kHighBits = 0x8080808080808080ULL;
        const std::uint64_t x = bytes ^ (kOnes * 'm');
        const std::uint64_t zeros = (x - kOnes) & ~x & kHighBits;
        return zeros == 0 ? -1 : std::countr_zero(zeros) / 8;
    }

    static std::uint64_t firstBytes(std::size_t count)
    {
        return count >= sizeof(std::uint64_t) ? ~std::uint64_t(0) : (std::uint64_t(1) << (8 * count)) - 1;
    }

    static std::size_t slot(const Key& key)
    {
        constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ULL;
        constexpr int kHighTurn = 29;  // so that the high bytes do not cancel the same low ones
        return std::size_t(((key.low ^ std::rotl(key.high, kHighTurn)) * kMix) >> (64 - kSlotBits));
    }

    std::array<Entry, std::size_t(1) << kSlotBits> entries_{};  // an empty key has length 0
};

// Where the next character goes, in which pen, and how far the picture reaches.
struct Cursor {
    int column = 1;
    bool pendingWrap = false;  // the last column is written: the next character starts a new row
    int row = 1;
    PenBits pen = kResetPen;
    int lowestRow = 0;  // the lowest row and widest column that a character reached, beyond the grid too
    int widest = 0;
};

class Player {
public:
    Player(int wrapWidth) : wrapWidth_(wrapWidth) {}

    void play(std::string_view text, bool cp437)
    {
        if (cp437) {
            playCp437(text);
            return;
        }
        for (std::size_t at = 0; at < text.size();) {
            const auto byte = static_cast<unsigned char>(text[at]);
            if (byte == kEscape) {
                at = escape(text, at + 1);
                continue;
            }
            char32_t c = byte;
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

    // Each byte a character of code page 437, written straight into the row with the cursor, the
    // pen and the counts in locals, which the cells written cannot overwrite as the members could;
    // escape sequences and controls leave the loop's few steps. Out of line, so that the loop has
    // the registers to itself.
    [[gnu::noinline]] void playCp437(std::string_view text)
    {
        const Cp437Byte* const table = cp437Bytes().data();
        const auto* const data = reinterpret_cast<const unsigned char*>(text.data());
        const std::size_t size = text.size();
        const int wrapWidth = wrapWidth_;
        const int lastInGrid = std::min(wrapWidth, kColumns);
        int column = 0, row = 0, lowestRow = 0, widest = 0;
        bool pendingWrap = false;
        PenBits pen = 0;
        Cell* cells = nullptr;  // the cursor's row from its first column
        int lastInRow = 0;  // the last column of the cursor's row inside the grid; 0 below it
        const auto rowChanged = [&] {
            cells = row <= kRows ? &grid_.at(1, row) : nullptr;
            lastInRow = row <= kRows ? lastInGrid : 0;
        };
        const PenColors* colors = nullptr;
        const auto penChanged = [&] { colors = &kPenColors[pen & kColorsBits]; };
        const auto load = [&] {
            column = cursor_.column, row = cursor_.row, pendingWrap = cursor_.pendingWrap;
            lowestRow = cursor_.lowestRow, widest = cursor_.widest, pen = cursor_.pen;
            rowChanged();
            penChanged();
        };
        const auto store = [&] { cursor_ = {column, pendingWrap, row, pen, lowestRow, widest}; };
        load();
        int lookAlikes = 0, colorPairsChanged = 0;
        for (std::size_t at = 0; at < size;) {
            const Cp437Kind kind = table[data[at]].kind;
            if (kind == Cp437Kind::Character) {
                // A run of characters; how far the picture reaches is taken at its end and at a wrap,
                // as the column only grows in between.
                for (;;) {
                    const Cp437Byte& byte = table[data[at]];
                    if (pendingWrap) {
                        widest = std::max(widest, column);
                        column = 1, row = std::min(row + 1, kFarAway), pendingWrap = false;
                        rowChanged();
                    }
                    if (column <= lastInRow) {
                        // A bright character on a bright background cannot be sent: the character goes normal.
                        const int unsendable = int(colors->brightPair[byte.ink]) & int(byte.notBlank);
                        cells[column - 1] = {colors->fg + kRowLength * unsendable, colors->bg[byte.ink], byte.shown};
                        colorPairsChanged += unsendable | int(colors->approximate);
                    }
                    lookAlikes += byte.lookAlike;
                    if (column >= wrapWidth) {
                        pendingWrap = true;
                    } else {
                        ++column;
                    }
                    if (++at == size || table[data[at]].kind != Cp437Kind::Character) break;
                }
                lowestRow = std::max(lowestRow, row);
                widest = std::max(widest, pendingWrap ? column : column - 1);
                continue;
            }
            if (kind == Cp437Kind::Escape) {
                const std::size_t start = at + 2;
                if (start <= size && data[at + 1] == '[') {
                    const GraphicsMemo::Key key = GraphicsMemo::keyAt(text, start);
                    if (const std::size_t end = rememberedGraphics(start, key, pen)) {
                        penChanged();
                        at = end;
                        continue;
                    }
                    store();
                    at = controlSequence(text, start);
                } else {
                    store();
                    at = escape(text, at + 1);
                }
            } else {
                store();
                control(data[at], true);
                ++at;
            }
            load();  // the sequence or the control may have moved the cursor, changed the pen or cleared the grid
        }
        store();
        report_.lookAlikes += lookAlikes;
        report_.colorPairsChanged += colorPairsChanged;
    }

    ImportedCells finish(int width)
    {
        if (cursor_.lowestRow == 0) throw ImportRefused(ImportRefused::Cause::NoCharacters);
        report_.rowsCut = std::max(0, cursor_.lowestRow - kRows);
        report_.columnsCut = std::max(0, cursor_.widest - kColumns);
        const int columns = std::clamp(std::max(width, cursor_.widest), 1, kColumns);
        const int rows = std::min(cursor_.lowestRow, kRows);
        if (columns == kColumns && rows == kRows) return {std::move(grid_), report_};
        Block picture(columns, rows);
        for (int row = 1; row <= rows; ++row)
            for (int column = 1; column <= columns; ++column) picture.at(column, row) = grid_.at(column, row);
        return {std::move(picture), report_};
    }

private:
    // Moves for the controls that have one; false for a byte shown as a character or ignored.
    bool control(char32_t c, bool cp437)
    {
        switch (c) {
        case '\r':
            cursor_.column = 1, cursor_.pendingWrap = false;
            return true;
        case '\n':
            moveTo(1, cursor_.row + 1);
            return true;
        case '\t':
            moveTo(std::min(wrapWidth_, (cursor_.column - 1) / kTabStop * kTabStop + kTabStop + 1), cursor_.row);
            return true;
        case kBackspace:
            if (cp437) return false;
            moveTo(cursor_.column - 1, cursor_.row);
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
        cursor_.column = std::clamp(column, 1, std::min(wrapWidth_, kFarAway));
        cursor_.row = std::clamp(row, 1, kFarAway);
        cursor_.pendingWrap = false;
    }

    // A character in the pen's colours at the cursor; a NUL of code page 437 is a plain blank.
    void write(const LookAlike& shown, bool nul)
    {
        if (cursor_.pendingWrap) moveTo(1, cursor_.row + 1);
        report_.lookAlikes += int(!shown.exact) & int(!nul);
        put(shown);
        if (cursor_.column >= wrapWidth_) {
            cursor_.pendingWrap = true;
        } else {
            ++cursor_.column;
        }
    }

    void put(const LookAlike& shown)
    {
        cursor_.lowestRow = std::max(cursor_.lowestRow, cursor_.row);
        cursor_.widest = std::max(cursor_.widest, cursor_.column);
        if (!Grid::contains(cursor_.column, cursor_.row)) return;
        const PenColors& colors = kPenColors[cursor_.pen & kShownBits];
        const std::size_t ink = shown.cover == BlockCover::Ink;
        // A bright character on a bright background cannot be sent: the character goes normal.
        const int unsendable = int(colors.brightPair[ink]) & int(shown.byte != ' ');
        grid_.at(cursor_.column, cursor_.row) = {colors.fg + kRowLength * unsendable, colors.bg[ink], shown.byte};
        report_.colorPairsChanged += unsendable | int((cursor_.pen & kApproximate) != 0);
    }

    // The sequence after an ESC; returns where the text goes on.
    std::size_t escape(std::string_view text, std::size_t at)
    {
        if (at < text.size() && text[at] == '[') {
            const std::size_t start = at + 1;
            const GraphicsMemo::Key key = GraphicsMemo::keyAt(text, start);
            if (const std::size_t end = rememberedGraphics(start, key, cursor_.pen)) return end;
            return controlSequence(text, start);
        }
        if (at >= text.size()) return at;
        if (text[at] == ']') return skipOperatingSystemCommand(text, at + 1);
        // ESC, intermediate bytes and one final byte, such as a choice of character set: nothing
        // a picture shows
        while (at < text.size() && text[at] >= 0x20 && text[at] <= 0x2F) ++at;
        return std::min(at + 1, text.size());
    }

    // An SGR sequence at start (after "ESC[") that the memo holds under key, applied to pen;
    // returns where the text goes on, or 0 for one still to be read.
    std::size_t rememberedGraphics(std::size_t start, const GraphicsMemo::Key& key, PenBits& pen)
    {
        if (key.length == 0) return 0;
        const GraphicsEffect* effect = memo_.find(key);
        if (effect == nullptr) return 0;
        pen = (pen & effect->keep) | effect->set;
        if (!effect->known) ++report_.codesIgnored;
        return start + key.length;
    }

    // A control sequence from start (after "ESC[") read byte by byte; an SGR sequence goes into
    // the memo. Returns where the text goes on. Out of line, so that the memo's few steps stay in
    // the loop over the text, and their key in registers.
    [[gnu::noinline]] std::size_t controlSequence(std::string_view text, std::size_t start)
    {
        const GraphicsMemo::Key key = GraphicsMemo::keyAt(text, start);
        std::size_t at = start - 1;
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
                const std::span<const int> p(parameters.data(), count);
                if (byte == 'm' && !privateMarker) {
                    const GraphicsEffect effect = graphics(p);
                    apply(effect);
                    if (key.length == at + 1 - start) memo_.add(key, effect);
                    return at + 1;
                }
                if (privateMarker || !sequence(char(byte), p)) ++report_.codesIgnored;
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
        case 'A':
            moveTo(cursor_.column, cursor_.row - arg(0, 1));
            return true;
        case 'B':
            moveTo(cursor_.column, cursor_.row + arg(0, 1));
            return true;
        case 'C':
            moveTo(cursor_.column + arg(0, 1), cursor_.row);
            return true;
        case 'D':
            moveTo(cursor_.column - arg(0, 1), cursor_.row);
            return true;
        case 'G':
            moveTo(arg(0, 1), cursor_.row);
            return true;
        case 'H':
        case 'f':
            moveTo(arg(1, 1), arg(0, 1));
            return true;
        case 's':
            saved_ = {cursor_.column, cursor_.row};
            return true;
        case 'u':
            moveTo(saved_.first, saved_.second);
            return true;
        case 'J':
            if (arg(0, 0) != 2) return false;
            grid_ = Block(kColumns, kRows);
            cursor_.lowestRow = cursor_.widest = 0;  // what was cleared is no part of the picture's size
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
        cursor_.lowestRow = std::max(cursor_.lowestRow, cursor_.row);
        cursor_.widest = std::max(cursor_.widest, margin);
        if (!Grid::contains(cursor_.column, cursor_.row)) return;
        const PenColors& colors = kPenColors[cursor_.pen & kShownBits];
        for (int column = cursor_.column; column <= margin; ++column)
            grid_.at(column, cursor_.row) = {colors.fg, colors.bg[0], ' '};
    }

    void apply(const GraphicsEffect& effect)
    {
        cursor_.pen = (cursor_.pen & effect.keep) | effect.set;
        if (!effect.known) ++report_.codesIgnored;
    }

    // What the codes of an SGR sequence do to any pen.
    static GraphicsEffect graphics(std::span<const int> p)
    {
        GraphicsEffect effect;
        if (p.empty()) {
            effect.then(0, kResetPen);
            return effect;
        }
        for (std::size_t i = 0; i < p.size(); ++i) {
            const int code = p[i];
            if (unsigned(code) >= unsigned(kSgrCodes)) {
                effect.known = false;
                continue;
            }
            const SgrCode& action = kSgr[std::size_t(code)];
            if (action.kind == SgrCode::Extended) {
                bool exact = true;
                const auto color = extendedColor(p, i, exact);
                if (!color) {
                    effect.known = false;
                    return effect;
                }
                const int shift = code == kExtendedFg ? kFgShift : kBgShift;
                const PenBits approximate = code == kExtendedFg ? kFgApproximate : kBgApproximate;
                effect.then(~(kColorBits << shift | approximate), PenBits(*color) << shift | (exact ? 0 : approximate));
                continue;
            }
            effect.then(action.keep, action.set);
            effect.known = effect.known && action.kind == SgrCode::Known;
        }
        return effect;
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
    Block grid_{kColumns, kRows};  // the whole picture, handed on as it is when the art fills it
    GraphicsMemo memo_;
    Cursor cursor_;
    std::pair<int, int> saved_{1, 1};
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
