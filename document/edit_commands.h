// The undo steps of a picture: cells changed by a gesture, and a whole picture replaced.
#pragma once

#include <QUndoCommand>
#include <functional>
#include <memory>

#include "model/cell_change.h"

namespace opaltint {

// What a step tells the document when it is undone or redone.
struct EditTarget {
    Grid* grid;
    std::function<void(std::span<const CellChange>)> cellsChanged;
    std::function<void()> pictureReplaced;
};

// A step that records exactly the cells it changed. One change is kept inline, since most steps
// are single clicks and a long history of them must stay small.
class CellsCommand : public QUndoCommand {
public:
    // The changes are already in the grid: the first redo, when the stack takes the step, does nothing.
    // Steps of the same nonzero run join the step before them, as the characters of a run of typing do.
    CellsCommand(const QString& name, EditTarget* target, const CellChanges& changes, std::uint32_t run = 0);
    ~CellsCommand() override;
    CellsCommand(const CellsCommand&) = delete;
    CellsCommand& operator=(const CellsCommand&) = delete;

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* later) override;

    std::span<const CellChange> changes() const;

private:
    void setChanges(std::span<const CellChange> changes);

    EditTarget* target_;
    std::uint32_t count_ = 0;
    std::uint32_t run_ = 0;
    bool applied_ = true;
    union {
        CellChange single_;  // when count_ is 1
        CellChange* many_;  // owned, otherwise
    };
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
