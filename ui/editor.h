// The editor: one document and one brush, the two windows that show them, and the commands that
// the options window's buttons and the menus share.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

#include "document/document.h"
#include "document/recovery_files.h"
#include "document/recovery_keeper.h"
#include "document/shared_brush.h"
#include "tools/tool.h"
#include "tools/tool_box.h"

class BlockCommands;
class CharactersWindow;
class CopyPartsWindow;
class DrawWindow;
class OptionsWindow;
class QAction;
class QFileDialog;
class QMenu;

class Editor : public QObject {
    Q_OBJECT
public:
    // Recovery copies of unsaved changes go to recoveryFolder.
    explicit Editor(const QString& recoveryFolder = defaultRecoveryFolder());
    ~Editor() override;

    // The application's data folder, "recovery".
    static QString defaultRecoveryFolder();

    // Shows both windows, the options window first.
    void show();
    // Opens a file given on the command line; a file that does not load leaves the empty picture.
    void openAtStart(const QString& path);

    opaltint::Document& document() { return document_; }
    opaltint::SharedBrush& brush() { return brush_; }
    opaltint::ToolBox& tools() { return tools_; }
    DrawWindow* drawWindow() const { return drawWindow_.get(); }
    OptionsWindow* optionsWindow() const { return optionsWindow_.get(); }

    // The commands.
    void copyToClipboard();
    void clearDrawing();
    void openDrawing();  // asks for a file, after unsaved changes are dealt with
    void openFile(const QString& path);
    bool save();  // to the picture's file, or asks for a name while it has none
    bool saveAs(bool confirmOverwrite = true);
    void undo();
    void redo();
    void quit();

    // Save, Discard or Cancel for unsaved changes; whether the caller may go on.
    bool maySetPictureAside();

    // Offers, one after another, the unsaved changes that editors no longer running left behind.
    void offerRecovery();
    const opaltint::RecoveryKeeper& recoveryKeeper() const { return *recoveryKeeper_; }

    QStringList recentFiles() const;

    // The folder the Open and Save dialogs start in, instead of the working folder.
    void setDialogFolder(const QString& folder);

private:
    QFileDialog* openDialog();
    QFileDialog* saveDialog();
    void shareAction(QAction* action);
    QAction* addCommand(const QString& name, const QString& text, const QList<QKeySequence>& keys,
                        const std::function<void()>& command);
    void createActions();
    void createMenus();
    void createZoomActions();
    void createTools();
    void createBlockCommands();
    bool writeWith(const std::function<void()>& write);  // a save of the document, and what follows it
    bool loadFrom(const QString& path);
    void rememberRecent(const QString& path);
    void setRecentFiles(const QStringList& recent);
    void fillRecentMenu();
    void showShortcuts();
    void showAbout();
    QString copyReportOf(const std::string& text) const;
    void showCopyInParts();
    void showCharacters();
    void showWindow(QWidget* window);
    // Keeping unsaved work (ui/unsaved_work.cpp).
    void keepRecoveryCopies(const QString& folder);
    void offerLeftCopy(opaltint::LeftRecoveryCopy& copy);
    bool mayOverwriteChangedFile();

    opaltint::Document document_;
    opaltint::SharedBrush brush_;
    opaltint::ToolContext toolContext_;
    opaltint::ToolBox tools_;
    std::unique_ptr<DrawWindow> drawWindow_;
    std::unique_ptr<OptionsWindow> optionsWindow_;
    QFileDialog* openDialog_ = nullptr;  // made at first use, as is saveDialog_
    QFileDialog* saveDialog_ = nullptr;
    QString dialogFolder_;
    QString openName_;
    QString saveName_;
    QMenu* recentMenu_ = nullptr;
    // Made when first asked for; the drawing window owns them.
    CopyPartsWindow* copyPartsWindow_ = nullptr;
    CharactersWindow* charactersWindow_ = nullptr;
    QList<QAction*> actions_;
    BlockCommands* blockCommands_ = nullptr;  // the drawing window's child
    QString recoveryFolder_;
    std::unique_ptr<opaltint::RecoveryKeeper> recoveryKeeper_;  // first to go, so its copy goes at any end
};
