// Text: a press puts a caret on a cell, and typed characters are written there with the brush
// colours, the caret moving on to the right. A run of typing is one undo step.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "tools/tool.h"

namespace opaltint {

class TextTool : public Tool {
    Q_OBJECT
public:
    using Tool::Tool;

    QString name() const override { return tr("Text"); }
    void press(CellPosition cell, Qt::MouseButton button) override;
    // Characters, the arrows, Home, End, Enter, Backspace; Escape hands back to Paint.
    bool key(const QKeyEvent& event) override;
    void deactivate() override;
    void paintOverlay(CellOverlay& overlay) const override;

    std::optional<CellPosition> caret() const { return caret_; }

private:
    // A move that is not typing: the run of typing ends, and Enter comes back to this column.
    void jumpTo(CellPosition cell);
    // Moves as typing does, within the run.
    void moveCaret(CellPosition cell);
    void write(Cell cell);
    void typeCharacter(unsigned char byte);

    std::optional<CellPosition> caret_;
    int lineStart_ = 1;  // the column where typing began
    bool typedIntoLastColumn_ = false;  // the caret stopped there
};

}  // namespace opaltint
