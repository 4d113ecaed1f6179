// Image files read for Import Image and written for Export, by the editor and the command-line tool alike.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>
#include <string>

#include "io/import_image.h"
#include "io/import_report.h"

namespace opaltint {

// The image in a file as RGBA pixels, or why not: the reader's words for a file no reader takes
// (failure), or the refusal of an image of 0 x 0 or beyond 16384 pixels on a side, made before its
// pixels are read (refused, for the caller to word).
struct ReadImage {
    QImage rgba;
    std::string failure;
    std::optional<ImportRefused> refused;
    bool failed() const { return !failure.empty() || refused.has_value(); }
};

// The image in the file at path (a local file name, as the system spells it). Throws FileError for
// a file that cannot be opened or is no regular file, before anything waits on it.
ReadImage readImageFile(const std::string& path);

// The image format a reader recognises in the regular file at path ("png"), or empty for any
// other file, a FIFO or a device among them.
QByteArray imageFileFormat(const std::string& path);

// The image as the bytes of a PNG file, or nothing when it cannot be encoded (a null image).
std::optional<std::string> encodedPng(const QImage& image);

// The pixels of an RGBA8888 image, as Import Image takes them.
RgbaPixels pixelsOf(const QImage& rgba);

}  // namespace opaltint
