// Select: a drag marks a rectangle of cells, and a pasted block floats over the picture, moved by
// dragging it or with the arrow keys, until Enter or a click outside it puts it down.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <optional>

#include "model/block.h"
#include "model/geometry.h"
#include "tools/tool.h"

namespace opaltint {

class SelectTool : public Tool {
    Q_OBJECT
public:
    explicit SelectTool(ToolContext& context);

    QString name() const override { return tr("Select"); }
    void press(CellPosition cell, Qt::MouseButton button) override;
    void move(CellPosition cell) override;
    void release(CellPosition cell) override;
    // Arrows move a floating block, Enter puts it down and Escape drops it; with none, Escape
    // clears the selection. Other keys, and these when there is nothing to act on, are left.
    bool key(const QKeyEvent& event) override;
    // A floating block is put down and the selection cleared.
    void deactivate() override;
    // The floating block's cells, and a dashed outline round the selection or the block.
    void paintOverlay(CellOverlay& overlay) const override;

    // The marked cells, all inside the grid; nothing while none are marked.
    const std::optional<CellRect>& selection() const { return selection_; }
    void select(CellRect rect);  // cut to the grid; a rectangle wholly outside it clears the selection
    void clearSelection();
    // Says in the status bar which cells are marked, as a drag does when it ends.
    void reportSelection();

    // A block over the picture and not yet part of it.
    bool isFloating() const { return floating_.has_value(); }
    const Block* floatingBlock() const { return floating_ ? &floating_->block : nullptr; }
    std::optional<CellPosition> floatingTopLeft() const;
    // Floats the block at the selection's top-left cell, or at the picture's when none is marked,
    // putting down a block that floats already. stepName names the undo step that puts it down.
    void startFloating(Block block, const QString& stepName);
    // Moves the floating block's top-left cell there, kept where at least one cell overlaps the grid.
    void moveFloatingTo(CellPosition topLeft);
    // One undo step (none when it changes no cell); what it covers inside the grid becomes the selection.
    void putDown();
    void dropFloating();

    // Turns the floating block over; with none, the selected cells, as one undo step.
    void flipHorizontal();
    void flipVertical();

    // How the floating block's blanks on the back index are put down.
    Blanks blanks() const { return blanks_; }
    void setBlanks(Blanks blanks);

    // The block's cells as the picture shows them, at the canvas's cell size and device pixel
    // ratio: the tool draws them over the picture but has no renderer of its own.
    using CellsImageFunction = std::function<QImage(const Block&)>;
    void setCellsImageFunction(CellsImageFunction cellsImage) { cellsImage_ = std::move(cellsImage); }

signals:
    // The selection or the floating block came, went, moved or changed.
    void selectionChanged();

private:
    struct Floating {
        Block block;
        CellPosition topLeft;
        QString stepName;
        CellRect placed() const { return block.placedAt(topLeft); }
    };
    enum class Drag { None, Marking, Moving };

    // The cells the overlay covers: the floating block's, or the selection's.
    std::optional<CellRect> shownRect() const;
    // Reports what changed since the overlay covered before.
    void changedFrom(std::optional<CellRect> before);
    void flip(void (Block::*turn)(), const QString& stepName);
    const QImage& floatingImage(QSize cellSize) const;
    const QImage& dashedLine(int length) const;

    std::optional<CellRect> selection_;
    std::optional<Floating> floating_;
    Blanks blanks_ = Blanks::Cover;
    Drag drag_ = Drag::None;
    CellPosition anchor_;  // where a marking drag started
    CellPosition grab_;  // where in the floating block a moving drag holds it, from (0, 0)
    CellsImageFunction cellsImage_;
    // The floating block as drawn, made again when the block, its blanks, the back index or the
    // cell size change.
    mutable QImage image_;
    mutable bool imageStale_ = true;
    mutable int imageBackIndex_ = 0;
    mutable QSize imageCellSize_;
    mutable QImage dashedRow_;
    mutable QImage dashedColumn_;
};

}  // namespace opaltint
