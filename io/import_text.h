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
    ImportError(const std::string& reason, std::size_t offset) : ImportError(reason, offset, false) {}

    // A CR or LF, which the receiver takes for the end of the command.
    static ImportError lineBreak(std::size_t offset)
    {
        return ImportError("the receiver ends the command there", offset, true);
    }

    // The message with the offset counted in another form of the same text, such as the user's
    // UTF-8 file; what() is messageAt(offset).
    std::string messageAt(std::size_t at) const { return compose(reason, at, isLineBreak_); }

    std::size_t offset;
    std::string reason;

private:
    ImportError(const std::string& reason, std::size_t offset, bool isLineBreak)
        : std::runtime_error(compose(reason, offset, isLineBreak)), offset(offset), reason(reason),
          isLineBreak_(isLineBreak)
    {}
    static std::string compose(const std::string& reason, std::size_t at, bool isLineBreak)
    {
        return (isLineBreak ? "a line break at byte " : "byte ") + std::to_string(at) + ": " + reason;
    }
    bool isLineBreak_;
};

// The picture that a receiver whose own background is backIndex shows for the 8-bit text.
// Cells the text does not reach are blanks on backIndex (default cells when it is 1). One line
// break at the end (LF or CR LF, as editors and echo leave) is ignored; any other is refused.
Grid importText(std::string_view text, int backIndex);

// The same picture, and how far the text reaches into it: as wide as its longest row and as tall as
// its rows, where each row end counts the row it ends. A text of blank rows only is 0 wide.
struct ImportedText {
    Grid picture;
    int width = 0;  // 0..80
    int height = 0;  // 0..40
};
ImportedText importTextWithSize(std::string_view text, int backIndex);

}  // namespace opaltint
