// The recovery folder: this editor's own copy of an unsaved picture, and the copies that editors
// no longer running left behind. A copy is three files with one name: NAME.drw, the picture as a
// drawing file; NAME.note, which file it belongs to and when it was written (io/recovery_note.h);
// and NAME.lock, a lock file that the kernel holds for the editor keeping the copy (io/file_lock.h),
// so that editors running at the same time never take each other's, and a copy is free once its
// editor has ended however it ended. The folder is 0700 and its files 0600: unsaved work and the
// names of private files are for their owner alone.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "io/file_lock.h"
#include "io/recovery_note.h"
#include "model/grid.h"

namespace opaltint {

inline constexpr char kRecoveryPictureSuffix[] = ".drw";
inline constexpr char kRecoveryNoteSuffix[] = ".note";
inline constexpr char kRecoveryLockSuffix[] = ".lock";

// This editor's copy, named "picture-PID-MS" after the process and the time of its first write.
class OwnRecoveryCopy {
public:
    explicit OwnRecoveryCopy(const QString& folder);  // writes nothing yet
    OwnRecoveryCopy(const OwnRecoveryCopy&) = delete;
    OwnRecoveryCopy& operator=(const OwnRecoveryCopy&) = delete;
    ~OwnRecoveryCopy();  // removes the copy

    // Replaces the copy, each file through the same atomic replace as a save; the first write makes
    // the folder and takes the lock. The note goes first, so that a picture always has one. Throws
    // FileError, and then what was there before stays.
    void write(const Grid& picture, const RecoveryNote& note);
    // Removes the picture and its note; the lock stays until the end.
    void remove();

    QString picturePath() const;

private:
    QString path(const char* suffix) const;
    void takeName();

    QString folder_;
    QString name_;
    FileLock lock_;
    bool written_ = false;
};

// A copy whose editor is no longer running, locked by this editor from the moment it is found.
class LeftRecoveryCopy {
public:
    QString picturePath() const;
    // The picture, or none with the reason when it cannot be read.
    const std::optional<Grid>& picture() const { return picture_; }
    const QString& failure() const { return failure_; }
    // The file it belongs to, empty for an untitled picture or a note that cannot be read; as the
    // system spells it, and as people read it.
    const std::string& localFilePath() const { return note_.filePath; }
    QString filePath() const;
    const std::optional<FileFingerprint>& fileFingerprint() const { return note_.file; }
    // When it was written: from the note, else the picture file's own time.
    QDateTime writtenAt() const;

    // Removes its files. Otherwise they stay, and the next start offers them again.
    void discard();

private:
    friend std::vector<LeftRecoveryCopy> findLeftRecoveryCopies(const QString& folder);
    QString path(const char* suffix) const;

    QString folder_;
    QString name_;
    std::unique_ptr<FileLock> lock_;
    std::optional<Grid> picture_;
    QString failure_;
    RecoveryNote note_;
};

// The copies in folder whose editors are no longer running, the oldest first. What such an editor
// left without a picture (a note or a lock alone) holds no work and is removed.
std::vector<LeftRecoveryCopy> findLeftRecoveryCopies(const QString& folder);

}  // namespace opaltint
