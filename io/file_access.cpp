// POSIX file operations behind the drawing file commands and the command-line tool.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/file_access.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace opaltint {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kReadChunk = 65536;
constexpr int kMaxLinkHops = 40;  // as the kernel allows when it resolves a path

// A temporary file's name says which process writes it, so that a later save can tell an
// abandoned one from one still being written; short, so that long target names still save.
constexpr std::string_view kTemporaryPrefix = ".opaltint-save-";
constexpr std::string_view kUniqueTail = "XXXXXX";  // mkstemp's letters

FileError notARegularFile(const std::string& path)
{
    return FileError(FileError::Kind::NotRegularFile, {.path = path});
}

FileError tooLarge(std::size_t limit) { return FileError(FileError::Kind::InputTooLarge, {.limit = limit}); }

// The system's own text for an error number, or none.
std::optional<std::string> systemText(int error)
{
    const char* text = std::strerror(error);
    if (text == nullptr || std::strncmp(text, "Unknown error", 13) == 0) return std::nullopt;
    return std::string(text);
}

// Closes a descriptor once, on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// Reads to the end, and fails as soon as there is more than limit.
std::string readToEnd(int fd, std::size_t limit)
{
    std::string bytes;
    char chunk[kReadChunk];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A stream left non-blocking by whoever started us: wait for it instead of failing.
            pollfd ready{fd, POLLIN, 0};
            if (::poll(&ready, 1, -1) < 0 && errno != EINTR) throw fileError(errno);
            continue;
        }
        if (n < 0) throw fileError(errno);
        if (n == 0) break;
        if (bytes.size() + static_cast<std::size_t>(n) > limit) throw tooLarge(limit);
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    return bytes;
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool inGroup(gid_t group)
{
    if (::getegid() == group) return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = ::getgroups(count, groups.data());
    return got > 0 && std::find(groups.begin(), groups.begin() + got, group) != groups.begin() + got;
}

