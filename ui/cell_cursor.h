// The cell cursor: a cell of the picture that the arrow keys move while Paint or Select is in use.
// Enter paints its cell with Paint, as a click would, and Shift with the arrows selects the block
// from the cell where the selecting began, as Select's drag does.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRect>
#include <QRgb>
#include <optional>

#include "model/cell_change.h"

class QKeyEvent;
class QPainter;

namespace opaltint {

class ToolBox;

class CellCursor : public QObject {
    Q_OBJECT
public:
    static constexpr QRgb kFrameColor = 0xffffe000;  // a yellow that no colour of the palettes is

    explicit CellCursor(ToolBox& tools, QObject* parent = nullptr);

    // The cell while the cursor shows.
    std::optional<CellPosition> cell() const { return shown_ ? std::optional(cell_) : std::nullopt; }

    // Takes the arrow keys, with Shift too, and while the cursor shows Enter (with Paint) and Escape.
    // The first arrow shows the cursor on the cell under the pointer, or where it was last.
    bool key(const QKeyEvent& event, std::optional<CellPosition> pointerCell);
    void hide();

    // The cursor over a cell as shown, in device pixels: a thick frame unlike the pointer's outline
    // and the Text tool's caret.
    static void paint(QPainter& painter, QRect shownCell);

signals:
    // The cursor came, went or left this cell, which must be drawn again.
    void changedAt(CellPosition cell);
    // It went to this cell.
    void moved(CellPosition cell);
    void shownFirst();  // it showed after being hidden
    void hidden();

private:
    bool inUse() const;
    bool paintsNow() const;
    void moveTo(CellPosition cell);
    void selectToCursor();

    ToolBox& tools_;
    bool shown_ = false;
    CellPosition cell_{1, 1};
    std::optional<CellPosition> anchor_;  // where a Shift+arrow selection began
};

}  // namespace opaltint
