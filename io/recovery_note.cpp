// Writes and strictly reads the recovery note.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/recovery_note.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

namespace opaltint {
namespace {

// Turns a RecoveryNote into lines of text and back, holding the reader to the spelling the writer
// uses. writeRecoveryNote puts out the header and the entries in a fixed order. readRecoveryNote
// runs a Reader, whose read() fetches line after line, looks the key up in kEntries and passes the
// value to the parser for that entry. Position and line number advance together in nextLine(), and
// the first fault ends the reading with a RecoveryNoteError that carries the line number.
constexpr std::string_view kFileKey = "file";
constexpr std::string_view kWrittenKey = "written";
constexpr std::string_view kFingerprintKey = "fingerprint";
constexpr std::string_view kLinkKey = "link";
// An entry's index here is its rank in read(), so the array must match the order in which
// writeRecoveryNote adds the lines.
constexpr std::string_view kEntries[] = {kFileKey, kWrittenKey, kFingerprintKey, kLinkKey};  // in the order written
constexpr char kHexDigits[] = "0123456789abcdef";

// Shared by both directions: escapePath writes these bytes as %XX, and unescapePath refuses them
// raw and refuses %XX for other bytes. Bytes from 0x80 up pass unchanged.
bool escaped(unsigned char c) { return c < 0x20 || c == 0x7F || c == '%'; }

std::string escapePath(std::string_view path)
{
    std::string out;
    for (const char c : path) {
        // Where char is signed, a byte from 0x80 up would be negative and pass for a control
        // character without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (!escaped(byte)) {
            out += c;
            continue;
        }
        out += '%';
        // High digit first: a line feed, 0x0A, becomes "%0a", and "%" itself becomes "%25".
        out += kHexDigits[byte >> 4];
        out += kHexDigits[byte & 0xF];
    }
    return out;
}

// The value of a hexadecimal digit as the writer spells it, in lower case; -1 for anything else.
int lowerHexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string quoted(std::string_view text)
{
    std::string out(1, '"');
    out.append(text);
    out += '"';
    return out;
}

std::string hex64(std::uint64_t n)
{
    std::string out(16, '0');
    // Fills from the right, four bits at a time, and keeps the leading zeros, since the reader
    // insists on 16 digits: 0x2f becomes fourteen zeros and "2f".
    for (int i = 15; i >= 0; --i, n >>= 4) out[std::size_t(i)] = kHexDigits[n & 0xF];
    return out;
}

using Kind = RecoveryNoteError::Kind;

std::string englishText(Kind kind, std::string_view text, std::string_view other)
{
    switch (kind) {
    case Kind::NotNote:
        return "not a recovery note";
    case Kind::UnknownEntry:
        return "unknown entry " + quoted(text);
    case Kind::SecondTime:
        return quoted(text) + " a second time";
    case Kind::OutOfOrder:
        return quoted(text) + " after " + quoted(other);
    case Kind::EmptyFileName:
        return "an empty file name";
    case Kind::LinkWithoutFingerprint:
        return "a link without a fingerprint";
    case Kind::EmptyLinkTarget:
        return "an empty link target";
    case Kind::NoTimeWritten:
        return "no time written";
    case Kind::LineNotEnded:
        return "the line is not ended by LF";
    case Kind::ControlInFileName:
        return "a control character in the file name";
    case Kind::PercentInFileName:
        return "a % in the file name that is not %25, %7f or %00 to %1f";
    case Kind::NotNumber:
        return quoted(text) + " is not a number";
    case Kind::FingerprintFields:
        return "a fingerprint is a size, a time and a hash";
    case Kind::HashLength:
        return "a hash is 16 hexadecimal digits";
    case Kind::HashDigits:
        return "a hash is 16 lower-case hexadecimal digits";
    }
    return {};
}

// Reads one note in a single forward pass. It keeps only a view, so the bytes must outlive it, and
// pos_ is not reset, so read() is called once for each Reader.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    RecoveryNote read()
    {
        if (nextLine() != kRecoveryNoteHeader) fail(Kind::NotNote);
        RecoveryNote note;
        // Below every index in kEntries, so the first entry passes both order checks whatever it
        // is.
        int lastEntry = -1;
        bool seenWritten = false;
        while (pos_ < bytes_.size()) {
            const std::string_view line = nextLine();
            // Only the first space separates, so a path may contain spaces. A line without one is
            // all key with an empty value, which the parser for that entry then refuses.
            const std::size_t space = line.find(' ');
            const std::string_view key = line.substr(0, space);
            const std::string_view value =
                space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
            const int entry = int(std::find(std::begin(kEntries), std::end(kEntries), key) - std::begin(kEntries));
            // find() gives the end of the array for an unknown key, hence index 4. The key is cut
            // to 20 bytes to keep the message short when the line is not.
            if (entry == int(std::size(kEntries))) fail(Kind::UnknownEntry, key.substr(0, kShownKeyLength));
            // In the writer's order, so that a note has one spelling.
            if (entry == lastEntry) fail(Kind::SecondTime, key);
            // Ranks must rise strictly. "file", "written", "file" is reported here as out of
            // order, since the check above sees only a repeat directly after the first.
            if (entry < lastEntry) fail(Kind::OutOfOrder, key, kEntries[lastEntry]);
            lastEntry = entry;
            if (key == kFileKey) {
                note.filePath = unescapePath(value);
                if (note.filePath.empty()) fail(Kind::EmptyFileName);
            } else if (key == kWrittenKey) {
                note.writtenAtMs = number<std::int64_t>(value);
                // A flag is needed because 0 is both the default time and a valid one.
                seenWritten = true;
            } else if (key == kFingerprintKey) {
                note.file = fingerprint(value);
            } else {
                // The link is stored inside the fingerprint, so that optional must be filled
                // before it is dereferenced. Any key in kEntries without a branch of its own would
                // also land here.
                if (!note.file) fail(Kind::LinkWithoutFingerprint);
                note.file->linkTarget = unescapePath(value);
                if (note.file->linkTarget.empty()) fail(Kind::EmptyLinkTarget);
            }
        }
        // The time is the one entry a note cannot leave out.
        if (!seenWritten) fail(Kind::NoTimeWritten);
        return note;
    }

private:
    static constexpr std::size_t kShownKeyLength = 20;

