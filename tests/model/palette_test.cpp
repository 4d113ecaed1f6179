// The palettes, their rows and the colour letters.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "model/brush.h"
#include "model/palette.h"

using namespace opaltint;

// The start indices are positions in two different palettes, so each must be looked up in its own.
TEST(Palette, StartBrushPaintsWhiteOnBlack)
{
    EXPECT_EQ(foregroundColor(kStartFGIndex), (Rgb{255, 255, 255}));
    EXPECT_EQ(backgroundColor(kStartBGIndex), (Rgb{0, 0, 0}));
}

// Each palette has two rows of eight, held in opposite order: gray is foreground 1 but background
// 9.
TEST(Palette, BackgroundIsForegroundWithRowsSwapped)
{
    EXPECT_EQ(foregroundColor(1), (Rgb{128, 128, 128}));
    EXPECT_EQ(backgroundColor(9), (Rgb{128, 128, 128}));
    EXPECT_EQ(foregroundColor(16), (Rgb{192, 192, 192}));
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(backgroundColor(i), foregroundColor(i + 8)) << i;
        EXPECT_EQ(backgroundColor(i + 8), foregroundColor(i)) << i;
    }
}

TEST(Palette, NamesFollowTheColours)
{
    EXPECT_EQ(foregroundColorName(3), "lime");
    EXPECT_EQ(backgroundColorName(3), "green");
    EXPECT_EQ(foregroundColorName(16), "silver");
    EXPECT_EQ(backgroundColorName(9), "gray");
    for (int i = 1; i <= 16; ++i)
        EXPECT_EQ(backgroundColorName(i), foregroundColorName(sameColorInOtherPalette(i))) << i;
}

// A letter tells the position within a row but not the row: indices 1 and 9 both give 'x'.
TEST(Palette, LettersFollowRowPosition)
{
    const char* letters = "xbgcrmyw";
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(colorLetter(i), letters[i - 1]);
        EXPECT_EQ(colorLetter(i + 8), letters[i - 1]);
    }
}

TEST(Palette, IndexOutsideRangeTakesNearestColour)
{
    EXPECT_EQ(foregroundColor(0), foregroundColor(1));
    // The smallest int is written as a subtraction because 2147483648 itself does not fit in an
    // int.
    EXPECT_EQ(backgroundColor(-2147483647 - 1), backgroundColor(1));
    EXPECT_EQ(backgroundColor(17), backgroundColor(16));
    EXPECT_EQ(foregroundColor(2147483647), foregroundColor(16));
}

// Bright colours are foreground 1 to 8 and background 9 to 16, so 8 on 9 fails while 16 on 9 and 1
// on 8 pass.
TEST(Brush, InvariantRejectsOnlyBrightOnBright)
{
    EXPECT_TRUE(brushInvariantHolds(kStartFGIndex, kStartBGIndex));
    EXPECT_TRUE(brushInvariantHolds(16, 9));
    EXPECT_TRUE(brushInvariantHolds(1, 8));
    EXPECT_FALSE(brushInvariantHolds(8, 9));
    EXPECT_FALSE(brushInvariantHolds(1, 16));
}
