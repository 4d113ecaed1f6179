// The open picture: its grid, the file it belongs to, its undo history and whether it is saved.
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <memory>
#include <optional>
#include <span>

#include "document/edit_commands.h"
#include "io/file_fingerprint.h"
#include "model/block.h"
#include "model/cell_change.h"
#include "model/grid.h"

namespace opaltint {

class Document : public QObject {
    Q_OBJECT
public:
    explicit Document(QObject* parent = nullptr);

    const Grid& grid() const { return grid_; }
    QUndoStack* undoStack() { return &undoStack_; }

    // The file the picture was opened from or last saved to; empty while it has none.
    const QString& filePath() const { return filePath_; }
    // The file's name, or "untitled".
    QString displayName() const;
    // Whether the picture differs from its saved state; undo back to that state clears it.
    bool isModified() const { return !undoStack_.isClean(); }

    // A gesture that changes cells as it goes (a stroke, a run of typing) and becomes one undo
    // step when it ends; a gesture that changed nothing leaves no step.
    void beginEdit(const QString& name);
    void editCells(std::span<const CellPosition> cells, Cell cell);
    void endEdit();
    bool isEditing() const { return editing_; }

    // One undo step each, none when nothing changes. Steps of the same nonzero run join into one, as
    // a run of typing does, unless the picture was saved between them.
    void paint(std::span<const CellPosition> cells, Cell cell, const QString& name, std::uint32_t run = 0);
    void replacePicture(const Grid& picture, const QString& name);
    // A block with its top-left cell at topLeft, as Block::putDown writes it.
    void putDown(const Block& block, CellPosition topLeft, Blanks blanks, int backIndex, const QString& name);
    void clearDrawing();

    // Files. A failure throws (FileError, DrawingReadError) and changes nothing.
    void open(const QString& path);  // one undo step, "Load"; the picture counts as saved
    void save();  // to filePath(), which must be set
    void saveAs(const QString& path);

    // The file as the picture was opened from it or last saved to it; none before either.
    const std::optional<FileFingerprint>& fileFingerprint() const { return fileFingerprint_; }
    // Whether another program has changed the file since then. A file that has been removed
    // meanwhile has not changed: a save simply writes it again.
    bool fileChangedOnDisk() const;

    // Takes back a picture from a recovery copy, as one undo step, "Recover": unsaved, and
    // belonging to path (empty for untitled) as the file was when the copy's editor had it.
    void recover(const Grid& picture, const QString& path, const std::optional<FileFingerprint>& fileAsItWas);

signals:
    void cellsChanged(std::span<const CellChange> changes);
    void pictureReplaced();
    void modifiedChanged(bool modified);
    void filePathChanged(const QString& path);

private:
    void commit(const CellChanges& changes, const QString& name, std::uint32_t run = 0);
    void shareName(const QString& name);
    void setFilePath(const QString& path);

    Grid grid_;
    QString filePath_;
    std::optional<FileFingerprint> fileFingerprint_;
    QUndoStack undoStack_;
    EditTarget target_;
    bool editing_ = false;
    QString editName_;
    CellChanges editChanges_;
};

}  // namespace opaltint
