// The Pick tool's rule on its own: what a picked cell makes of the brush, in the mode its colours
// need, and what the status bar says of it.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "tests/printers.h"
#include "tools/pick_tool.h"

namespace opaltint {
namespace {

// Runs a table of picks through pickedBrush and pickReport. For each row the test puts a new Brush
// into the row's starting mode, picks the cell, and compares the resulting colours, character,
// mode, left-out colour and status text with the row. The PrintTo overload lets a failed
// comparison show a QString as readable text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

struct PickCase {
    const char* name;
    Cell cell;
    bool inverseBefore;
    int foreground;
    int background;
    bool inverseAfter;
    PickedBrush::LeftOut leftOut;
    // Holds 0 when nothing is left out. Otherwise it is the index as reported, not as stored: the
    // cell with background 17 expects 16 here.
    int leftOutIndex;
    QString report;
};

using LeftOut = PickedBrush::LeftOut;

// Where both colours are bright, the mode before the pick decides which one stays, and the other
// moves by 8 to its normal counterpart. For {3, 10} normal mode gives background 10 - 8 = 2, and
// inverse mode gives foreground 3 + 8 = 11. The cell {0, 17} is first brought to 1 and 16, then 16
// - 8 = 8.
const PickCase kPicks[] = {
    {"NormalColoursKeepNormalMode",
     {12, 3, 'x'},
     false,
     12,
     3,
     false,
     LeftOut::Nothing,
     0,
     "Picked 'x' with FG 12 and BG 3"},
    {"NormalColoursKeepInverseMode",
     {12, 3, 'x'},
     true,
     12,
     3,
     true,
     LeftOut::Nothing,
     0,
     "Picked 'x' with FG 12 and BG 3"},
    {"BrightBackgroundSwitchesToInverse",
     {13, 10, 'B'},
     false,
     13,
     10,
     true,
     LeftOut::Nothing,
     0,
     "Picked 'B' with FG 13 and BG 10"},
    {"BrightBackgroundStaysInverse",
     {13, 10, 'B'},
     true,
     13,
     10,
     true,
     LeftOut::Nothing,
     0,
     "Picked 'B' with FG 13 and BG 10"},
    {"BrightForegroundSwitchesToNormal",
     {3, 2, 'f'},
     true,
     3,
     2,
     false,
     LeftOut::Nothing,
     0,
     "Picked 'f' with FG 3 and BG 2"},
    {"BrightForegroundStaysNormal",
     {3, 2, 'f'},
     false,
     3,
     2,
     false,
     LeftOut::Nothing,
     0,
     "Picked 'f' with FG 3 and BG 2"},
    {"BrightOnBrightInNormalModeKeepsTheForeground",
     {3, 10, 'Q'},
     false,
     3,
     2,
     false,
     LeftOut::BrightBackground,
     10,
     "Picked 'Q' with FG 3 and BG 2; left out BG 10, a bright background under the bright FG 3"},
    {"BrightOnBrightInInverseModeKeepsTheBackground",
     {3, 10, 'Q'},
     true,
     11,
     10,
     true,
     LeftOut::BrightForeground,
     3,
     "Picked 'Q' with FG 11 and BG 10; left out FG 3, a bright foreground on the bright BG 10"},
    {"IndicesBeyondThePalettesAsShown",
     {0, 17, ' '},
     false,
     1,
     8,
     false,
     LeftOut::BrightBackground,
     16,
     "Picked char 32 with FG 1 and BG 8; left out BG 16, a bright background under the bright FG 1"},
    {"AControlCharacter", {9, 1, 0x0D}, false, 9, 1, false, LeftOut::Nothing, 0, "Picked char 13 with FG 9 and BG 1"},
};

TEST(PickRule, TheCellBecomesTheBrushInTheModeItsColoursNeed)
{
    for (const PickCase& c : kPicks) {
        SCOPED_TRACE(c.name);
        Brush before;
        // Toggling on a difference reaches the wanted mode whichever mode a new Brush starts in.
        if (before.inverse() != c.inverseBefore) before.toggleInverse();
        const PickedBrush picked = pickedBrush(before, c.cell);
        EXPECT_EQ(picked.brush.foreground(), c.foreground);
        EXPECT_EQ(picked.brush.background(), c.background);
        EXPECT_EQ(picked.brush.character(), c.cell.ch);
        EXPECT_EQ(picked.brush.inverse(), c.inverseAfter);
        EXPECT_EQ(picked.leftOut, c.leftOut);
        EXPECT_EQ(picked.leftOutIndex, c.leftOutIndex);
        EXPECT_EQ(pickReport(picked), c.report);
    }
}

}  // namespace
}  // namespace opaltint
