// The command table, and the menus and the tool bar made from it.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <optional>

#include "ui/application.h"

namespace opaltint {

namespace {

// The menu bar, left to right, and the parts of each menu, top to bottom.
struct MenuLayout {
    const char* name;
    const char* title;
    // The parts from first to last, both included, are walked as integers in buildMenus, so the
    // order of MenuPart's enumerators decides what a menu holds.
    MenuPart first;
    MenuPart last;
};
// A part outside these ranges lands in no menu, which is how OwnSubmenu rows stay out. The titles
// are only marked for translation here; buildMenus translates them.
constexpr MenuLayout kMenus[] = {
    {"fileMenu", QT_TRANSLATE_NOOP("opaltint::CommandTable", "&File"), MenuPart::FileOpen, MenuPart::FileQuit},
    {"editMenu", QT_TRANSLATE_NOOP("opaltint::CommandTable", "&Edit"), MenuPart::EditUndo, MenuPart::EditCharacters},
    {"viewMenu", QT_TRANSLATE_NOOP("opaltint::CommandTable", "&View"), MenuPart::ViewWindows, MenuPart::ViewShowAs},
    {"toolsMenu", QT_TRANSLATE_NOOP("opaltint::CommandTable", "&Tools"), MenuPart::ToolsChoice, MenuPart::ToolsBanner},
    {"helpMenu", QT_TRANSLATE_NOOP("opaltint::CommandTable", "&Help"), MenuPart::HelpAbout, MenuPart::HelpAbout},
};

QString plainText(const QString& text) { return QString(text).remove(QLatin1Char('&')); }

}  // namespace

CommandTable::CommandTable(QMainWindow& window) : window_(window) {}

// Turns a row into an action, wires it and stores both. The signal handlers hold their own copies
// of run and setOn, so they don't depend on where the row lies when rows_ grows.
QAction* CommandTable::add(Command command)
{
    // A submenu row keeps a null action, so whatever walks the rows for their actions has to test
    // for it.
    if (command.fillsSubmenu) {
        rows_.push_back({std::move(command), nullptr});
        return nullptr;
    }
    auto* action = new QAction(command.icon, command.text, &window_);
    action->setObjectName(QLatin1String(command.name));
    action->setShortcuts(command.keys);
    action->setCheckable(command.checkedWhen || command.setOn);
    if (command.onToolBar)
        action->setToolTip(
            tr("%1 (%2)").arg(plainText(command.text), action->shortcut().toString(QKeySequence::NativeText)));
    if (command.exclusive) {
        // The first exclusive command of a part makes the group and later ones join it through
        // that row's action, so a second tool added to ToolsChoice unchecks the first when it is
        // chosen.
        auto same = std::find_if(rows_.begin(), rows_.end(), [&](const Row& row) {
            return row.command.exclusive && row.command.part == command.part;
        });
        auto* group = same != rows_.end() ? same->action->actionGroup() : new QActionGroup(&window_);
        group->addAction(action);
    }
    // Whatever a command does may change what the others can do.
    if (command.run)
        connect(action, &QAction::triggered, this, [this, run = command.run] {
            guarded(run);
            refresh();
        });
    if (command.setOn)
        connect(action, &QAction::toggled, this, [this, setOn = command.setOn](bool on) {
            guarded([&] { setOn(on); });
            refresh();
        });
    // The window itself holds the action too, so its keys work even when the row is in no menu.
    window_.addAction(action);
    rows_.push_back({std::move(command), action});
    return action;
}

void CommandTable::buildMenus()
{
    QMenuBar* bar = window_.menuBar();
    auto* toolBar = new QToolBar(tr("Tools"), &window_);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    window_.addToolBar(Qt::TopToolBarArea, toolBar);
    // Kept across the menus, so that a separator also falls between the last tool bar part of one
    // menu and the first of the next.
    std::optional<MenuPart> lastOnToolBar;
    for (const MenuLayout& layout : kMenus) {
        QMenu* menu = bar->addMenu(tr(layout.title));
        menu->setObjectName(QLatin1String(layout.name));
        // A menu closed with Escape leaves the menu bar waiting for a letter; as a second Escape does,
        // the keys go back to where they were, where letters become the brush character.
        connect(menu, &QMenu::aboutToHide, bar, [bar] {
            QTimer::singleShot(0, bar, [bar] {
                // Moving along the bar hides one menu and opens another; the zero timer lets that
                // happen first, and an open popup then means the bar is still in use.
                if (QApplication::activePopupWidget() != nullptr || !bar->hasFocus()) return;
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(bar, &escape);
            });
        });
        for (int part = int(layout.first); part <= int(layout.last); ++part) {
            bool partShown = false;
            for (const Row& row : rows_) {
                // The part decides the place in the menu; the order of add calls counts only among
                // rows of the same part.
                if (int(row.command.part) != part) continue;
                // Only the first row of a part may bring a separator, and none goes at the top: if
                // FileOpen had no rows, FileSave would start the menu without one.
                if (!partShown && !menu->isEmpty()) menu->addSeparator();
                partShown = true;
                if (row.command.fillsSubmenu) {
                    QMenu* submenu = menu->addMenu(row.command.text);
                    submenu->setObjectName(QLatin1String(row.command.name));
                    row.command.fillsSubmenu(submenu);
                    continue;
                }
                menu->addAction(row.action);
                if (!row.command.onToolBar) continue;
                if (lastOnToolBar && *lastOnToolBar != row.command.part) toolBar->addSeparator();
                lastOnToolBar = row.command.part;
                toolBar->addAction(row.action);
            }
        }
    }
    refresh();
}

// Hands over the same actions, not copies, so enabled and checked states are shared. Rows added
// after this call are not passed on.
void CommandTable::shareKeysWith(QWidget* window) const
{
    for (const Row& row : rows_)
        if (row.action) window->addAction(row.action);
}

void CommandTable::refresh()
{
    for (const Row& row : rows_) applyRules(row);
}

// Follows::Any as the argument checks just the rows marked Any; the overload without an argument
// checks them all.
void CommandTable::refresh(Follows changed)
{
    for (const Row& row : rows_)
        if (row.command.follows == changed || row.command.follows == Follows::Any) applyRules(row);
}

void CommandTable::applyRules(const Row& row)
{
    const Command& c = row.command;
    if (!row.action) return;
    if (c.enabledWhen) row.action->setEnabled(c.enabledWhen());
    if (c.textNow) row.action->setText(c.textNow());
    // A changed state emits toggled, which runs setOn and another refresh when the command has
    // both; setChecked is silent once the state agrees, and that ends the round.
    if (c.checkedWhen) row.action->setChecked(c.checkedWhen());
}

bool CommandTable::hasKey(const QKeySequence& key) const
{
    return std::any_of(rows_.begin(), rows_.end(), [&](const Row& row) { return row.command.keys.contains(key); });
}

std::vector<CommandTable::KeyRow> CommandTable::keyRows() const
{
    std::vector<KeyRow> keyed;
    // With listedAsNow the text comes from the action, so it is as recent as the last refresh of
    // that row.
    for (const Row& row : rows_)
        if (row.action && !row.command.keys.isEmpty())
            keyed.push_back(
                {plainText(row.command.listedAsNow ? row.action->text() : row.command.text), row.command.keys});
    return keyed;
}

}  // namespace opaltint
