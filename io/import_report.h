// What an importer had to change to make cells of a picture from what it was given, in words.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace opaltint {

struct ImportReport {
    int lookAlikes = 0;  // characters the 8-bit set lacks, replaced by look-alikes
    int colorPairsChanged = 0;  // cells whose colours could not be kept as given
    int rowsCut = 0;  // rows beyond the picture's 40, left out
    int columnsCut = 0;  // columns beyond the picture's 80, left out
    int codesIgnored = 0;  // control codes that mean nothing to a picture

    friend bool operator==(const ImportReport&, const ImportReport&) = default;
};

// "312 characters replaced by look-alikes, 14 colour pairs changed, 6 rows beyond 40 left out",
// each part only when it counts something; empty when nothing changed.
std::string describeImport(const ImportReport& report);

// Input that gives no picture at all: the cause and its values, which the windows and the
// command-line tool say in words, and the reason in English as what().
class ImportRefused : public std::runtime_error {
public:
    enum class Cause {
        NoCharacters,  // "it holds no characters"
        PixelsDoNotMakeImage,  // "the pixels do not make up the image"
        FontShowsNothing,  // "the font shows nothing for that text"
        ImageSize,  // imageSizeRefusal's text (io/import_image.h) for width x height
        Described,  // a reason the caller said itself, in the user's language
    };
    explicit ImportRefused(Cause cause, int width = 0, int height = 0);
    explicit ImportRefused(const std::string& described)
        : std::runtime_error(described), cause(Cause::Described), width(0), height(0)
    {}
    Cause cause;
    int width;  // ImageSize: the image's pixels
    int height;
};

}  // namespace opaltint
