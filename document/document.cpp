// The open picture and its history.
#include "document/document.h"

#include <QFile>
#include <QFileInfo>

#include "io/drawing_file.h"
#include "io/file_access.h"

namespace opaltint {
namespace {

std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

Document::Document(QObject* parent) : QObject(parent)
{
    target_.grid = &grid_;
    target_.cellsChanged = [this](std::span<const CellChange> changes) { emit cellsChanged(changes); };
    target_.pictureReplaced = [this] { emit pictureReplaced(); };
    connect(&undoStack_, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
}

QString Document::displayName() const
{
    return filePath_.isEmpty() ? QStringLiteral("untitled") : QFileInfo(filePath_).fileName();
}

void Document::beginEdit(const QString& name)
{
    if (editing_) endEdit();
    editing_ = true;
    // The same name keeps sharing one text, so that a long history of clicks holds no copies of it.
    if (name != editName_) editName_ = name;
    editRun_ = 0;
    editChanges_.clear();
}

void Document::editCells(std::span<const CellPosition> cells, Cell cell)
{
    const std::size_t first = editChanges_.size();
    paintCells(grid_, cells, cell, editChanges_);
    if (editChanges_.size() > first) emit cellsChanged(std::span<const CellChange>(editChanges_).subspan(first));
}

void Document::endEdit()
{
    if (!editing_) return;
    editing_ = false;
    if (editChanges_.empty()) return;
    undoStack_.push(new CellsCommand(editName_, &target_, editChanges_, editRun_));
    editChanges_.clear();
}

void Document::paint(std::span<const CellPosition> cells, Cell cell, const QString& name, std::uint32_t run)
{
    beginEdit(name);
    editRun_ = run;
    editCells(cells, cell);
    endEdit();
}

void Document::replacePicture(const Grid& picture, const QString& name)
{
    if (editing_) endEdit();
    if (picture == grid_) return;
    undoStack_.push(new ReplacePictureCommand(name, &target_, picture));
}

void Document::putDown(const Block& block, CellPosition topLeft, Blanks blanks, int backIndex, const QString& name)
{
    if (editing_) endEdit();
    const CellChanges changes = block.putDown(grid_, topLeft, blanks, backIndex);
    if (changes.empty()) return;
    emit cellsChanged(changes);
    undoStack_.push(new CellsCommand(name, &target_, changes));
}

void Document::clearDrawing() { replacePicture(Grid{}, QStringLiteral("Clear Drawing")); }

void Document::open(const QString& path)
{
    // Read and checked whole before anything changes.
    const std::string bytes = readFile(localPath(path), kDrawingFileReadLimit);
    const Grid loaded = readDrawing(bytes);
    replacePicture(loaded, QStringLiteral("Load"));
    undoStack_.setClean();
    // Of the bytes read, so that a change made while they were read shows at the next save.
    fileFingerprint_ = fingerprintFile(localPath(path), bytes);
    setFilePath(path);
}

void Document::save() { saveAs(filePath_); }

void Document::saveAs(const QString& path)
{
    if (editing_) endEdit();
    const std::string bytes = writeDrawing(grid_);
    replaceFile(localPath(path), bytes);
    undoStack_.setClean();
    fileFingerprint_ = fingerprintFile(localPath(path), bytes);
    setFilePath(path);
}

bool Document::fileChangedOnDisk() const
{
    if (filePath_.isEmpty() || !fileFingerprint_) return false;
    return compareWithFile(localPath(filePath_), *fileFingerprint_) == FileChange::Changed;
}

void Document::recover(const Grid& picture, const QString& path, const std::optional<FileFingerprint>& fileAsItWas)
{
    replacePicture(picture, QStringLiteral("Recover"));
    undoStack_.resetClean();  // no step of this history is saved
    fileFingerprint_ = fileAsItWas;
    setFilePath(path);
}

void Document::setFilePath(const QString& path)
{
    if (path == filePath_) return;
    filePath_ = path;
    emit filePathChanged(path);
}

}  // namespace opaltint
