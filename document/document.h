// The open picture: its grid, the file it belongs to, its undo history and whether it is saved.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "document/edit_commands.h"
#include "io/file_access.h"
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

    // The file the picture was opened from or last saved to, from the root; empty while it has none.
    const QString& filePath() const { return filePath_; }
    // The same as the system spells it, byte for byte: what the file functions are given.
    const std::string& localFilePath() const { return localFilePath_; }
    // The file's name, or "untitled".
    QString displayName() const;
    // Whether the picture differs from its saved state; undo back to that state clears it.
    bool isModified() const { return !undoStack_.isClean(); }

    // A gesture that changes cells as it goes (a stroke, a run of typing) and is one undo step. A
    // stroke's step comes when it ends; a run of typing's is there from its first change on and takes
    // in every later one, so that the unsaved mark and Undo follow each key. A gesture that changed
    // nothing, or changed its cells back, leaves no step. Any other step, undo, redo, a save and an
    // open end the edit first.
    enum class StepShows { AtEnd, AtOnce };
    void beginEdit(const QString& name, StepShows shows = StepShows::AtEnd);
    void editCells(std::span<const CellPosition> cells, Cell cell);
    // Paints through the channels (see paintCells); returns how many cells the gesture has left as
    // they were so far, each counted once, so as not to pair a bright foreground with a bright background.
    int editCells(std::span<const CellPaint> paints, Channels channels);
    void endEdit();
    bool isEditing() const { return editing_; }
    // A gesture under way whose changes are not in the history yet.
    bool hasEditOutsideHistory() const { return editing_ && editShows_ == StepShows::AtEnd; }

    // Takes back the last step, or does the next one again.
    void undo();
    void redo();

    // One undo step each, none when nothing changes.
    void paint(std::span<const CellPosition> cells, Cell cell, const QString& name);
    // Through the channels; returns how many cells were left as they were, as editCells does.
    int paint(std::span<const CellPaint> paints, Channels channels, const QString& name);
    void replacePicture(const Grid& picture, const QString& name);
    // A block with its top-left cell at topLeft, as Block::putDown writes it.
    void putDown(const Block& block, CellPosition topLeft, Blanks blanks, int backIndex, const QString& name);
    void clearDrawing();
    // An empty untitled picture, as at start: one undo step, "New", and nothing unsaved.
    void startNew();

    // Files. A failure throws (FileError, DrawingReadError) and changes nothing. A relative path
    // is taken from the working folder of the moment, and kept from the root.
    void open(const QString& path);  // one undo step, "Load"; the picture counts as saved
    void openLocal(const std::string& localPath);  // a path in the system's bytes, which need not be UTF-8
    // To filePath(), which must be set. A symbolic link there is followed only when it is the one
    // the picture was opened or saved through; any other link is replaced by the file itself.
    void save();
    void saveAs(const QString& path);  // follows a link at path

    // The file as the picture was opened from it or last saved to it; none before either.
    const std::optional<FileFingerprint>& fileFingerprint() const { return fileFingerprint_; }
    // What another program has done to the file since then: changed it, or put a link in its place
    // (FileChange::NowALink). A file that has been removed meanwhile has not changed: a save simply
    // writes it again.
    FileChange changeOnDisk() const;
    bool fileChangedOnDisk() const;

    // Takes back a picture from a recovery copy, as one undo step, "Recover": unsaved, and
    // belonging to path (empty for untitled) as the file was when the copy's editor had it.
    void recover(const Grid& picture, const QString& path, const std::optional<FileFingerprint>& fileAsItWas);
    void recoverLocal(const Grid& picture, const std::string& localPath,
                      const std::optional<FileFingerprint>& fileAsItWas);

signals:
    void cellsChanged(std::span<const CellChange> changes);
    void pictureReplaced();
    void modifiedChanged(bool modified);
    void filePathChanged(const QString& path);

private:
    void commit(const CellChanges& changes, const QString& name);
    void takeIntoEdit(std::size_t first);
    void shareName(const QString& name);
    void write(const std::string& localPath, ReplaceOptions::Links links);
    void setFilePath(const std::string& localPath);

    Grid grid_;
    std::string localFilePath_;
    QString filePath_;
    std::optional<FileFingerprint> fileFingerprint_;
    QUndoStack undoStack_;
    EditTarget target_;
    bool editing_ = false;
    QString editName_;
    StepShows editShows_ = StepShows::AtEnd;
    CellChanges editChanges_;  // of a step that comes at the end
    CellSet editLeftAlone_;
    CellsCommand* openStep_ = nullptr;  // the open edit's step, on top of the history
};

}  // namespace opaltint
