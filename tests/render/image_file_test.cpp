// Image files for Import Image and Export: the PNG bytes of a picture, or none when it cannot be encoded.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/image_file.h"

#include <gtest/gtest.h>

using namespace opaltint;

namespace {

TEST(EncodedPng, GivesBytesThatReadBackAsTheImageAndNothingForANullImage)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(qRgb(10, 200, 30));
    image.setPixel(2, 1, qRgb(255, 0, 0));
    const std::optional<std::string> png = encodedPng(image);
    ASSERT_TRUE(png);
    EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(*png), "PNG").convertToFormat(QImage::Format_RGB32), image);
    EXPECT_EQ(encodedPng(QImage()), std::nullopt);
}

}  // namespace
