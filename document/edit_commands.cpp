// The undo steps of a picture.
#include "document/edit_commands.h"

#include <algorithm>
#include <utility>

namespace opaltint {

namespace {
// The one id of the steps that may join: QUndoStack offers a step to the one before it when ids match.
constexpr int kJoiningStepId = 1;
}  // namespace

CellsCommand::CellsCommand(const QString& name, EditTarget* target, const CellChanges& changes, std::uint32_t run)
    : target_(target), run_(run), many_(nullptr)
{
    setText(name);
    setChanges(changes);
}

CellsCommand::~CellsCommand()
{
    if (count_ != 1) delete[] many_;
}

void CellsCommand::setChanges(std::span<const CellChange> changes)
{
    if (count_ != 1) delete[] many_;
    count_ = static_cast<std::uint32_t>(changes.size());
    if (count_ == 1) {
        single_ = changes.front();
    } else {
        many_ = new CellChange[count_];
        std::copy(changes.begin(), changes.end(), many_);
    }
}

int CellsCommand::id() const { return run_ == 0 ? -1 : kJoiningStepId; }

// The stack offers a later step only while this one is applied and is not the saved state.
bool CellsCommand::mergeWith(const QUndoCommand* later)
{
    const auto* next = dynamic_cast<const CellsCommand*>(later);
    if (next == nullptr || next->run_ != run_) return false;
    CellChanges merged(changes().begin(), changes().end());
    mergeChanges(merged, next->changes());
    setChanges(merged);
    // Typed and then rubbed out again: the step changes nothing and leaves the history.
    setObsolete(merged.empty());
    return true;
}

std::span<const CellChange> CellsCommand::changes() const
{
    return count_ == 1 ? std::span<const CellChange>(&single_, 1) : std::span<const CellChange>(many_, count_);
}

void CellsCommand::undo()
{
    undoChanges(*target_->grid, changes());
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
    std::swap(*target_->grid, *other_);
    target_->pictureReplaced();
}

}  // namespace opaltint
