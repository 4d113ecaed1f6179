// Pasted text into a block.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/paste_text.h"

#include <algorithm>
#include <vector>

#include "io/import_text.h"

namespace opaltint {
namespace {

// Makes a block from pasted text in one of two ways. If any of these codes occurs anywhere in the
// text, the whole of it is decoded by importTextWithSize, whose errors pass through to the caller.
// Otherwise it is split into lines and each byte becomes a character in the pen's colours, cut to
// the size of a picture.
constexpr std::string_view kPercentCodes[] = {"%c", "%b", "%r", "%%", "[x(", "[y("};

// The lines of plain text; a line break at the very end starts no line of its own.
std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        // Without a further LF, end is npos and substr takes the rest. "a\r\nb\n" gives "a" and
        // "b": after the last break text is empty and the loop stops.
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::optional<PastedText> plainText(std::string_view text, Cell pen)
{
    const std::vector<std::string_view> lines = linesOf(text);
    std::size_t longest = 0;
    for (const std::string_view line : lines) longest = std::max(longest, line.size());
    // Covers empty text and text of blank lines alone, so a block is never asked for with no
    // width.
    if (longest == 0) return std::nullopt;
    const int width = int(std::min<std::size_t>(longest, kColumns));
    const int height = int(std::min<std::size_t>(lines.size(), kRows));
    PastedText pasted{Block(width, height, Cell{pen.fg, pen.bg, kBlankChar}), false,
                      longest > std::size_t(kColumns) || lines.size() > std::size_t(kRows)};
    for (int row = 1; row <= height; ++row) {
        const std::string_view line = lines[std::size_t(row - 1)];
        const int shown = int(std::min<std::size_t>(line.size(), std::size_t(width)));
        for (int column = 1; column <= shown; ++column)
            pasted.block.at(column, row).ch = static_cast<unsigned char>(line[std::size_t(column - 1)]);
    }
    return pasted;
}

}  // namespace

bool holdsPercentCodes(std::string_view text)
{
    return std::any_of(std::begin(kPercentCodes), std::end(kPercentCodes),
                       [&](std::string_view code) { return text.find(code) != std::string_view::npos; });
}

std::optional<PastedText> pastedText(std::string_view text, int backIndex, Cell pen)
{
    if (!holdsPercentCodes(text)) return plainText(text, pen);
    const ImportedText imported = importTextWithSize(text, backIndex);
    // A text of colour codes or row ends alone writes no cell and has width 0.
    if (imported.width < 1 || imported.height < 1) return std::nullopt;
    // cutOff is false because the decoder throws on cells beyond the grid instead of cutting them.
    return PastedText{Block(imported.picture, imported.width, imported.height), true, false};
}

}  // namespace opaltint
