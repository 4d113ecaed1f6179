// Kernel-held file locks.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/file_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "io/file_access.h"

namespace opaltint {
namespace {

constexpr mode_t kLockFileMode = 0600;

}  // namespace

FileLock::~FileLock() { unlock(); }

bool FileLock::tryLock(const std::string& path)
{
    unlock();
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, kLockFileMode);
    if (fd < 0) throw fileError(errno, path);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    // A holder that removed the file just before letting go leaves this lock on a file nobody sees.
    struct stat locked {
    }, named{};
    if (::fstat(fd, &locked) != 0 || ::lstat(path.c_str(), &named) != 0 || locked.st_dev != named.st_dev ||
        locked.st_ino != named.st_ino) {
        ::close(fd);
        return false;
    }
    (void)::fchmod(fd, kLockFileMode);  // a lock file an older editor made may be readable by all
    // For people looking into the folder: which process holds it. Nothing reads it back.
    const std::string holder = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) (void)!::write(fd, holder.data(), holder.size());
    path_ = path;
    fd_ = fd;
    return true;
}

void FileLock::removeFileAndUnlock()
{
    if (fd_ >= 0) ::unlink(path_.c_str());
    unlock();
}

void FileLock::unlock()
{
    if (fd_ < 0) return;
    ::close(fd_);  // closing the only descriptor of the open file lets the lock go
    fd_ = -1;
}

}  // namespace opaltint