    std::string_view nextLine()
    {
        // Counted before the search, so that an error names the line being read, starting from 1.
        ++line_;
        const std::size_t end = bytes_.find('\n', pos_);
        // Refusing a last line without LF exposes a note that was cut off in the middle of a line.
        if (end == std::string_view::npos) fail(Kind::LineNotEnded);
        const std::string_view line = bytes_.substr(pos_, end - pos_);
        pos_ = end + 1;
        return line;
    }

    std::string unescapePath(std::string_view value)
    {
        std::string out;
        for (std::size_t i = 0; i < value.size(); ++i) {
            const auto byte = static_cast<unsigned char>(value[i]);
            if (byte != '%') {
                if (escaped(byte)) fail(Kind::ControlInFileName);
                out += value[i];
                continue;
            }
            // Only as the writer spells it, so that a note has one spelling.
            const int high = i + 1 < value.size() ? lowerHexValue(value[i + 1]) : -1;
            // A "%" too close to the end gets -1 for the missing digit, so no byte past the value
            // is read.
            const int low = i + 2 < value.size() ? lowerHexValue(value[i + 2]) : -1;
            // "%0a" is accepted; "%0A" fails on its upper-case digit, and "%41" fails because the
            // writer leaves "A" as it is.
            if (high < 0 || low < 0 || !escaped(static_cast<unsigned char>(high * 16 + low)))
                fail(Kind::PercentInFileName);
            out += static_cast<char>(high * 16 + low);
            i += 2;
        }
        return out;
    }

