// The undo steps of a picture.
#include "document/edit_commands.h"

#include <algorithm>
#include <utility>

namespace opaltint {

CellsCommand::CellsCommand(const QString& name, EditTarget* target, const CellChanges& changes)
    : target_(target), count_(static_cast<std::uint32_t>(changes.size()))
{
    setText(name);
    if (count_ == 1) {
        single_ = changes.front();
    } else {
        many_ = new CellChange[count_];
        std::copy(changes.begin(), changes.end(), many_);
    }
}

CellsCommand::~CellsCommand()
{
    if (count_ != 1) delete[] many_;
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
