// Bounded whole-file reads and crash-safe whole-file replacement, with user-readable failure texts.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace opaltint {

// A file operation that failed: "File not found", the system's text for the error, "I/O error N",
// or a text that names the file or folder itself ("not a regular file: PATH").
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& message, bool namesPath = false)
        : std::runtime_error(message), namesPath(namesPath)
    {}
    bool namesPath;  // the message says which file or folder it is about; a caller need not add it
};

// The bytes of the regular file at path, at most limit of them. A folder, a FIFO or a device is
// refused at once ("not a regular file: PATH"), never waited on; a larger file is refused with its
// size and the limit.
std::string readFile(const std::string& path, std::size_t limit);

// The bytes an open descriptor such as standard input gives until its end, at most limit of them.
std::string readStream(int fd, std::size_t limit);

// The low-level calls of a save, replaceable so that tests can make a write or the final rename fail.
using WriteCall = ssize_t (*)(int fd, const void* data, std::size_t size);
using RenameCall = int (*)(const char* from, const char* to);

// Writes bytes to a new file beside path and renames it over path, so that a failure at any step
// leaves the old file as it was and no temporary file behind. Only a regular file is replaced, and
// only when its mode bits let this process write it; its mode stays, and so do its owner and group
// where the process may set them. A symbolic link is followed: the file it points to is replaced
// or created, and the link stays. Temporary files of earlier saves into the same folder whose
// writing process has gone are removed first.
void replaceFile(const std::string& path, std::string_view bytes, WriteCall write = nullptr,
                 RenameCall rename = nullptr);

}  // namespace opaltint
