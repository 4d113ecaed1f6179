// The recovery offer at start.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/recovery_prompt.h"

#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

#include "document/document.h"
#include "document/recovery_files.h"
#include "document/recovery_keeper.h"
#include "io/file_access.h"
#include "messages/io_messages.h"
#include "ui/application.h"
#include "ui/draw_window.h"
#include "ui/file_commands.h"

namespace opaltint {

RecoveryPrompt::RecoveryPrompt(Document& document, RecoveryKeeper& keeper, FileCommands& files, DrawWindow& draw,
                               const QString& folder)
    : QObject(&draw), document_(document), keeper_(keeper), files_(files), draw_(draw), folder_(folder)
{}

QString RecoveryPrompt::copyNotWritten(const QString& reason)
{
    return tr("The recovery copy could not be written: %1").arg(reason);
}

void RecoveryPrompt::offerRecovery()
{
    std::vector<LeftRecoveryCopy> copies = findLeftRecoveryCopies(folder_);
    for (LeftRecoveryCopy& copy : copies) offerLeftCopy(copy);
}

// Recover is the default: Enter takes the work back. A copy that cannot be read is named, and
// stays unless the user discards it.
void RecoveryPrompt::offerLeftCopy(LeftRecoveryCopy& copy)
{
    const QString name = copy.filePath().isEmpty() ? tr("untitled") : QFileInfo(copy.filePath()).fileName();
    const QString when = QLocale().toString(copy.writtenAt().toLocalTime(),
                                            tr("d MMM yyyy HH:mm", "the date and time of a recovery copy"));
    QMessageBox box(QMessageBox::Question, kProgramName,
                    tr("OpalTint found unsaved changes from %1 (%2).").arg(when, name), QMessageBox::NoButton, &draw_);
    box.setObjectName(QStringLiteral("recoveryQuestion"));
    if (!copy.picture()) {
        box.setIcon(QMessageBox::Warning);
        box.setInformativeText(
            tr("The copy at %1 cannot be read, and stays there for you: %2").arg(copy.picturePath(), copy.failure()));
        QPushButton* keep = box.addButton(tr("&Keep"), QMessageBox::AcceptRole);
        QPushButton* discard = box.addButton(tr("&Discard"), QMessageBox::DestructiveRole);
        box.setDefaultButton(keep);
        box.setEscapeButton(keep);
        execPlain(box);
        if (box.clickedButton() == discard) copy.discard();
        return;
    }
    QPushButton* recover = box.addButton(tr("&Recover"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(tr("&Discard"), QMessageBox::DestructiveRole);
    box.setDefaultButton(recover);
    execPlain(box);
    if (box.clickedButton() == discard) copy.discard();
    // Whatever is open now is dealt with first; cancelled, the copy stays for the next start.
    if (box.clickedButton() != recover || !files_.maySetPictureAside()) return;
    document_.recoverLocal(*copy.picture(), copy.localFilePath(), copy.fileFingerprint());
    try {
        // The work is in this editor's own copy before the old one goes.
        keeper_.writeNow();
    } catch (const FileError& failure) {
        draw_.showMessage(copyNotWritten(fileErrorText(failure)));
        return;
    }
    copy.discard();
}

}  // namespace opaltint
