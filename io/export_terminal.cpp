// Writes a grid as terminal text and as a web page, each cell's character as its Unicode character.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/export_terminal.h"

#include <array>
#include <cctype>

#include "io/ansi_colors.h"
#include "io/character_caveats.h"
#include "model/charset.h"

namespace opaltint {
namespace {

constexpr int kForegroundCode = 30;
constexpr int kBrightForegroundCode = 90;
constexpr int kBackgroundCode = 40;
constexpr int kBrightBackgroundCode = 100;
constexpr std::string_view kRowEnd = "\x1b[0m\n";

// Each byte as the UTF-8 of the character it travels as.
const std::array<std::string, 256>& sentUtf8()
{
    static const std::array<std::string, 256> table = [] {
        std::array<std::string, 256> t;
        for (int byte = 0; byte < 256; ++byte) {
            const char ch = static_cast<char>(sentCharacter(static_cast<unsigned char>(byte)));
            t[std::size_t(byte)] = utf8FromBytes(std::string_view(&ch, 1));
        }
        return t;
    }();
    return table;
}

int sgrForeground(int index)
{
    const int ansi = ansiOfForeground(index);
    return ansi >= kAnsiBright ? kBrightForegroundCode + ansi - kAnsiBright : kForegroundCode + ansi;
}

int sgrBackground(int index)
{
    const int ansi = ansiOfBackground(index);
    return ansi >= kAnsiBright ? kBrightBackgroundCode + ansi - kAnsiBright : kBackgroundCode + ansi;
}

// A table by foreground and background index 1..16 (0 for "unchanged"), made once.
template <typename Make> std::array<std::array<std::string, kLastIndex + 1>, kLastIndex + 1> pairTable(Make make)
{
    std::array<std::array<std::string, kLastIndex + 1>, kLastIndex + 1> table;
    for (int fg = 0; fg <= kLastIndex; ++fg)
        for (int bg = 0; bg <= kLastIndex; ++bg) table[std::size_t(fg)][std::size_t(bg)] = make(fg, bg);
    return table;
}

// The SGR sequence that sets the foreground, the background or both (0 leaves one as it is).
const std::string& sgrCodes(int fg, int bg)
{
    static const auto table = pairTable([](int f, int b) {
        if (f == 0 && b == 0) return std::string();
        std::string codes = "\x1b[";
        if (f != 0) codes += std::to_string(sgrForeground(f));
        if (f != 0 && b != 0) codes += ';';
        if (b != 0) codes += std::to_string(sgrBackground(b));
        return codes + 'm';
    });
    return table[std::size_t(fg)][std::size_t(bg)];
}

// The opening tag of a run of cells in one pair of colours.
const std::string& spanOpening(int fg, int bg)
{
    static const auto table = pairTable(
        [](int f, int b) { return "<span class=\"f" + std::to_string(f) + " b" + std::to_string(b) + "\">"; });
    return table[std::size_t(fg)][std::size_t(bg)];
}

// "#rrggbb"
std::string cssColor(Rgb rgb)
{
    static constexpr std::string_view kHex = "0123456789abcdef";
    std::string text = "#";
    for (const std::uint8_t channel : {rgb.r, rgb.g, rgb.b}) {
        text += kHex[channel >> 4];
        text += kHex[channel & 0xF];
    }
    return text;
}

std::string escapedHtml(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The text as the inside of a CSS string in a <style> element: letters, digits, blanks, '-', '_'
// and non-ASCII bytes stay; every other byte becomes a hex escape, so that no quote, backslash,
// line break or "</style" can end the string, the rule or the element.
std::string cssStringText(std::string_view text)
{
    constexpr char kHex[] = "0123456789abcdef";
    constexpr unsigned char kFirstNonAscii = 0x80;
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= kFirstNonAscii || std::isalnum(byte) != 0 || c == ' ' || c == '-' || c == '_') {
            out += c;
            continue;
        }
        out += '\\';
        if (byte >> 4 != 0) out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
        out += ' ';  // ends the escape, so that a hex digit after it stays a letter
    }
    return out;
}

// Each byte as HTML text: the UTF-8 of what it travels as, with & < > written as entities.
const std::array<std::string, 256>& htmlText()
{
    static const std::array<std::string, 256> table = [] {
        std::array<std::string, 256> t;
        for (std::size_t byte = 0; byte < t.size(); ++byte) t[byte] = escapedHtml(sentUtf8()[byte]);
        return t;
    }();
    return table;
}

}  // namespace

std::string exportAnsi(const Grid& grid)
{
    const auto& utf8 = sentUtf8();
    std::string out;
    constexpr std::size_t kLongestRow = kColumns * 16;
    out.reserve(kRows * kLongestRow);
    for (int row = 1; row <= kRows; ++row) {
        int fg = 0, bg = 0;  // none in force at the start of a row
        for (int column = 1; column <= kColumns; ++column) {
            const Cell& cell = grid.at(column, row);
            const int cellFg = clampIndex(cell.fg), cellBg = clampIndex(cell.bg);
            if (cellFg != fg || cellBg != bg) {
                out += sgrCodes(cellFg != fg ? cellFg : 0, cellBg != bg ? cellBg : 0);
                fg = cellFg, bg = cellBg;
            }
            out += utf8[cell.ch];
        }
        out += kRowEnd;
    }
    return out;
}

std::string exportHtml(const Grid& grid, std::string_view fontFamily)
{
    std::string out =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Picture</title>\n<style>\n"
        "pre.picture { font-family: \"" +
        cssStringText(fontFamily) +
        "\", monospace; font-size: 16px; line-height: 1.25; margin: 0; display: inline-block; }\n"
        "pre.picture span { display: inline-block; height: 1.25em; vertical-align: top; }\n";
    for (int index = kFirstIndex; index <= kLastIndex; ++index) {
        out += ".f" + std::to_string(index) + " { color: " + cssColor(foregroundColor(index)) + "; }\n";
        out += ".b" + std::to_string(index) + " { background: " + cssColor(backgroundColor(index)) + "; }\n";
    }
    out += "</style>\n</head>\n<body>\n<pre class=\"picture\">";
    constexpr std::size_t kLongestCell = 40;  // a span closed and opened, and an entity
    out.reserve(out.size() + kCellCount * kLongestCell);
    const auto& text = htmlText();
    for (int row = 1; row <= kRows; ++row) {
        int fg = 0, bg = 0;
        for (int column = 1; column <= kColumns; ++column) {
            const Cell& cell = grid.at(column, row);
            const int cellFg = clampIndex(cell.fg), cellBg = clampIndex(cell.bg);
            if (cellFg != fg || cellBg != bg) {
                if (fg != 0) out += "</span>";
                out += spanOpening(cellFg, cellBg);
                fg = cellFg, bg = cellBg;
            }
            out += text[cell.ch];
        }
        out += "</span>\n";
    }
    out += "</pre>\n</body>\n</html>\n";
    return out;
}

}  // namespace opaltint
