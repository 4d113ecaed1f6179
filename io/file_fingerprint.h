// What a file was like when the editor last read or wrote it: enough to tell later whether
// another program has changed it since.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace opaltint {

struct FileFingerprint {
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;  // the modification time, in nanoseconds since the Unix epoch
    std::uint64_t hash = 0;  // contentHash of the bytes
    // What the path itself was: empty for a regular file, else the symbolic link's target as it is
    // spelled (size, time and bytes then being those of the file it leads to).
    std::string linkTarget{};
    bool operator==(const FileFingerprint&) const = default;
};

// A 64-bit FNV-1a hash: cheap, and for a file of a few kilobytes a change that keeps it is not a
// worry (this guards against accidents, not attacks).
std::uint64_t contentHash(std::string_view bytes);

// The fingerprint of the file at path that holds bytes, as just read from it or written to it
// (through the link, where path is one); none when the file cannot be looked at.
std::optional<FileFingerprint> fingerprintFile(const std::string& path, std::string_view bytes);

enum class FileChange {
    None,  // the file is as the fingerprint says
    Changed,  // its size, its modification time or its bytes differ
    NowALink,  // the path has become a symbolic link, or one to somewhere else
    Removed,  // nothing is there any more
};

// How the file at path compares with a fingerprint of it. What the path is comes first: a link
// where there was none, or to another target, is NowALink whatever it leads to. Size and time come
// from the file's status; the bytes are read and hashed only when both agree. A file that cannot be looked at for
// another reason counts as unchanged: whatever stops that stops a save too, which says why.
FileChange compareWithFile(const std::string& path, const FileFingerprint& known);

// The target of the symbolic link at path as it is spelled; none when path is no link.
std::optional<std::string> linkTargetOf(const std::string& path);

}  // namespace opaltint
