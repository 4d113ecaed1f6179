// A lock on a file that the kernel lets go when its process ends, however it ends.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace opaltint {

// An flock() lock held on an open lock file. Two locks on one file conflict even within one
// process, and a lock can never outlive its holder, so a process id written in the file by an
// earlier holder (a holder in another PID namespace, or before a reboot) never keeps it taken.
class FileLock {
public:
    FileLock() = default;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();  // lets go; the file stays

    // Takes the lock on the file at path, made 0600 if missing, without waiting: false when another
    // holder has it, or when the file went or was replaced while it was taken. Throws FileError when
    // the file cannot be opened or made.
    bool tryLock(const std::string& path);
    bool held() const { return fd_ >= 0; }
    // Removes the lock file while still holding it, then lets go, so that nobody takes a lock on
    // a file that is no longer there.
    void removeFileAndUnlock();

private:
    void unlock();

    std::string path_;
    int fd_ = -1;
};

}  // namespace opaltint
