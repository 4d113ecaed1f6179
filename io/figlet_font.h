// Banner text: large letters made of characters from a FIGlet font (.flf), laid out with the
// font's own rules for fitting letters together (full width, kerning or smushing).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "io/import_ansi.h"
#include "model/grid.h"

namespace opaltint {

// A font file that cannot be read, with the line (from 1) where it fails and why: a kind and its
// value for a caller to word, and what() in English.
class FigletFontError : public std::runtime_error {
public:
    enum class Kind {
        NotFiglet,  // "not a FIGlet font (it does not start with "flf2a")"
        HeaderNumbers,  // "the header needs five numbers"
        Height,  // "a height of VALUE rows"
        CodeExpected,  // "a character code was expected"
        NoCharacters,  // "the font has no characters"
    };
    FigletFontError(Kind kind, int line, long long value = 0);
    Kind kind;
    int line;
    long long value;
};

struct FigletFont {
    char hardblank = '$';  // a blank that smushing keeps apart; shown as a space
    int height = 0;
    int layout = 0;  // the horizontal layout bits of the font's full layout
    bool rightToLeft = false;
    std::map<long, std::vector<std::string>> glyphs;  // by character code, height rows each
};

// Where the fonts of Debian's figlet package are.
inline constexpr std::string_view kFigletFontFolder = "/usr/share/figlet";

// The file of a font by name ("standard" is the one in kFigletFontFolder); a name with a '/' or
// ending in ".flf" is a path already.
std::string figletFontPath(std::string_view name);

// The names of the fonts in kFigletFontFolder, sorted; empty when there is none.
std::vector<std::string> figletFontNames();

// Reads the font's header, its required characters (ASCII 32..126 and the seven German ones) and
// any code-tagged ones. Throws FigletFontError.
FigletFont readFigletFont(std::string_view bytes);

// The rows of the text in the font as one line, hardblanks shown as spaces, as wide as the
// layout makes it. Characters the font lacks take no room; controls are left out.
std::vector<std::string> bannerRows(const FigletFont& font, std::string_view text);

// The banner of 8-bit text as cells in the pen's colours, cut to 80 x 40 and counted as cut: the
// first 80 columns of FIGlet's lines for a left-to-right font, and for a right-to-left one the
// last 80, the banner flush right in them as FIGlet sets it. Throws ImportRefused when it shows
// nothing.
ImportedCells bannerBlock(const FigletFont& font, std::string_view text, Cell pen);

}  // namespace opaltint
