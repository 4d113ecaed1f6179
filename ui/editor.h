// The editor: one document and one brush, the two windows that show them, and the commands that
// the options window's buttons and the menus share.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <string>

#include "document/document.h"
#include "document/recovery_files.h"
#include "document/recovery_keeper.h"
#include "document/shared_brush.h"
#include "render/shared_look.h"
#include "tools/tool.h"
#include "tools/tool_box.h"

namespace opaltint {

class BlockCommands;
class CellCursor;
class CharactersWindow;
class CommandTable;
class CopyPartsWindow;
class DrawWindow;
class FileCommands;
class KeptCharacterSets;
class OptionsWindow;
class ProblemsWindow;
class RecoveryPrompt;
class ShowAs;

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

    Document& document() { return document_; }
    SharedBrush& brush() { return brush_; }
    SharedLook& look() { return look_; }
    ToolBox& tools() { return tools_; }
    DrawWindow* drawWindow() const { return drawWindow_.get(); }
    OptionsWindow* optionsWindow() const { return optionsWindow_.get(); }
    FileCommands& fileCommands() const { return *fileCommands_; }
    RecoveryPrompt& recoveryPrompt() const { return *recoveryPrompt_; }
    ShowAs& showAs() const { return *showAs_; }
    const RecoveryKeeper& recoveryKeeper() const { return *recoveryKeeper_; }

    // The commands.
    void copyToClipboard();
    void clearDrawing();
    void quit();

private:
    void addCommands();
    void showShortcuts();
    void showAbout();
    QString copyReportOf(const std::string& text) const;
    void showCopyInParts();
    void showCharacters();
    void showProblems();
    void showWindow(QWidget* window);

    Document document_;
    SharedBrush brush_;
    SharedLook look_;
    ToolContext toolContext_;
    ToolBox tools_;
    std::unique_ptr<KeptCharacterSets> characterSets_;  // outlives the windows that show it
    std::unique_ptr<DrawWindow> drawWindow_;
    std::unique_ptr<OptionsWindow> optionsWindow_;
    std::unique_ptr<CommandTable> commands_;  // ends before the windows, which keep its actions
    // Made when first asked for; the drawing window owns them.
    CopyPartsWindow* copyPartsWindow_ = nullptr;
    CharactersWindow* charactersWindow_ = nullptr;
    ProblemsWindow* problemsWindow_ = nullptr;
    // The drawing window's children.
    BlockCommands* blockCommands_ = nullptr;
    FileCommands* fileCommands_ = nullptr;
    RecoveryPrompt* recoveryPrompt_ = nullptr;
    ShowAs* showAs_ = nullptr;
    CellCursor* cellCursor_ = nullptr;
    std::unique_ptr<RecoveryKeeper> recoveryKeeper_;  // first to go, so its copy goes at any end
};

}  // namespace opaltint
