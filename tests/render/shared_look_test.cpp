// The look of the picture: the fonts it may be drawn in, and word of each change.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "render/cell_renderer.h"
#include "render/shared_look.h"

namespace opaltint {

TEST(SharedLook, TakesOnlyFontsWhoseCellsAreSixToSeventyTwoPixelsHighAndTellsOfEach)
{
    SharedLook look;
    EXPECT_EQ(look.font(), startDrawingFont());
    EXPECT_EQ(look.backColor(), QColor(Qt::black));
    QSignalSpy fonts(&look, &SharedLook::fontChanged);
    QFont font = startDrawingFont();
    // The pixel size that makes cells of a height: the renderer's cell is the font's line.
    const auto sized = [&](int pixels) {
        font.setPixelSize(pixels);
        return font;
    };
    for (int pixels = 2; pixels <= 90; ++pixels) {
        const QFont candidate = sized(pixels);
        const int height = SharedLook::cellHeightOf(candidate);
        EXPECT_EQ(height, CellRenderer(candidate).cellSize().height());
        const bool drawable = height >= 6 && height <= 72;
        EXPECT_EQ(SharedLook::isDrawableHeight(height), drawable) << height;
        const QFont before = look.font();
        EXPECT_EQ(look.setFont(candidate), drawable) << pixels;
        EXPECT_EQ(look.font(), drawable ? candidate : before) << pixels;
    }
    const qsizetype taken = fonts.count();
    EXPECT_GT(taken, 0);
    look.setFont(look.font());  // the same font again is news: the views draw it afresh
    EXPECT_EQ(fonts.count(), taken + 1);

    QSignalSpy colors(&look, &SharedLook::backColorChanged);
    look.setBackColor(QColor(1, 2, 3));
    look.setBackColor(QColor(1, 2, 3));
    EXPECT_EQ(colors.count(), 1);
    EXPECT_EQ(look.backColor(), QColor(1, 2, 3));
}

}  // namespace opaltint
