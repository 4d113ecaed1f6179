// Bounded whole-file reads and crash-safe whole-file replacement, with user-readable failure texts.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace opaltint {

// A file operation that failed, as a kind and its values, which the windows and the command-line
// tool say in words; what() is the English text: "File not found", the system's text for the
// error, "I/O error N", or a text that names the file or folder itself ("not a regular file: PATH").
class FileError : public std::runtime_error {
public:
    enum class Kind {
        NotFound,  // "File not found"
        System,  // the system's text for systemError, or "I/O error N" where it has none
        NotRegularFile,  // "not a regular file: PATH"
        InputTooLarge,  // "Input too large: over the limit of LIMIT bytes"
        FileTooLarge,  // "File too large: SIZE bytes, over the limit of LIMIT bytes"
        ReadOnly,  // "PATH is read-only"
        NoSuchFolder,  // "No such folder: PATH"
        Described,  // a text the caller said itself, in the user's language
    };
    struct Values {
        int systemError = 0;
        // The file or folder the text names; a NotFound or System failure with one reads "PATH: TEXT".
        std::string path{};
        std::uintmax_t size = 0;
        std::uintmax_t limit = 0;
    };
    FileError(Kind kind, Values values);
    // A failure the caller has said in words already; namesPath when the text names its file.
    explicit FileError(const std::string& described, bool namesPath = false);

    Kind kind;
    Values values;
    bool namesPath;  // the message says which file or folder it is about; a caller need not add it
};

// The English text of a failure, what() says.
std::string englishText(FileError::Kind kind, const FileError::Values& values);

// The bytes of the regular file at path, at most limit of them. A folder, a FIFO or a device is
// refused at once ("not a regular file: PATH"), never waited on; a larger file is refused with its
// size and the limit.
std::string readFile(const std::string& path, std::size_t limit);

// A read-only descriptor of the regular file at path, for the caller to close; anything else is
// refused at once as readFile refuses it, so that a reader of its own never waits on a FIFO.
int openRegularFile(const std::string& path);

// The bytes an open descriptor such as standard input gives until its end, at most limit of them.
std::string readStream(int fd, std::size_t limit);

// The failure for a system error number: "File not found" for ENOENT, else the system's text,
// or "I/O error N" where it has none; with a path, the text starts with it.
FileError fileError(int error, const std::string& path = {});

// The low-level calls of a save, replaceable so that tests can make a write, the flush to disk or
// the final rename fail.
using WriteCall = ssize_t (*)(int fd, const void* data, std::size_t size);
using SyncCall = int (*)(int fd);
using RenameCall = int (*)(const char* from, const char* to);

struct ReplaceOptions {
    // Follow: a symbolic link at the path is followed, and the file it points to is replaced or
    // created while the link stays. Replace: the link itself is replaced by the new file.
    enum class Links { Follow, Replace };
    Links links = Links::Follow;
    // The mode the file gets whatever it had and whatever the umask; without one an existing file
    // keeps its mode and a new one gets 0666 less the umask.
    std::optional<mode_t> mode{};
    WriteCall write = nullptr;
    SyncCall sync = nullptr;
    RenameCall rename = nullptr;
};

// Writes bytes to a new file beside path and renames it over path, so that a failure at any step
// leaves the old file as it was and no temporary file behind. Only a regular file (or, with
// Links::Replace, a link) is replaced, and only when its mode bits let this process write it; its
// owner and group stay where the process may set them. Temporary files of earlier saves into the
// same folder whose writing process has gone are removed first.
void replaceFile(const std::string& path, std::string_view bytes, const ReplaceOptions& options = {});

}  // namespace opaltint
