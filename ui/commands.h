// The editor's commands in one table. Each row gives a command's object name, text, keys, place in
// the menus and on the tool bar, what it does and when it can run; the menus, the tool bar and the
// keys of every window are built from the rows, and the canvas asks the table which keys are taken.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;
class QWidget;

namespace opaltint {

// The parts of the menus, top to bottom; a separator goes between the parts of one menu.
enum class MenuPart {
    FileOpen,
    FileSave,
    FileImport,
    FileCopy,
    FileQuit,
    EditUndo,
    EditClipboard,
    EditSelectAll,
    EditBlock,
    EditClear,
    EditCharacters,
    ViewWindows,
    ViewZoom,
    ViewGrid,
    ViewShowAs,
    ToolsChoice,
    ToolsMirror,
    ToolsChannels,
    ToolsBrush,
    ToolsFill,
    ToolsBanner,
    HelpAbout,
    // In no menu: rows that a submenu row puts in its submenu itself.
    OwnSubmenu,
};

// The state a command's rules follow, so that a change of it checks only the commands it concerns:
// the history moves at every click, and the selection at every step of a drag.
enum class Follows { Any, History, Zoom, Selection, Tools };

struct Command {
    const char* name = nullptr;  // the action's object name
    QString text{};
    QList<QKeySequence> keys{};
    MenuPart part = MenuPart::FileOpen;
    std::function<void()> run{};  // on a click or a key
    // Optional, each of them:
    std::function<bool()> enabledWhen{};  // can run only while it holds
    std::function<QString()> textNow{};  // a text that follows the state, as Undo names its step
    // The list of keys shows textNow rather than the command's own name (a slot with its character).
    bool listedAsNow = false;
    std::function<bool()> checkedWhen{};  // a command that is on or off
    std::function<void(bool)> setOn{};  // what switching it on or off does
    Follows follows = Follows::Any;  // what its rules read
    bool onToolBar = false;  // also on the tool bar, at the same part, with its key in its tool tip
    bool exclusive = false;  // checked alone among its part's exclusive commands (the tools)
    QIcon icon{};
    std::function<void(QMenu*)> fillsSubmenu{};  // a submenu, not a command: handed its menu once made
};

class CommandTable : public QObject {
    Q_OBJECT
public:
    // The actions are window's children.
    explicit CommandTable(QMainWindow& window);

    // Adds a row; its action exists from now on.
    QAction* add(Command command);

    // Makes the menus and the tool bar of the window from the rows, and gives it their keys.
    void buildMenus();
    // The keys of every command work in window too.
    void shareKeysWith(QWidget* window) const;

    // Sets each command's enabled, checked and text from its rules, as after any command ran.
    void refresh();
    // The same for the commands whose rules follow the state that changed (and those of Any); the
    // rows' owners call it when that state changes.
    void refresh(Follows changed);

    // Whether a command has this key, whether it can run now or not.
    bool hasKey(const QKeySequence& key) const;

    // The commands with keys, in the order they were added: their texts and their keys.
    struct KeyRow {
        QString text;
        QList<QKeySequence> keys;
    };
    std::vector<KeyRow> keyRows() const;

private:
    struct Row {
        Command command;
        QAction* action;  // none for a submenu
    };

    static void applyRules(const Row& row);

    QMainWindow& window_;
    std::vector<Row> rows_;
};

}  // namespace opaltint
