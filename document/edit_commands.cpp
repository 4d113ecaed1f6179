// The undo steps of a picture.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/edit_commands.h"

#include <utility>

namespace opaltint {

// Both kinds of step work on the grid that the target points to and then report through its
// callbacks, so the target must outlive the history.
CellsCommand::CellsCommand(const QString& name, EditTarget* target, CellChanges changes) : target_(target)
{
    setText(name);
    setChanges(std::move(changes));
}

// An empty list stays a vector, so changes() can come back empty after a fold, which tells the
// document to drop the step.
void CellsCommand::setChanges(CellChanges changes)
{
    if (changes.size() == 1)
        changes_ = changes.front();
    else
        changes_ = std::move(changes);
}

void CellsCommand::fold(std::span<const CellChange> later)
{
    CellChanges folded(changes().begin(), changes().end());
    mergeChanges(folded, later);
    setChanges(std::move(folded));
}

void CellsCommand::settle()
{
    if (auto* many = std::get_if<CellChanges>(&changes_)) many->shrink_to_fit();
}

std::span<const CellChange> CellsCommand::changes() const
{
    // The span points into this step's own storage, so it holds only until setChanges() next runs.
    if (const auto* one = std::get_if<CellChange>(&changes_)) return {one, 1};
    return std::get<CellChanges>(changes_);
}

void CellsCommand::undo()
{
    undoChanges(*target_->grid, changes());
    // From here on the grid lacks the changes, so the next redo() must write them.
    applied_ = false;
    target_->cellsChanged(changes());
}

void CellsCommand::redo()
{
    if (applied_) return;
    redoChanges(*target_->grid, changes());
    applied_ = true;
    target_->cellsChanged(changes());
}

ReplacePictureCommand::ReplacePictureCommand(const QString& name, EditTarget* target, const Grid& replacement)
    : target_(target), other_(std::make_unique<Grid>(replacement))
{
    setText(name);
}

void ReplacePictureCommand::swap()
{
    // Contents trade places while the grid's address stays, so the same call serves both
    // directions: the push shows the replacement, undo brings the old picture back.
    std::swap(*target_->grid, *other_);
    target_->pictureReplaced();
}

}  // namespace opaltint
