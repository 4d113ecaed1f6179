// File fingerprints from the file's status and its bytes.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/file_fingerprint.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "io/file_access.h"

namespace opaltint {
namespace {

constexpr std::size_t kLinkTargetRoom = 4096;  // PATH_MAX: room for any target on the first read

std::int64_t modifiedNs(const struct stat& file)
{
    constexpr std::int64_t kNsPerSecond = 1'000'000'000;
    return std::int64_t(file.st_mtim.tv_sec) * kNsPerSecond + file.st_mtim.tv_nsec;
}

}  // namespace

std::uint64_t contentHash(std::string_view bytes)
{
    constexpr std::uint64_t kOffsetBasis = 14695981039346656037ull;
    constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t hash = kOffsetBasis;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= kPrime;
    }
    return hash;
}

std::optional<std::string> linkTargetOf(const std::string& path)
{
    std::vector<char> target(kLinkTargetRoom);
    for (;;) {
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0) return std::nullopt;
        if (std::size_t(n) < target.size()) return std::string(target.data(), std::size_t(n));
        target.resize(target.size() * 2);  // cut short: a longer target than any path should be
    }
}

std::optional<FileFingerprint> fingerprintFile(const std::string& path, std::string_view bytes)
{
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0) return std::nullopt;
    return FileFingerprint{static_cast<std::uint64_t>(file.st_size), modifiedNs(file), contentHash(bytes),
                           linkTargetOf(path).value_or(std::string())};
}

FileChange compareWithFile(const std::string& path, const FileFingerprint& known)
{
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileChange::Removed : FileChange::None;
    if (S_ISLNK(entry.st_mode) && linkTargetOf(path).value_or(std::string()) != known.linkTarget)
        return FileChange::NowALink;
    if (!S_ISLNK(entry.st_mode) && !known.linkTarget.empty()) return FileChange::Changed;
    struct stat file {};
    // A link that leads nowhere now: its file was removed.
    if (::stat(path.c_str(), &file) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileChange::Removed : FileChange::None;
    if (!S_ISREG(file.st_mode) || static_cast<std::uint64_t>(file.st_size) != known.size ||
        modifiedNs(file) != known.modifiedNs)
        return FileChange::Changed;
    try {
        // Of the size just seen, so the read is as bounded as the fingerprint's file was.
        return contentHash(readFile(path, known.size)) == known.hash ? FileChange::None : FileChange::Changed;
    } catch (const FileError&) {
        return FileChange::Changed;  // it grew, or went, while being read
    }
}

}  // namespace opaltint
