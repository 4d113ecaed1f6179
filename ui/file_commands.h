// The file commands: Open, Open Recent, Save and Save As, with the questions they ask first about
// unsaved changes and about a file that another program changed on disk.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

class QFileDialog;
class QMenu;
class QWidget;

namespace opaltint {

class CommandTable;
class DrawWindow;

class Document;
class RecoveryKeeper;

class FileCommands : public QObject {
    Q_OBJECT
public:
    // Messages go to the drawing window's status bar, and the file dialogs belong to dialogParent.
    FileCommands(Document& document, RecoveryKeeper& keeper, DrawWindow& draw, QWidget& dialogParent);

    void openDrawing();  // asks for a file, after unsaved changes are dealt with
    // File > New: the empty untitled picture, once unsaved work is saved or set aside.
    void newDrawing();
    void openFile(const QString& path);
    // Opens a file given on the command line, its name in the system's bytes, which need not be
    // UTF-8; a file that does not load leaves the empty picture.
    void openAtStart(const std::string& localPath);
    bool save();  // to the picture's file, or asks for a name while it has none
    bool saveAs(bool confirmOverwrite = true);

    // Save, Discard or Cancel for unsaved changes; whether the caller may go on. Discarded changes
    // keep their recovery copy until the picture is replaced or the editor ends.
    bool maySetPictureAside();

    // Open, Open Recent, Save and Save As.
    void addCommands(CommandTable& commands);

    QStringList recentFiles() const;

    // The folder the Open and Save dialogs start in, instead of the working folder.
    void setDialogFolder(const QString& folder);

signals:
    // A picture opened or a new one: nothing of the one before, a selection included, belongs to it.
    void pictureStarted();

private:
    QFileDialog* openDialog();
    QFileDialog* saveDialog();
    // A save of the document to path, and what follows it.
    bool writeWith(const QString& path, const std::function<void()>& write);
    bool loadFrom(const std::string& localPath);
    bool mayOverwriteChangedFile();
    void rememberRecent(const QString& path);
    void setRecentFiles(const QStringList& recent);
    void showRecentFilesIn(QMenu* menu);
    void fillRecentMenu();

    Document& document_;
    RecoveryKeeper& keeper_;
    DrawWindow& draw_;
    QWidget& dialogParent_;
    QFileDialog* openDialog_ = nullptr;  // made at first use, as is saveDialog_
    QFileDialog* saveDialog_ = nullptr;
    QString dialogFolder_;
    QString openName_;
    QString saveName_;
    QMenu* recentMenu_ = nullptr;
};

}  // namespace opaltint
