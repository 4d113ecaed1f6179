// The files of recovery copies, and the locks that tell whose they are.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/recovery_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

#include "document/local_path.h"
#include "io/drawing_file.h"
#include "io/file_access.h"
#include "messages/io_messages.h"

namespace opaltint {
namespace {

constexpr QFileDevice::Permissions kOwnerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
// Whatever the umask, and whatever mode an older editor gave an existing file.
constexpr ReplaceOptions kOwnerOnlyFile{.links = ReplaceOptions::Links::Replace, .mode = 0600};

// The recovery copies' texts, under their own name in the translations.
struct RecoveryFiles {
    Q_DECLARE_TR_FUNCTIONS(RecoveryFiles)
};

QString describe(const DrawingReadError& failure)
{
    return RecoveryFiles::tr("%1 (line %2, column %3: %4)")
        .arg(drawingReadErrorText(failure))
        .arg(failure.line)
        .arg(failure.column)
        .arg(drawingReadReasonText(failure));
}

}  // namespace

OwnRecoveryCopy::OwnRecoveryCopy(const QString& folder) : folder_(folder) {}

OwnRecoveryCopy::~OwnRecoveryCopy()
{
    remove();
    lock_.removeFileAndUnlock();
}

QString OwnRecoveryCopy::path(const char* suffix) const { return QDir(folder_).filePath(name_ + suffix); }

QString OwnRecoveryCopy::picturePath() const { return path(kRecoveryPictureSuffix); }

void OwnRecoveryCopy::write(const Grid& picture, const RecoveryNote& note)
{
    if (!lock_.held()) takeName();
    written_ = true;  // whatever part of it gets written, remove() takes away
    replaceFile(localPath(path(kRecoveryNoteSuffix)), writeRecoveryNote(note), kOwnerOnlyFile);
    replaceFile(localPath(picturePath()), writeDrawing(picture), kOwnerOnlyFile);
}

// The lock is taken once and kept until the end, so that no other editor can take the name
// while this one has no copy between two writes.
void OwnRecoveryCopy::takeName()
{
    if (!QDir().mkpath(folder_) || !QFile::setPermissions(folder_, kOwnerOnlyFolder))
        throw FileError(RecoveryFiles::tr("cannot make the folder %1").arg(folder_).toStdString(), true);
    const QString base = QStringLiteral("picture-%1-%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QDateTime::currentMSecsSinceEpoch());
    // Two editors of one process may start within the same millisecond.
    constexpr int kNamesTried = 100;
    for (int n = 1; n <= kNamesTried; ++n) {
        name_ = n == 1 ? base : QStringLiteral("%1-%2").arg(base).arg(n);
        if (lock_.tryLock(localPath(path(kRecoveryLockSuffix)))) return;
    }
    throw FileError(RecoveryFiles::tr("cannot lock a recovery copy in %1").arg(folder_).toStdString(), true);
}

void OwnRecoveryCopy::remove()
{
    if (!written_) return;
    // The picture first: a note left alone holds no work and is cleared up by the next start.
    QFile::remove(picturePath());
    QFile::remove(path(kRecoveryNoteSuffix));
    written_ = false;
}

QString LeftRecoveryCopy::path(const char* suffix) const { return QDir(folder_).filePath(name_ + suffix); }

QString LeftRecoveryCopy::picturePath() const { return path(kRecoveryPictureSuffix); }

QString LeftRecoveryCopy::filePath() const { return QFile::decodeName(QByteArray::fromStdString(note_.filePath)); }

QDateTime LeftRecoveryCopy::writtenAt() const { return QDateTime::fromMSecsSinceEpoch(note_.writtenAtMs); }

void LeftRecoveryCopy::discard()
{
    QFile::remove(picturePath());
    QFile::remove(path(kRecoveryNoteSuffix));
    lock_->removeFileAndUnlock();
}

std::vector<LeftRecoveryCopy> findLeftRecoveryCopies(const QString& folder)
{
    QSet<QString> names;
    const QDir dir(folder);
    for (const char* suffix : {kRecoveryPictureSuffix, kRecoveryNoteSuffix, kRecoveryLockSuffix}) {
        const QString ending = QString::fromLatin1(suffix);
        for (const QString& file : dir.entryList({QLatin1Char('*') + ending}, QDir::Files | QDir::Hidden))
            names.insert(file.chopped(ending.size()));
    }

    std::vector<LeftRecoveryCopy> found;
    for (const QString& name : names) {
        LeftRecoveryCopy copy;
        copy.folder_ = folder;
        copy.name_ = name;
        copy.lock_ = std::make_unique<FileLock>();
        try {
            if (!copy.lock_->tryLock(localPath(copy.path(kRecoveryLockSuffix)))) continue;  // its editor runs
        } catch (const FileError&) {
            continue;  // a folder this editor may not write: nothing there is its to take
        }
        if (!QFileInfo::exists(copy.picturePath())) {
            copy.discard();
            continue;
        }
        try {
            copy.note_ = readRecoveryNote(readFile(localPath(copy.path(kRecoveryNoteSuffix)), kRecoveryNoteReadLimit));
        } catch (const std::exception&) {
            // The picture is what matters: it comes back untitled, from the time of its own file.
            copy.note_ = RecoveryNote{};
            copy.note_.writtenAtMs = QFileInfo(copy.picturePath()).lastModified().toMSecsSinceEpoch();
        }
        try {
            copy.picture_ = loadDrawingFile(localPath(copy.picturePath()));
        } catch (const DrawingReadError& failure) {
            copy.failure_ = describe(failure);
        } catch (const FileError& failure) {
            copy.failure_ = fileErrorText(failure);
        }
        found.push_back(std::move(copy));
    }
    std::sort(found.begin(), found.end(), [](const LeftRecoveryCopy& a, const LeftRecoveryCopy& b) {
        return a.note_.writtenAtMs != b.note_.writtenAtMs ? a.note_.writtenAtMs < b.note_.writtenAtMs
                                                          : a.name_ < b.name_;
    });
    return found;
}

}  // namespace opaltint
