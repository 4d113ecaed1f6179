// Pick: a press makes the pressed cell's character and colours the brush, switching the mode where
// the colours need the other one.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/brush.h"
#include "tools/tool.h"

namespace opaltint {

// What picking a cell makes of a brush. A background 9..16 needs inverse mode and a foreground 1..8
// normal mode; the mode switches as the Inverse button would. A bright foreground on a bright
// background, which only a loaded file can hold, fits neither: the mode stays, and the colour it
// does not offer is taken from its normal row, with the same colour letter.
struct PickedBrush {
    enum class LeftOut { Nothing, BrightForeground, BrightBackground };

    Brush brush;
    LeftOut leftOut = LeftOut::Nothing;
    int leftOutIndex = 0;  // the cell's index that the brush did not take
};
PickedBrush pickedBrush(const Brush& brush, Cell cell);

// The status bar's report of a pick, with what was left out.
QString pickReport(const PickedBrush& picked);

class PickTool : public Tool {
    Q_OBJECT
public:
    using Tool::Tool;

    QString name() const override { return tr("Pick"); }
    void press(CellPosition cell, Qt::MouseButton button) override;
};

}  // namespace opaltint