    // Decimal digits, after a minus sign where the number may be negative; no plus sign, spaces or
    // leading zeros, so that each value has one spelling only.
    template <class Number> Number number(std::string_view text)
    {
        std::string_view digits = text;
        if (std::is_signed_v<Number> && !digits.empty() && digits[0] == '-') digits.remove_prefix(1);
        // "0" passes and "007" does not. Comparing both sizes also refuses "-0", where the sign
        // has been taken off digits but not off text.
        const bool wellFormed = !digits.empty() && digits[0] >= '0' && digits[0] <= '9' &&
            (digits[0] != '0' || (digits.size() == 1 && digits.size() == text.size()));
        Number n{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
        // Besides the form, this catches a value too large for the type and anything left after
        // the digits, as in "12x".
        if (!wellFormed || error != std::errc() || end != text.data() + text.size())
            fail(Kind::NotNumber, text.substr(0, kShownKeyLength));
        return n;
    }

    FileFingerprint fingerprint(std::string_view value)
    {
        std::vector<std::string_view> fields;
        for (std::size_t start = 0;;) {
            const std::size_t space = value.find(' ', start);
            // Two spaces in a row, or one at the end, yield an empty field, so the count or the
            // field's own parser refuses them.
            fields.push_back(value.substr(start, space == std::string_view::npos ? space : space - start));
            if (space == std::string_view::npos) break;
            start = space + 1;
        }
        if (fields.size() != 3) fail(Kind::FingerprintFields);
        FileFingerprint fingerprint;
        fingerprint.size = number<std::uint64_t>(fields[0]);
        fingerprint.modifiedNs = number<std::int64_t>(fields[1]);
        if (fields[2].size() != 16) fail(Kind::HashLength);
        // Checked before from_chars, which would also take upper-case digits. After this check all
        // 16 digits convert, so its result needs no test.
        for (const char c : fields[2])
            if (lowerHexValue(c) < 0) fail(Kind::HashDigits);
        std::from_chars(fields[2].data(), fields[2].data() + fields[2].size(), fingerprint.hash, 16);
        return fingerprint;
    }

    [[noreturn]] void fail(Kind kind, std::string_view text = {}, std::string_view other = {}) const
    {
        // The views point into the caller's bytes, which may be gone when the error is caught, so
        // the texts are copied.
        throw RecoveryNoteError(kind, line_, std::string(text), std::string(other));
    }

    std::string_view bytes_;
    std::size_t pos_ = 0;
    int line_ = 0;
};

}  // namespace

// The base class is built first, so englishText reads text and other before they are moved into
// the members.
RecoveryNoteError::RecoveryNoteError(Kind kind, int line, std::string text, std::string other)
    : std::runtime_error("line " + std::to_string(line) + ": " + englishText(kind, text, other)), kind(kind),
      line(line), text(std::move(text)), other(std::move(other))
{}

std::string writeRecoveryNote(const RecoveryNote& note)
{
    std::string out(kRecoveryNoteHeader);
    out += '\n';
    // An untitled picture has no line at all, because the reader refuses a "file" entry with an
    // empty path.
    if (!note.filePath.empty()) out += std::string(kFileKey) + ' ' + escapePath(note.filePath) + '\n';
    out += std::string(kWrittenKey) + ' ' + std::to_string(note.writtenAtMs) + '\n';
    if (note.file) {
        out += std::string(kFingerprintKey) + ' ' + std::to_string(note.file->size) + ' ' +
            std::to_string(note.file->modifiedNs) + ' ' + hex64(note.file->hash) + '\n';
        if (!note.file->linkTarget.empty())
            out += std::string(kLinkKey) + ' ' + escapePath(note.file->linkTarget) + '\n';
    }
    return out;
}

RecoveryNote readRecoveryNote(std::string_view bytes) { return Reader(bytes).read(); }

}  // namespace opaltint
