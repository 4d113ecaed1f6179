// The recovery copy's timing.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/recovery_keeper.h"

#include <QDateTime>

#include "io/file_access.h"
#include "messages/io_messages.h"

namespace opaltint {

RecoveryKeeper::RecoveryKeeper(Document& document, const QString& folder, QObject* parent)
    : QObject(parent), document_(document), copy_(folder)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::writeWhenDue);
    connect(&document_, &Document::cellsChanged, this, &RecoveryKeeper::noteChange);
    connect(&document_, &Document::pictureReplaced, this, &RecoveryKeeper::noteChange);
    connect(&document_, &Document::modifiedChanged, this, [this](bool modified) {
        if (!modified && !document_.hasEditOutsideHistory()) discard();
    });
}

// Called for every click that changes a cell: it sets a flag, and the timer when none runs.
void RecoveryKeeper::noteChange()
{
    if (schedule_.changed()) timer_.start(RecoverySchedule::kPause);
}

void RecoveryKeeper::writeWhenDue()
{
    if (!schedule_.pending()) return;
    if (!schedule_.dueAtTick()) {
        timer_.start(RecoverySchedule::kPause);
        return;
    }
    try {
        writeNow();
    } catch (const FileError& failure) {
        // Not a box at every pause: the work goes on, and the next change tries again.
        emit writeFailed(fileErrorText(failure));
    }
}

bool RecoveryKeeper::hasUnsavedChanges() const
{
    // A stroke under way has changed cells before it becomes an undo step.
    return document_.isModified() || document_.hasEditOutsideHistory();
}

void RecoveryKeeper::writeNow()
{
    schedule_.settled();
    timer_.stop();
    if (!hasUnsavedChanges()) {
        copy_.remove();
        return;
    }
    RecoveryNote note;
    note.filePath = document_.localFilePath();
    note.writtenAtMs = QDateTime::currentMSecsSinceEpoch();
    note.file = document_.fileFingerprint();
    copy_.write(document_.grid(), note);
    emit written();
}

void RecoveryKeeper::discard()
{
    schedule_.settled();
    timer_.stop();
    copy_.remove();
}

}  // namespace opaltint
