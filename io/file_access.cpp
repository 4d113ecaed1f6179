// POSIX file operations behind the drawing file commands.
#include "io/file_access.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace opaltint {
namespace {

FileError errorFromErrno(int error)
{
    if (error == ENOENT) return FileError("File not found");
    const char* text = std::strerror(error);
    if (text == nullptr || std::strncmp(text, "Unknown error", 13) == 0) {
        return FileError("I/O error " + std::to_string(error));
    }
    return FileError(text);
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

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::string readFile(const std::string& path)
{
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) throw errorFromErrno(errno);
    std::string bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw errorFromErrno(errno);
        if (n == 0) break;
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    return bytes;
}

void replaceFile(const std::string& chosenPath, std::string_view bytes, WriteCall write)
{
    if (write == nullptr) write = ::write;
    namespace fs = std::filesystem;
    std::error_code ec;
    // Saving through a link replaces the file it points to, not the link.
    std::string path = chosenPath;
    if (fs::is_symlink(path, ec)) {
        const fs::path target = fs::canonical(path, ec);
        if (!ec) path = target.string();
    }

    struct stat existing {};
    const mode_t mode = ::stat(path.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : newFileMode();

    const fs::path folder = fs::path(path).parent_path();
    // A short name of its own, so that a chosen name near the length limit still works.
    std::string temporary = (folder / ".opaltint-save-XXXXXX").string();
    Descriptor fd(::mkstemp(temporary.data()));
    if (fd.get() < 0) throw errorFromErrno(errno);

    auto fail = [&](int error) {
        ::close(fd.release());
        ::unlink(temporary.c_str());
        return errorFromErrno(error);
    };
    if (::fchmod(fd.get(), mode) != 0) throw fail(errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw fail(errno);
        if (n == 0) throw fail(EIO);
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd.get()) != 0) throw fail(errno);
    if (::close(fd.release()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw errorFromErrno(error);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw errorFromErrno(error);
    }
}

}  // namespace opaltint
