// Whole-file reads and crash-safe whole-file replacement, with user-readable failure texts.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace opaltint {

// A file operation that failed: "File not found", the system's text for the error, or "I/O error N".
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string readFile(const std::string& path);

// The low-level write call, replaceable so that tests can make a write fail part way.
using WriteCall = ssize_t (*)(int fd, const void* data, std::size_t size);

// Writes bytes to a new file beside path and renames it over path, so that a failure at any step
// leaves the old file as it was and no temporary file behind.
void replaceFile(const std::string& path, std::string_view bytes, WriteCall write = nullptr);

}  // namespace opaltint
