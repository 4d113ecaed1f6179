// Writes and strictly reads the recovery note.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/recovery_note.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <type_traits>
#include <vector>

namespace opaltint {
namespace {

constexpr std::string_view kFileKey = "file";
constexpr std::string_view kWrittenKey = "written";
constexpr std::string_view kFingerprintKey = "fingerprint";
constexpr std::string_view kLinkKey = "link";
constexpr std::string_view kEntries[] = {kFileKey, kWrittenKey, kFingerprintKey, kLinkKey};  // in the order written
constexpr char kHexDigits[] = "0123456789abcdef";

bool escaped(unsigned char c) { return c < 0x20 || c == 0x7F || c == '%'; }

std::string escapePath(std::string_view path)
{
    std::string out;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (!escaped(byte)) {
            out += c;
            continue;
        }
        out += '%';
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
    for (int i = 15; i >= 0; --i, n >>= 4) out[std::size_t(i)] = kHexDigits[n & 0xF];
    return out;
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    RecoveryNote read()
    {
        if (nextLine() != kRecoveryNoteHeader) fail("not a recovery note");
        RecoveryNote note;
        int lastEntry = -1;
        bool seenWritten = false;
        while (pos_ < bytes_.size()) {
            const std::string_view line = nextLine();
            const std::size_t space = line.find(' ');
            const std::string_view key = line.substr(0, space);
            const std::string_view value =
                space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
            const int entry = int(std::find(std::begin(kEntries), std::end(kEntries), key) - std::begin(kEntries));
            if (entry == int(std::size(kEntries))) fail("unknown entry " + quoted(key.substr(0, kShownKeyLength)));
            // In the writer's order, so that a note has one spelling.
            if (entry == lastEntry) fail(quoted(key) + " a second time");
            if (entry < lastEntry) fail(quoted(key) + " after " + quoted(kEntries[lastEntry]));
            lastEntry = entry;
            if (key == kFileKey) {
                note.filePath = unescapePath(value);
                if (note.filePath.empty()) fail("an empty file name");
            } else if (key == kWrittenKey) {
                note.writtenAtMs = number<std::int64_t>(value);
                seenWritten = true;
            } else if (key == kFingerprintKey) {
                note.file = fingerprint(value);
            } else {
                if (!note.file) fail("a link without a fingerprint");
                note.file->linkTarget = unescapePath(value);
                if (note.file->linkTarget.empty()) fail("an empty link target");
            }
        }
        if (!seenWritten) fail("no time written");
        return note;
    }

private:
    static constexpr std::size_t kShownKeyLength = 20;

    std::string_view nextLine()
    {
        ++line_;
        const std::size_t end = bytes_.find('\n', pos_);
        if (end == std::string_view::npos) fail("the line is not ended by LF");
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
                if (escaped(byte)) fail("a control character in the file name");
                out += value[i];
                continue;
            }
            // Only as the writer spells it, so that a note has one spelling.
            const int high = i + 1 < value.size() ? lowerHexValue(value[i + 1]) : -1;
            const int low = i + 2 < value.size() ? lowerHexValue(value[i + 2]) : -1;
            if (high < 0 || low < 0 || !escaped(static_cast<unsigned char>(high * 16 + low)))
                fail("a % in the file name that is not %25, %7f or %00 to %1f");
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
        const bool wellFormed = !digits.empty() && digits[0] >= '0' && digits[0] <= '9' &&
            (digits[0] != '0' || (digits.size() == 1 && digits.size() == text.size()));
        Number n{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
        if (!wellFormed || error != std::errc() || end != text.data() + text.size())
            fail(quoted(text.substr(0, kShownKeyLength)) + " is not a number");
        return n;
    }

    FileFingerprint fingerprint(std::string_view value)
    {
        std::vector<std::string_view> fields;
        for (std::size_t start = 0;;) {
            const std::size_t space = value.find(' ', start);
            fields.push_back(value.substr(start, space == std::string_view::npos ? space : space - start));
            if (space == std::string_view::npos) break;
            start = space + 1;
        }
        if (fields.size() != 3) fail("a fingerprint is a size, a time and a hash");
        FileFingerprint fingerprint;
        fingerprint.size = number<std::uint64_t>(fields[0]);
        fingerprint.modifiedNs = number<std::int64_t>(fields[1]);
        if (fields[2].size() != 16) fail("a hash is 16 hexadecimal digits");
        for (const char c : fields[2])
            if (lowerHexValue(c) < 0) fail("a hash is 16 lower-case hexadecimal digits");
        std::from_chars(fields[2].data(), fields[2].data() + fields[2].size(), fingerprint.hash, 16);
        return fingerprint;
    }

    [[noreturn]] void fail(const std::string& reason) const { throw RecoveryNoteError(reason, line_); }

    std::string_view bytes_;
    std::size_t pos_ = 0;
    int line_ = 0;
};

}  // namespace

std::string writeRecoveryNote(const RecoveryNote& note)
{
    std::string out(kRecoveryNoteHeader);
    out += '\n';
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
