// Fill: a press fills the 4-connected region of cells that match the pressed one (in the whole cell,
// its background or its character) with the brush, through the channels that are on.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/tool.h"

namespace opaltint {

class FillTool : public Tool {
    Q_OBJECT
public:
    using Tool::Tool;

    QString name() const override { return tr("Fill"); }
    void press(CellPosition cell, Qt::MouseButton button) override;
};

}  // namespace opaltint
