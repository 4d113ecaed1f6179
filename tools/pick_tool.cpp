// The Pick tool and its rule.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pick_tool.h"

#include "document/document.h"
#include "document/shared_brush.h"
#include "tools/character_name.h"

namespace opaltint {

// Turns a pressed cell into the shared brush and reports the result. A press works out the new
// brush on a copy, stores it in one change and builds the message from that same copy, so the two
// agree. The mode is settled before the colours, and a colour the mode cannot offer moves by one
// row.
PickedBrush pickedBrush(const Brush& brush, Cell cell)
{
    // A loaded file may hold indices outside 1..16; the cell shows the nearest colour, so that is taken.
    int foreground = clampIndex(cell.fg);
    int background = clampIndex(cell.bg);
    PickedBrush picked{brush};
    const bool needsNormal = inBrightForegroundRow(foreground);
    const bool needsInverse = inBrightBackgroundRow(background);
    if (needsNormal && needsInverse) {
        // With FG 3 on BG 12, an inverse brush takes FG 11 and BG 12, and a normal one FG 3 and BG
        // 4.
        if (brush.inverse()) {
            picked.leftOut = PickedBrush::LeftOut::BrightForeground;
            picked.leftOutIndex = foreground;
            foreground += kRowLength;
        } else {
            picked.leftOut = PickedBrush::LeftOut::BrightBackground;
            picked.leftOutIndex = background;
            background -= kRowLength;
        }
    } else if ((needsNormal && brush.inverse()) || (needsInverse && !brush.inverse())) {
        // At most one need holds here. Toggling comes before the picks, so the cell's own colours
        // are what the brush ends with.
        picked.brush.toggleInverse();
    }
    picked.brush.pickForeground(foreground);
    picked.brush.pickBackground(background);
    picked.brush.setCharacter(cell.ch);
    return picked;
}

// FG and BG are the colours taken; only leftOutIndex still holds the cell's clamped index.
QString pickReport(const PickedBrush& picked)
{
    const Brush& brush = picked.brush;
    QString report = PickTool::tr("Picked %1 with FG %2 and BG %3")
                         .arg(characterName(brush.character()))
                         .arg(brush.foreground())
                         .arg(brush.background());
    switch (picked.leftOut) {
    case PickedBrush::LeftOut::Nothing:
        break;
    case PickedBrush::LeftOut::BrightForeground:
        report += PickTool::tr("; left out FG %1, a bright foreground on the bright BG %2")
                      .arg(picked.leftOutIndex)
                      .arg(brush.background());
        break;
    case PickedBrush::LeftOut::BrightBackground:
        report += PickTool::tr("; left out BG %1, a bright background under the bright FG %2")
                      .arg(picked.leftOutIndex)
                      .arg(brush.foreground());
        break;
    }
    return report;
}

void PickTool::press(CellPosition cell, Qt::MouseButton)
{
    // A press beyond the grid leaves brush and message alone.
    if (!Grid::contains(cell.column, cell.row)) return;
    const PickedBrush picked = pickedBrush(context_.brush.get(), context_.document.grid().at(cell.column, cell.row));
    context_.brush.change([&](Brush& brush) { brush = picked.brush; });
    context_.showMessage(pickReport(picked));
}

}  // namespace opaltint
