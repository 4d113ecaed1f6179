// The file commands.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/file_commands.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <climits>
#include <functional>
#include <optional>

#include "document/document.h"
#include "document/local_path.h"
#include "document/recovery_keeper.h"
#include "io/drawing_file.h"
#include "io/file_access.h"
#include "io/file_fingerprint.h"
#include "messages/io_messages.h"
#include "ui/application.h"
#include "ui/commands.h"
#include "ui/draw_window.h"
#include "ui/file_dialog.h"

namespace opaltint {

namespace {

const QString kDrawingSuffix = QStringLiteral("drw");
const QString kRecentFilesKey = QStringLiteral("recentFiles");
constexpr int kRecentFilesKept = 8;

QFileDialog* fileDialog(QWidget* parent, const QString& name, const QString& title, QFileDialog::AcceptMode mode)
{
    auto* dialog = new QFileDialog(parent, title);
    setUpFileDialog(*dialog, mode, {FileCommands::tr("OpalTint files (*.drw)")});
    dialog->setObjectName(name);
    dialog->setDefaultSuffix(kDrawingSuffix);
    return dialog;
}

// The name in a file dialog comes up selected once the dialog shows, so that a typed name replaces it.
void selectNameWhenShown(QFileDialog* dialog)
{
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name) QTimer::singleShot(0, name, &QLineEdit::selectAll);
}

// Each dialog starts with the name last confirmed in it.
std::optional<QString> runFileDialog(QFileDialog* dialog, QString& lastName)
{
    if (!lastName.isEmpty()) {
        dialog->selectFile(lastName);
        selectNameWhenShown(dialog);
    }
    const std::optional<QString> chosen = chosenFile(*dialog);
    if (chosen) lastName = *chosen;
    return chosen;
}

// A file that is not a drawing: its own box, or the run-time error box for a wrong digit, each with
// where and why as its details ("PATH:LINE:COLUMN: REASON", as the command-line check says it).
void showRefusedLoad(const QString& path, const DrawingReadError& failure)
{
    const bool format = failure.kind == DrawingReadError::Kind::Format;
    QMessageBox box(format ? QMessageBox::NoIcon : QMessageBox::Critical,
                    format ? FileCommands::tr("OpalTint Error") : QGuiApplication::applicationDisplayName(),
                    drawingReadErrorText(failure) + (format ? QString() : QStringLiteral(".")), QMessageBox::Ok);
    box.setDetailedText(QStringLiteral("%1:%2:%3: %4")
                            .arg(path)
                            .arg(failure.line)
                            .arg(failure.column)
                            .arg(drawingReadReasonText(failure)));
    execPlain(box);
}

// "File not found.", "Permission denied." and the like, with the file they are about as the details.
void showFileError(const FileError& failure, const QString& path)
{
    showRunTimeError(fileErrorText(failure), QFileInfo(path).absoluteFilePath());
}

}  // namespace

FileCommands::FileCommands(Document& document, RecoveryKeeper& keeper, DrawWindow& draw, QWidget& dialogParent)
    : QObject(&draw), document_(document), keeper_(keeper), draw_(draw), dialogParent_(dialogParent)
{}

void FileCommands::addCommands(CommandTable& commands)
{
    commands.add({.name = "newAction",
                  .text = tr("Ne&w"),
                  .keys = {QKeySequence::New},
                  .part = MenuPart::FileOpen,
                  .run = [this] { newDrawing(); }});
    commands.add({.name = "openAction",
                  .text = tr("&Open..."),
                  .keys = {QKeySequence::Open},
                  .part = MenuPart::FileOpen,
                  .run = [this] { openDrawing(); }});
    commands.add({.name = "recentMenu",
                  .text = tr("Open &Recent"),
                  .part = MenuPart::FileOpen,
                  .fillsSubmenu = [this](QMenu* menu) { showRecentFilesIn(menu); }});
    commands.add({.name = "saveAction",
                  .text = tr("&Save"),
                  .keys = {QKeySequence::Save},
                  .part = MenuPart::FileSave,
                  .run = [this] { save(); }});
    commands.add({.name = "saveAsAction",
                  .text = tr("Save &As..."),
                  .keys = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                  .part = MenuPart::FileSave,
                  .run = [this] { saveAs(); }});
}

