// The brush: the two modes, the swatches each offers, and the switch between them.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>

#include "model/brush.h"

using namespace opaltint;

namespace {

// A brush in the given mode with the given indices, reached only through the brush's own operations.
Brush brushWith(bool inverse, int fg, int bg)
{
    Brush brush;
    if (inverse) brush.toggleInverse();
    EXPECT_TRUE(brush.pickForeground(fg)) << fg;
    EXPECT_TRUE(brush.pickBackground(bg)) << bg;
    return brush;
}

}  // namespace

TEST(Brush, StartsAsWhiteHashOnBlackInNormalMode)
{
    const Brush brush;
    EXPECT_EQ(brush.cell(), (Cell{8, 1, '#'}));
    EXPECT_EQ(brush.backIndex(), 1);
    EXPECT_FALSE(brush.inverse());
}

TEST(Brush, OneSwitchAtTheEdgeIndices)
{
    struct Case {
        bool inverse;
        int fg, bg;
        int fgAfter, bgAfter;
    };
    const Case cases[] = {
        // Entering inverse mode: a bright foreground moves to the normal row, the background stays.
        {false, 1, 1, 9, 1},
        {false, 8, 8, 16, 8},
        {false, 9, 1, 9, 1},
        {false, 16, 8, 16, 8},
        // Leaving it: a bright background moves to the normal row, the foreground stays.
        {true, 9, 8, 9, 8},
        {true, 9, 9, 9, 1},
        {true, 16, 16, 16, 8},
        {true, 16, 1, 16, 1},
    };
    for (const Case& c : cases) {
        Brush brush = brushWith(c.inverse, c.fg, c.bg);
        brush.toggleInverse();
        EXPECT_EQ(brush.inverse(), !c.inverse);
        EXPECT_EQ(brush.foreground(), c.fgAfter) << c.inverse << " " << c.fg << "/" << c.bg;
        EXPECT_EQ(brush.background(), c.bgAfter) << c.inverse << " " << c.fg << "/" << c.bg;
    }
}

TEST(Brush, EachModeRefusesWhatItDoesNotOffer)
{
    Brush normal;
    for (int bg = 9; bg <= 16; ++bg) EXPECT_FALSE(normal.pickBackground(bg)) << bg;
    for (const int bad : {0, 17, -1}) {
        EXPECT_FALSE(normal.pickForeground(bad));
        EXPECT_FALSE(normal.pickBackground(bad));
    }
    EXPECT_EQ(normal, Brush{});

    Brush inverse;
    inverse.toggleInverse();
    const Brush before = inverse;
    for (int fg = 1; fg <= 8; ++fg) EXPECT_FALSE(inverse.pickForeground(fg)) << fg;
    EXPECT_EQ(inverse, before);
    EXPECT_TRUE(inverse.pickBackground(14));
    inverse.takeBackgroundAsBackIndex();
    EXPECT_EQ(inverse.backIndex(), 14);
}

TEST(Brush, RandomActionsKeepIndicesInRangeAndNeverPairBrightOnBright)
{
    std::mt19937 random(11);
    Brush brush;
    for (int step = 0; step < 20000; ++step) {
        switch (random() % 7) {
        case 0:
            brush.pickForeground(int(random() % 18));
            break;
        case 1:
            brush.pickBackground(int(random() % 18));
            break;
        case 2:
            brush.toggleInverse();
            break;
        case 3:
            brush.stepForeground(int(random() % 40) - 20);
            break;
        case 4:
            brush.stepBackground(int(random() % 40) - 20);
            break;
        case 5:
            brush.swapColors();
            break;
        default:
            brush.takeBackgroundAsBackIndex();
            break;
        }
        ASSERT_GE(brush.foreground(), 1);
        ASSERT_LE(brush.foreground(), 16);
        ASSERT_GE(brush.background(), 1);
        ASSERT_LE(brush.background(), 16);
        ASSERT_TRUE(brushInvariantHolds(brush.foreground(), brush.background())) << step;
        ASSERT_EQ(brush.inverse() ? inBrightForegroundRow(brush.foreground())
                                  : inBrightBackgroundRow(brush.background()),
                  false);
    }
}

// Steps go round the colours the mode offers, skipping the rest.
TEST(Brush, StepsGoRoundTheOfferedColours)
{
    struct Case {
        bool inverse;
        int fg, bg;
        int fgSteps, bgSteps;
        int fgAfter, bgAfter;
    };
    const Case cases[] = {
        {false, 8, 1, 1, 1, 9, 2},  // on from the bright row to the normal one
        {false, 16, 8, 1, 1, 1, 1},  // round the end
        {false, 1, 1, -1, -1, 16, 8},  // and back round the start
        {false, 3, 2, 16, 8, 3, 2},  // a whole round comes back
        {true, 9, 1, -1, -1, 16, 16},  // inverse mode skips the bright foregrounds
        {true, 16, 16, 1, 1, 9, 1},   {false, 5, 4, 0, 0, 5, 4},
    };
    for (const Case& c : cases) {
        Brush brush;
        if (c.inverse) brush.toggleInverse();
        ASSERT_TRUE(brush.pickForeground(c.fg));
        ASSERT_TRUE(brush.pickBackground(c.bg));
        brush.stepForeground(c.fgSteps);
        brush.stepBackground(c.bgSteps);
        EXPECT_EQ(brush.foreground(), c.fgAfter) << c.inverse << " " << c.fg << " " << c.fgSteps;
        EXPECT_EQ(brush.background(), c.bgAfter) << c.inverse << " " << c.bg << " " << c.bgSteps;
    }
}

// A swap trades the colours, not the indices, and only where the mode offers both.
TEST(Brush, SwapTradesColoursWhereTheModeOffersThem)
{
    struct Case {
        bool inverse;
        int fg, bg;
        bool swaps;
    };
    const Case cases[] = {
        {false, 16, 1, true},  // silver on black: black on silver
        {false, 12, 4, true},  {false, 8, 1, false},  // white has no background in the normal row
        {true, 12, 4, true},   {true, 9, 12, false},  // aqua has no foreground in the normal row
        {true, 10, 16, false},
    };
    for (const Case& c : cases) {
        Brush brush;
        if (c.inverse) brush.toggleInverse();
        ASSERT_TRUE(brush.pickForeground(c.fg));
        ASSERT_TRUE(brush.pickBackground(c.bg));
        const Brush before = brush;
        EXPECT_EQ(brush.canSwapColors(), c.swaps) << c.fg << "/" << c.bg;
        EXPECT_EQ(brush.swapColors(), c.swaps);
        if (!c.swaps) {
            EXPECT_EQ(brush, before);
            continue;
        }
        EXPECT_EQ(foregroundColor(brush.foreground()), backgroundColor(c.bg));
        EXPECT_EQ(backgroundColor(brush.background()), foregroundColor(c.fg));
        EXPECT_TRUE(brush.swapColors());
        EXPECT_EQ(brush, before);
    }
}
