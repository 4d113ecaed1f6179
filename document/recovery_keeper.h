// Keeps a recovery copy of the document while its picture has unsaved changes: written at a pause
// in the work, removed once the picture is saved or back at its saved state, and when the keeper
// ends, as at a normal end of the program.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include "document/document.h"
#include "document/recovery_files.h"
#include "document/recovery_schedule.h"

namespace opaltint {

class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    RecoveryKeeper(Document& document, const QString& folder, QObject* parent = nullptr);

    // Writes the copy at once, or removes it when there is nothing unsaved. Throws FileError.
    void writeNow();
    // Removes the copy of changes the user let go; the next change starts a new one.
    void discard();

    const OwnRecoveryCopy& copy() const { return copy_; }

signals:
    void written();
    void writeFailed(const QString& reason);

private:
    void noteChange();
    void writeWhenDue();
    bool hasUnsavedChanges() const;

    Document& document_;
    OwnRecoveryCopy copy_;
    RecoverySchedule schedule_;
    QTimer timer_;
};

}  // namespace opaltint