bool FileCommands::maySetPictureAside()
{
    if (!document_.isModified()) return true;
    QMessageBox box(QMessageBox::Warning, kProgramName,
                    tr("Do you want to save the changes to %1?").arg(document_.displayName()),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &draw_);
    box.setObjectName(QStringLiteral("unsavedChangesQuestion"));
    box.setInformativeText(tr("Your changes are lost if you do not save them."));
    box.setDefaultButton(QMessageBox::Save);
    // Alt+D discards, as the keyboard expects of a button's underlined letter.
    QAbstractButton* discard = box.button(QMessageBox::Discard);
    if (!discard->text().contains(QLatin1Char('&'))) discard->setText(tr("&Discard"));
    switch (execPlain(box)) {
    case QMessageBox::Save:
        return save();
    case QMessageBox::Discard:
        // The copy stays until the picture is really set aside: an Open may yet be cancelled.
        return true;
    default:
        return false;
    }
}

// A file that became a symbolic link is named as one: Overwrite then replaces the link itself.
bool FileCommands::mayOverwriteChangedFile()
{
    const FileChange change = document_.changeOnDisk();
    if (change != FileChange::Changed && change != FileChange::NowALink) return true;
    const QString name = document_.displayName();
    const bool link = change == FileChange::NowALink;
    const QString target = shownPath(linkTargetOf(document_.localFilePath()).value_or(""));
    QMessageBox box(QMessageBox::Warning, kProgramName,
                    link ? tr("%1 was replaced by a link to %2 since it was opened.").arg(name, target)
                         : tr("%1 was changed by another program since it was opened.").arg(name),
                    QMessageBox::Cancel, &draw_);
    box.setObjectName(QStringLiteral("changedFileQuestion"));
    if (link)
        box.setInformativeText(tr("Overwrite replaces the link with the picture; %1 stays as it is.").arg(target));
    QPushButton* overwrite = box.addButton(tr("&Overwrite"), QMessageBox::AcceptRole);
    box.setDefaultButton(QMessageBox::Cancel);
    execPlain(box);
    return box.clickedButton() == overwrite;
}

void FileCommands::newDrawing()
{
    if (!maySetPictureAside()) return;
    document_.startNew();
    draw_.showTopLeft();
    emit pictureStarted();
}

void FileCommands::openDrawing()
{
    if (!maySetPictureAside()) return;
    const auto path = runFileDialog(openDialog(), openName_);
    if (path) loadFrom(localPath(*path));
}

void FileCommands::openFile(const QString& path)
{
    // Before the question about unsaved work: a file that has gone opens nothing to set it aside for.
    if (!QFileInfo::exists(path)) {
        QStringList recent = recentFiles();
        if (recent.removeAll(path) > 0) {
            setRecentFiles(recent);
            showMessageBox(tr("%1 is no longer there, so it has left the recent files.").arg(path), kProgramName);
            return;
        }
    }
    if (!maySetPictureAside()) return;
    loadFrom(localPath(path));
}

void FileCommands::openAtStart(const std::string& path)
{
    guarded([&] { loadFrom(path); });
}

// A file that is not a drawing gets its own box, with where and why as the details; any other
// failure goes to the run-time error box. Either way the picture stays as it was.
bool FileCommands::loadFrom(const std::string& localPath)
{
    const QString path = shownPath(localPath);
    try {
        document_.openLocal(localPath);
    } catch (const FileError& failure) {
        showFileError(failure, path);
        return false;
    } catch (const DrawingReadError& failure) {
        // The box keeps its one plain sentence; where and why go to the status bar and its details.
        draw_.showMessage(tr("%1, line %2, column %3: %4")
                              .arg(QFileInfo(path).fileName())
                              .arg(failure.line)
                              .arg(failure.column)
                              .arg(drawingReadReasonText(failure)));
        showRefusedLoad(path, failure);
        return false;
    }
    rememberRecent(document_.filePath());
    draw_.showTopLeft();
    emit pictureStarted();
    return true;
}

