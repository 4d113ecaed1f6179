// The undo steps of a picture: cells changed by a gesture, and a whole picture replaced.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUndoCommand>
#include <functional>
#include <memory>
#include <variant>

#include "model/cell_change.h"

namespace opaltint {

// What a step tells the document when it is undone or redone.
struct EditTarget {
    Grid* grid;
    std::function<void(std::span<const CellChange>)> cellsChanged;
    std::function<void()> pictureReplaced;
};

// A step that records exactly the cells it changed. One change is kept inline, without a vector's
// own allocation, since most steps are single clicks and a long history of them must stay small.
class CellsCommand : public QUndoCommand {
public:
    // The changes are already in the grid: the first redo, when the stack takes the step, does nothing.
    CellsCommand(const QString& name, EditTarget* target, CellChanges changes);

    void undo() override;
    void redo() override;

    // Takes in later changes, already in the grid, as mergeChanges folds them; a cell changed
    // back to its first value leaves the step.
    void fold(std::span<const CellChange> later);
    // Gives back the room kept for more changes once no more come.
    void settle();

    std::span<const CellChange> changes() const;

private:
    void setChanges(CellChanges changes);

    EditTarget* target_;
    std::variant<CellChange, CellChanges> changes_;
    bool applied_ = true;
};

// A step that swaps the whole picture: it holds the one grid that is not on show.
class ReplacePictureCommand : public QUndoCommand {
public:
    ReplacePictureCommand(const QString& name, EditTarget* target, const Grid& replacement);

    void undo() override { swap(); }
    void redo() override { swap(); }

private:
    void swap();

    EditTarget* target_;
    std::unique_ptr<Grid> other_;
};

}  // namespace opaltint
