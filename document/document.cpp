// The open picture and its history.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/document.h"

#include <QFileInfo>

#include "document/local_path.h"
#include "io/drawing_file.h"
#include "io/file_access.h"

namespace opaltint {

Document::Document(QObject* parent) : QObject(parent)
{
    target_.grid = &grid_;
    target_.cellsChanged = [this](std::span<const CellChange> changes) { emit cellsChanged(changes); };
    target_.pictureReplaced = [this] { emit pictureReplaced(); };
    connect(&undoStack_, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
    // Once the open edit's step is no longer on top (undone or cleared through the stack itself),
    // the edit's next change starts a step of its own.
    connect(&undoStack_, &QUndoStack::indexChanged, this, [this](int index) {
        if (openStep_ && (index == 0 || undoStack_.command(index - 1) != openStep_)) openStep_ = nullptr;
    });
}

QString Document::displayName() const { return filePath_.isEmpty() ? tr("untitled") : QFileInfo(filePath_).fileName(); }

void Document::beginEdit(const QString& name, StepShows shows)
{
    endEdit();
    editing_ = true;
    editShows_ = shows;
    shareName(name);
    editChanges_.clear();
    editLeftAlone_.reset();
}

int Document::editCells(std::span<const CellPaint> paints, Channels channels)
{
    const std::size_t first = editChanges_.size();
    paintCells(grid_, paints, channels, editChanges_, editLeftAlone_);
    takeIntoEdit(first);
    return int(editLeftAlone_.count());
}

void Document::editCells(std::span<const CellPosition> cells, Cell cell)
{
    const std::size_t first = editChanges_.size();
    paintCells(grid_, cells, cell, editChanges_);
    takeIntoEdit(first);
}

// The changes from first on are in the grid: shown, then kept for the step at the end, or taken
// into the step on show.
void Document::takeIntoEdit(std::size_t first)
{
    if (editChanges_.size() == first) return;
    const std::span<const CellChange> fresh = std::span<const CellChange>(editChanges_).subspan(first);
    emit cellsChanged(fresh);
    if (editShows_ == StepShows::AtEnd) return;
    if (openStep_ == nullptr) {
        openStep_ = new CellsCommand(editName_, &target_, std::move(editChanges_));
        editChanges_.clear();
        undoStack_.push(openStep_);
        return;
    }
    openStep_->fold(fresh);
    editChanges_.clear();
    if (!openStep_->changes().empty()) return;
    // Changed back as it was: the step leaves the history, undoing nothing.
    openStep_->setObsolete(true);
    openStep_ = nullptr;
    undoStack_.undo();
}

void Document::endEdit()
{
    if (!editing_) return;
    editing_ = false;
    if (openStep_) openStep_->settle();
    openStep_ = nullptr;
    if (editChanges_.empty()) return;
    undoStack_.push(new CellsCommand(editName_, &target_, std::move(editChanges_)));
    editChanges_.clear();
}

void Document::undo()
{
    endEdit();
    undoStack_.undo();
}

void Document::redo()
{
    endEdit();
    undoStack_.redo();
}

void Document::paint(std::span<const CellPosition> cells, Cell cell, const QString& name)
{
    endEdit();
    CellChanges changes;
    paintCells(grid_, cells, cell, changes);
    commit(changes, name);
}

int Document::paint(std::span<const CellPaint> paints, Channels channels, const QString& name)
{
    endEdit();
    CellChanges changes;
    CellSet leftAlone;
    paintCells(grid_, paints, channels, changes, leftAlone);
    commit(changes, name);
    return int(leftAlone.count());
}

void Document::replacePicture(const Grid& picture, const QString& name)
{
    endEdit();
    if (picture == grid_) return;
    undoStack_.push(new ReplacePictureCommand(name, &target_, picture));
}

void Document::putDown(const Block& block, CellPosition topLeft, Blanks blanks, int backIndex, const QString& name)
{
    endEdit();
    commit(block.putDown(grid_, topLeft, blanks, backIndex), name);
}

// Changes already in the grid: shown, then kept as one step.
void Document::commit(const CellChanges& changes, const QString& name)
{
    if (changes.empty()) return;
    emit cellsChanged(changes);
    shareName(name);
    undoStack_.push(new CellsCommand(editName_, &target_, changes));
}

// The same name keeps sharing one text, so that a long history of clicks holds no copies of it.
void Document::shareName(const QString& name)
{
    if (name != editName_) editName_ = name;
}

void Document::clearDrawing() { replacePicture(Grid{}, tr("Clear Drawing")); }

void Document::open(const QString& path) { openLocal(localPath(path)); }

void Document::openLocal(const std::string& chosenPath)
{
    const std::string path = absoluteLocalPath(chosenPath);
    // Read and checked whole before anything changes.
    const std::string bytes = readFile(path, kDrawingFileReadLimit);
    const Grid loaded = readDrawing(bytes);
    replacePicture(loaded, tr("Load"));
    undoStack_.setClean();
    // Of the bytes read, so that a change made while they were read shows at the next save.
    fileFingerprint_ = fingerprintFile(path, bytes);
    setFilePath(path);
}

void Document::save()
{
    // A link put in the file's place since is not followed to whatever it points at.
    const bool sameLink = fileFingerprint_ && !fileFingerprint_->linkTarget.empty() &&
        linkTargetOf(localFilePath_) == fileFingerprint_->linkTarget;
    write(localFilePath_, sameLink ? ReplaceOptions::Links::Follow : ReplaceOptions::Links::Replace);
}

void Document::saveAs(const QString& path) { write(absoluteLocalPath(localPath(path)), ReplaceOptions::Links::Follow); }

void Document::write(const std::string& path, ReplaceOptions::Links links)
{
    endEdit();
    const std::string bytes = writeDrawing(grid_);
    replaceFile(path, bytes, {.links = links});
    undoStack_.setClean();
    fileFingerprint_ = fingerprintFile(path, bytes);
    setFilePath(path);
}

FileChange Document::changeOnDisk() const
{
    if (localFilePath_.empty() || !fileFingerprint_) return FileChange::None;
    return compareWithFile(localFilePath_, *fileFingerprint_);
}

bool Document::fileChangedOnDisk() const
{
    const FileChange change = changeOnDisk();
    return change == FileChange::Changed || change == FileChange::NowALink;
}

void Document::recover(const Grid& picture, const QString& path, const std::optional<FileFingerprint>& fileAsItWas)
{
    recoverLocal(picture, localPath(path), fileAsItWas);
}

void Document::recoverLocal(const Grid& picture, const std::string& path,
                            const std::optional<FileFingerprint>& fileAsItWas)
{
    replacePicture(picture, tr("Recover"));
    undoStack_.resetClean();  // no step of this history is saved
    fileFingerprint_ = fileAsItWas;
    setFilePath(absoluteLocalPath(path));
}

void Document::startNew()
{
    replacePicture(Grid{}, tr("New"));
    undoStack_.setClean();
    fileFingerprint_.reset();
    setFilePath({});
}

void Document::setFilePath(const std::string& path)
{
    if (path == localFilePath_) return;
    localFilePath_ = path;
    filePath_ = shownPath(path);
    emit filePathChanged(filePath_);
}

}  // namespace opaltint
