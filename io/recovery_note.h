// The note beside a recovery copy: which file the picture belongs to, when the copy was written,
// and how that file was when the picture was opened from it or last saved to it.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "io/file_fingerprint.h"

namespace opaltint {

inline constexpr std::string_view kRecoveryNoteHeader = "OpalTint Recovery Note 1";
// A note is a few hundred bytes; this leaves room for the longest paths a system allows.
inline constexpr std::size_t kRecoveryNoteReadLimit = 64 * 1024;

struct RecoveryNote {
    std::string filePath;  // as the system spells it; empty for an untitled picture
    std::int64_t writtenAtMs = 0;  // milliseconds since the Unix epoch
    std::optional<FileFingerprint> file;  // none when the picture was never read from or written to it
    bool operator==(const RecoveryNote&) const = default;
};

// A note that is not one, with the line (from 1) where reading stopped: a kind and its texts for
// a caller to word, and what() in English.
class RecoveryNoteError : public std::runtime_error {
public:
    enum class Kind {
        NotNote,  // "not a recovery note"
        UnknownEntry,  // "unknown entry "TEXT""
        SecondTime,  // ""TEXT" a second time"
        OutOfOrder,  // ""TEXT" after "OTHER""
        EmptyFileName,  // "an empty file name"
        LinkWithoutFingerprint,  // "a link without a fingerprint"
        EmptyLinkTarget,  // "an empty link target"
        NoTimeWritten,  // "no time written"
        LineNotEnded,  // "the line is not ended by LF"
        ControlInFileName,  // "a control character in the file name"
        PercentInFileName,  // "a % in the file name that is not %25, %7f or %00 to %1f"
        NotNumber,  // ""TEXT" is not a number"
        FingerprintFields,  // "a fingerprint is a size, a time and a hash"
        HashLength,  // "a hash is 16 hexadecimal digits"
        HashDigits,  // "a hash is 16 lower-case hexadecimal digits"
    };
    RecoveryNoteError(Kind kind, int line, std::string text = {}, std::string other = {});
    Kind kind;
    int line;
    std::string text;  // the bytes of the note it is about, as they stand there
    std::string other;
};

// The header line, then "file PATH" (left out for an untitled picture), "written MS" and
// "fingerprint SIZE TIME HASH" (left out without one), then "link TARGET" where the file's path
// was a symbolic link, each line ended by LF. In the path and the target, "%", control characters
// and DEL are written as %XX, so that any name fits on one line.
std::string writeRecoveryNote(const RecoveryNote& note);

// The note the bytes hold; anything else throws RecoveryNoteError.
RecoveryNote readRecoveryNote(std::string_view bytes);

}  // namespace opaltint
