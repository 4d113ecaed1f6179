// Opens the file as the drawing files are opened (a regular file only) and hands it to Qt's readers.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/image_file.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <unistd.h>

#include "io/file_access.h"

namespace opaltint {
namespace {

// The regular file at path, opened for reading; throws FileError.
void openImageFile(QFile& file, const std::string& path)
{
    const int fd = openRegularFile(path);
    // AutoCloseHandle makes the QFile own the descriptor once open() succeeds, so it closes with
    // the file. After a failed open() it still belongs to this function and would leak unless
    // closed here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw FileError(file.errorString().toStdString());
    }
}

}  // namespace

ReadImage readImageFile(const std::string& path)
{
    QFile file;
    openImageFile(file, path);
    QImageReader reader(&file);
    if (!reader.canRead()) return {{}, reader.errorString().toStdString(), {}};
    // size() does not decode the pixels, so an image turned down for its size never costs the
    // memory that read() would need.
    const QSize size = reader.size();
    if (imageSizeRefusal(size.width(), size.height()))
        return {{}, {}, ImportRefused(ImportRefused::Cause::ImageSize, size.width(), size.height())};
    const QImage image = reader.read();
    if (image.isNull()) return {{}, reader.errorString().toStdString(), {}};
    // Whatever format the reader chose, the result has four bytes per pixel in the order red,
    // green, blue, alpha, which pixelsOf needs.
    return {image.convertToFormat(QImage::Format_RGBA8888), {}, {}};
}

QByteArray imageFileFormat(const std::string& path)
{
    QFile file;
    try {
        openImageFile(file, path);
    } catch (const FileError&) {
        return {};
    }
    return QImageReader::imageFormat(&file);
}

std::optional<std::string> encodedPng(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return std::nullopt;
    return png.toStdString();
}

RgbaPixels pixelsOf(const QImage& rgba)
{
    // The span views the image's own memory, so rgba must outlive its use.
    return {std::span(rgba.constBits(), std::size_t(rgba.sizeInBytes())), rgba.width(), rgba.height(),
            int(rgba.bytesPerLine())};
}

}  // namespace opaltint
