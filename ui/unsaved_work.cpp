// Keeping unsaved work: the recovery copy of this editor's picture, the copies that ended editors
// left behind, and a file that another program changed since it was opened.
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include "io/file_access.h"
#include "ui/draw_window.h"
#include "ui/editor.h"

namespace {

const QString kCaption = QStringLiteral("OpalTint");

QString copyNotWritten(const QString& reason)
{
    return QObject::tr("The recovery copy could not be written: %1").arg(reason);
}

}  // namespace

QString Editor::defaultRecoveryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
}

void Editor::keepRecoveryCopies(const QString& folder)
{
    recoveryFolder_ = folder;
    recoveryKeeper_ = std::make_unique<opaltint::RecoveryKeeper>(document_, folder);
    connect(recoveryKeeper_.get(), &opaltint::RecoveryKeeper::writeFailed, this,
            [this](const QString& reason) { drawWindow_->showMessage(copyNotWritten(reason)); });
}

void Editor::offerRecovery()
{
    std::vector<opaltint::LeftRecoveryCopy> copies = opaltint::findLeftRecoveryCopies(recoveryFolder_);
    for (opaltint::LeftRecoveryCopy& copy : copies) offerLeftCopy(copy);
}

// Recover is the default: Enter takes the work back. A copy that cannot be read is named, and
// stays unless the user discards it.
void Editor::offerLeftCopy(opaltint::LeftRecoveryCopy& copy)
{
    const QString name = copy.filePath().isEmpty() ? QStringLiteral("untitled") : QFileInfo(copy.filePath()).fileName();
    const QString when =
        QLocale(QLocale::English).toString(copy.writtenAt().toLocalTime(), QStringLiteral("d MMM yyyy HH:mm"));
    QMessageBox box(QMessageBox::Question, kCaption, tr("OpalTint found unsaved changes from %1 (%2).").arg(when, name),
                    QMessageBox::NoButton, drawWindow_.get());
    box.setObjectName(QStringLiteral("recoveryQuestion"));
    if (!copy.picture()) {
        box.setIcon(QMessageBox::Warning);
        box.setInformativeText(
            tr("The copy at %1 cannot be read, and stays there for you: %2").arg(copy.picturePath(), copy.failure()));
        QPushButton* keep = box.addButton(tr("&Keep"), QMessageBox::AcceptRole);
        QPushButton* discard = box.addButton(tr("&Discard"), QMessageBox::DestructiveRole);
        box.setDefaultButton(keep);
        box.setEscapeButton(keep);
        box.exec();
        if (box.clickedButton() == discard) copy.discard();
        return;
    }
    QPushButton* recover = box.addButton(tr("&Recover"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(tr("&Discard"), QMessageBox::DestructiveRole);
    box.setDefaultButton(recover);
    box.exec();
    if (box.clickedButton() == discard) copy.discard();
    // Whatever is open now is dealt with first; cancelled, the copy stays for the next start.
    if (box.clickedButton() != recover || !maySetPictureAside()) return;
    document_.recoverLocal(*copy.picture(), copy.localFilePath(), copy.fileFingerprint());
    try {
        // The work is in this editor's own copy before the old one goes.
        recoveryKeeper_->writeNow();
    } catch (const opaltint::FileError& failure) {
        drawWindow_->showMessage(copyNotWritten(QString::fromUtf8(failure.what())));
        return;
    }
    copy.discard();
}

bool Editor::mayOverwriteChangedFile()
{
    if (!document_.fileChangedOnDisk()) return true;
    QMessageBox box(QMessageBox::Warning, kCaption,
                    tr("%1 was changed by another program since it was opened.").arg(document_.displayName()),
                    QMessageBox::Cancel, drawWindow_.get());
    box.setObjectName(QStringLiteral("changedFileQuestion"));
    QPushButton* overwrite = box.addButton(tr("&Overwrite"), QMessageBox::AcceptRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == overwrite;
}
