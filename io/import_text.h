// Reading percent-code text back into a picture: every form the export writes.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/grid.h"

namespace opaltint {

// Text that is not percent code, or that reaches beyond the grid; offset counts bytes from 0.
class ImportError : public std::runtime_error {
public:
    ImportError(const std::string& what, std::size_t offset)
        : std::runtime_error("byte " + std::to_string(offset) + ": " + what), offset(offset)
    {}
    std::size_t offset;
};

// The picture that a receiver whose own background is backIndex shows for the 8-bit text.
// Cells the text does not reach are blanks on backIndex (default cells when it is 1).
Grid importText(std::string_view text, int backIndex);

}  // namespace opaltint