// The file dialogs are made at their first use: making one takes longer than the rest of the start.
// Open: a typed name need not exist. Save: replaces without asking, as the options window always has.
QFileDialog* FileCommands::openDialog()
{
    if (openDialog_ == nullptr) {
        openDialog_ = fileDialog(&dialogParent_, QStringLiteral("openDialog"), tr("Open OpalTint File..."),
                                 QFileDialog::AcceptOpen);
        openDialog_->setFileMode(QFileDialog::AnyFile);
        if (!dialogFolder_.isEmpty()) openDialog_->setDirectory(dialogFolder_);
    }
    return openDialog_;
}

QFileDialog* FileCommands::saveDialog()
{
    if (saveDialog_ == nullptr) {
        saveDialog_ = fileDialog(&dialogParent_, QStringLiteral("saveDialog"), tr("Save OpalTint File.."),
                                 QFileDialog::AcceptSave);
        if (!dialogFolder_.isEmpty()) saveDialog_->setDirectory(dialogFolder_);
    }
    return saveDialog_;
}

void FileCommands::setDialogFolder(const QString& folder)
{
    dialogFolder_ = folder;
    for (QFileDialog* dialog : {openDialog_, saveDialog_})
        if (dialog != nullptr) dialog->setDirectory(folder);
}

bool FileCommands::save()
{
    if (document_.filePath().isEmpty()) return saveAs();
    if (!mayOverwriteChangedFile()) return false;
    return writeWith(document_.filePath(), [this] { document_.save(); });
}

bool FileCommands::saveAs(bool confirmOverwrite)
{
    saveDialog()->setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
    // The picture's own file however it came (the command line, Open, a recent file), or else the
    // name last confirmed here.
    if (!document_.filePath().isEmpty()) saveName_ = document_.filePath();
    const auto path = runFileDialog(saveDialog(), saveName_);
    return path && writeWith(*path, [&] { document_.saveAs(*path); });
}

bool FileCommands::writeWith(const QString& path, const std::function<void()>& write)
{
    bool written = false;
    guarded([&] {
        try {
            write();
            written = true;
        } catch (const FileError& failure) {
            showFileError(failure, path);
        }
    });
    if (!written) return false;
    rememberRecent(document_.filePath());
    draw_.showMessage(tr("Saved %1").arg(document_.displayName()));
    return true;
}

// At most the eight the menu shows, and none longer than a path can be, whatever the settings file holds.
QStringList FileCommands::recentFiles() const
{
    constexpr std::size_t kLongestPath = PATH_MAX;  // in bytes, with its end
    QStringList recent;
    for (const QString& path : QSettings().value(kRecentFilesKey).toStringList()) {
        if (path.isEmpty() || localPath(path).size() >= kLongestPath) continue;
        recent << path;
        if (recent.size() == kRecentFilesKept) break;
    }
    return recent;
}

void FileCommands::rememberRecent(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList recent = recentFiles();
    recent.removeAll(absolute);
    recent.prepend(absolute);
    while (recent.size() > kRecentFilesKept) recent.removeLast();
    setRecentFiles(recent);
}

// The menu follows at once: a menu disabled while the list was empty never asks to be filled again.
void FileCommands::setRecentFiles(const QStringList& recent)
{
    QSettings().setValue(kRecentFilesKey, recent);
    fillRecentMenu();
}

void FileCommands::showRecentFilesIn(QMenu* menu)
{
    recentMenu_ = menu;
    connect(recentMenu_, &QMenu::aboutToShow, this, &FileCommands::fillRecentMenu);
    fillRecentMenu();
}

void FileCommands::fillRecentMenu()
{
    if (recentMenu_ == nullptr) return;
    recentMenu_->clear();
    const QStringList recent = recentFiles();
    for (const QString& path : recent) {
        QAction* a = recentMenu_->addAction(QFileInfo(path).fileName());
        a->setToolTip(path);
        a->setData(path);
        connect(a, &QAction::triggered, this, [this, path] { guarded([&] { openFile(path); }); });
    }
    recentMenu_->setEnabled(!recent.isEmpty());
}

}  // namespace opaltint