// Read-only by its mode bits, as a file manager shows it. Root could write anyway, and a rename
// would replace it anyway, so access() and the rename cannot tell.
bool readOnly(const struct stat& file)
{
    const uid_t user = ::geteuid();
    if (user == 0) return (file.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    if (file.st_uid == user) return (file.st_mode & S_IWUSR) == 0;
    if (inGroup(file.st_gid)) return (file.st_mode & S_IWGRP) == 0;
    return (file.st_mode & S_IWOTH) == 0;
}

// The file that a save to path writes: path itself, or where its chain of links ends, even when
// nothing is there yet.
std::string followLinks(const std::string& path)
{
    fs::path at = path;
    for (int hops = 0;; ++hops) {
        struct stat entry {};
        if (::lstat(at.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) return at.string();
        if (hops == kMaxLinkHops) throw fileError(ELOOP);
        std::error_code ec;
        const fs::path target = fs::read_symlink(at, ec);
        if (ec) throw fileError(ec.value());
        at = target.is_absolute() ? target : at.parent_path() / target;
    }
}

// The process id in a temporary file's name, or 0 when the name is not one of ours.
pid_t writerOf(std::string_view name)
{
    if (name.substr(0, kTemporaryPrefix.size()) != kTemporaryPrefix) return 0;
    name.remove_prefix(kTemporaryPrefix.size());
    const std::size_t dash = name.find('-');
    if (dash == 0 || dash == std::string_view::npos || name.size() - dash - 1 != kUniqueTail.size()) return 0;
    const std::string_view digits = name.substr(0, dash);
    const std::string_view tail = name.substr(dash + 1);
    if (!std::all_of(tail.begin(), tail.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
        return 0;
    constexpr std::size_t kMaxPidDigits = 9;  // below any pid_t overflow
    if (digits.size() > kMaxPidDigits) return 0;
    pid_t pid = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return 0;
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

// Removes what killed saves left in the folder. A file is removed only when no process with its
// writer's id exists; one that cannot be signalled (EPERM) is alive.
void removeAbandonedTemporaries(const std::string& folder)
{
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) return;
    std::vector<std::string> abandoned;
    while (const dirent* entry = ::readdir(listing)) {
        const pid_t writer = writerOf(entry->d_name);
        if (writer > 0 && ::kill(writer, 0) != 0 && errno == ESRCH) abandoned.emplace_back(entry->d_name);
    }
    ::closedir(listing);
    for (const std::string& name : abandoned) {
        const std::string path = (fs::path(folder) / name).string();
        struct stat entry {};
        // Clearing up is a courtesy: a failure here must not fail the save.
        if (::lstat(path.c_str(), &entry) == 0 && S_ISREG(entry.st_mode)) ::unlink(path.c_str());
    }
}

}  // namespace

std::string englishText(FileError::Kind kind, const FileError::Values& values)
{
    using Kind = FileError::Kind;
    const std::string about = values.path.empty() ? "" : values.path + ": ";
    switch (kind) {
    case Kind::NotFound:
        return about + "File not found";
    case Kind::System:
        return about + systemText(values.systemError).value_or("I/O error " + std::to_string(values.systemError));
    case Kind::NotRegularFile:
        return "not a regular file: " + values.path;
    case Kind::InputTooLarge:
        return "Input too large: over the limit of " + std::to_string(values.limit) + " bytes";
    case Kind::FileTooLarge:
        return "File too large: " + std::to_string(values.size) + " bytes, over the limit of " +
            std::to_string(values.limit) + " bytes";
    case Kind::ReadOnly:
        return values.path + " is read-only";
    case Kind::NoSuchFolder:
        return "No such folder: " + values.path;
    case Kind::Described:
        break;
    }
    return {};
}

FileError::FileError(Kind kind, Values values)
    : std::runtime_error(englishText(kind, values)), kind(kind), values(std::move(values)),
      namesPath(!this->values.path.empty())
{}

FileError::FileError(const std::string& described, bool namesPath)
    : std::runtime_error(described), kind(Kind::Described), namesPath(namesPath)
{}

FileError fileError(int error, const std::string& path)
{
    if (error == ENOENT) return FileError(FileError::Kind::NotFound, {.path = path});
    return FileError(FileError::Kind::System, {.systemError = error, .path = path});
}

int openRegularFile(const std::string& path)
{
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) throw fileError(errno);
    struct stat file {};
    if (::fstat(fd.get(), &file) != 0) throw fileError(errno);
    if (!S_ISREG(file.st_mode)) throw notARegularFile(path);
    return fd.release();
}

std::string readFile(const std::string& path, std::size_t limit)
{
    Descriptor fd(openRegularFile(path));
    struct stat file {};
    if (::fstat(fd.get(), &file) != 0) throw fileError(errno);
    const auto size = static_cast<std::uintmax_t>(file.st_size);
    if (size > limit) {
        throw FileError(FileError::Kind::FileTooLarge, {.size = size, .limit = limit});
    }
    return readToEnd(fd.get(), limit);
}

std::string readStream(int fd, std::size_t limit) { return readToEnd(fd, limit); }

void replaceFile(const std::string& chosenPath, std::string_view bytes, const ReplaceOptions& options)
{
    const WriteCall write = options.write != nullptr ? options.write : ::write;
    const SyncCall sync = options.sync != nullptr ? options.sync : ::fsync;
    const RenameCall rename = options.rename != nullptr ? options.rename : ::rename;
    const bool replaceLink = options.links == ReplaceOptions::Links::Replace;
    const std::string path = replaceLink ? chosenPath : followLinks(chosenPath);

    struct stat existing {};
    bool replacing = true;
    if (::lstat(path.c_str(), &existing) != 0) {
        if (errno != ENOENT && errno != ENOTDIR) throw fileError(errno);
        replacing = false;
    }
    // A link replaced by the file is no file of its own: the new file is made as a new one.
    if (replacing && replaceLink && S_ISLNK(existing.st_mode)) replacing = false;
    if (replacing && !S_ISREG(existing.st_mode)) throw notARegularFile(chosenPath);
    if (replacing && readOnly(existing)) throw FileError(FileError::Kind::ReadOnly, {.path = chosenPath});
    const mode_t mode = options.mode ? *options.mode : replacing ? (existing.st_mode & 07777) : newFileMode();

    fs::path folder = fs::path(path).parent_path();
    if (folder.empty()) folder = ".";
    removeAbandonedTemporaries(folder.string());
    std::string temporary =
        (folder / (std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-" + std::string(kUniqueTail)))
            .string();
    Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            throw FileError(FileError::Kind::NoSuchFolder, {.path = folder.string()});
        throw fileError(errno);
    }

    auto fail = [&](int error) {
        ::close(fd.release());
        ::unlink(temporary.c_str());
        return fileError(error);
    };
    if (replacing && ::fchown(fd.get(), existing.st_uid, existing.st_gid) != 0) {
        // Another user's file keeps at least its group where the process is a member of it.
        if (errno != EPERM) throw fail(errno);
        if (::fchown(fd.get(), static_cast<uid_t>(-1), existing.st_gid) != 0 && errno != EPERM) throw fail(errno);
    }
    // After the owner: changing the owner clears the set-user-ID and set-group-ID bits.
    if (::fchmod(fd.get(), mode) != 0) throw fail(errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw fail(errno);
        if (n == 0) throw fail(EIO);
        done += static_cast<std::size_t>(n);
    }
    if (sync(fd.get()) != 0) throw fail(errno);
    if (::close(fd.release()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw fileError(error);
    }
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw fileError(error);
    }
}

}  // namespace opaltint
