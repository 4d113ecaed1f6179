// Paint: a press paints the cell under the pointer with the brush, and a drag paints every cell the
// pointer crosses, through the channels that are on; one stroke, press to release, is one undo step.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/tool.h"

namespace opaltint {

class PaintTool : public Tool {
    Q_OBJECT
public:
    using Tool::Tool;

    QString name() const override { return tr("Paint"); }
    void press(CellPosition cell, Qt::MouseButton button) override;
    void move(CellPosition cell) override;
    void release(CellPosition cell) override;
    void deactivate() override;

private:
    void paint(std::span<const CellPosition> cells);
    void endStroke();

    bool stroking_ = false;
    CellPosition last_;
    int reportedLeftAlone_ = 0;  // cells of this step left as they were, already in the status bar
};

// The status line's report of a painted cell: "Drew pixel at 3, 7 with FG 8 and BG 1".
QString paintedCellReport(CellPosition cell, int foreground, int background);

}  // namespace opaltint
