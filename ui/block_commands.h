// The commands on blocks of cells: Select All and Delete, Copy, Cut, Paste and Paste Text through
// the clipboard, and the flips and transparent blanks of a floating block.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "model/block.h"

class QAction;
class QMenu;
class QMimeData;
class QWidget;

namespace opaltint {
class SelectTool;
class ToolBox;
struct ToolContext;
}  // namespace opaltint

// Both clipboard forms of a block: its exact cells in the private type, and its percent-code text
// for a receiver whose own background is backIndex, unless the sanity check refuses the block.
QMimeData* blockMimeData(const opaltint::Block& block, int backIndex);

class BlockCommands : public QObject {
    Q_OBJECT
public:
    // The actions are window's children, and its message boxes are the program's own. The
    // commands that make or need a selection choose the Select tool.
    BlockCommands(opaltint::ToolContext& context, opaltint::ToolBox& tools, QWidget* window);

    // Every action, each with an object name, for the windows to take their shortcuts.
    const QList<QAction*>& actions() const { return actions_; }
    // Puts the commands into the Edit menu ahead of before.
    void addToEditMenu(QMenu* menu, QAction* before) const;

    void copy();
    void cut();
    // The private type when the clipboard holds it, else its text.
    void paste();
    void pasteText();
    void deleteSelection();
    void selectAll();
    void flipHorizontal();
    void flipVertical();

private:
    QAction* addAction(const char* name, const QString& text, const QKeySequence& keys,
                       void (BlockCommands::*command)());
    // The floating block, or else the selected cells; nothing when neither is there.
    std::optional<opaltint::Block> chosenBlock() const;
    void eraseChosen(const QString& stepName);
    void floatBlock(opaltint::Block block, const QString& stepName, const QString& message);
    void pasteTextAs(const QString& stepName);
    void refuse(const QString& text) const;
    void showActionsEnabled();

    opaltint::ToolContext& context_;
    opaltint::ToolBox& tools_;
    opaltint::SelectTool& selectTool_;
    QWidget* window_;
    QList<QAction*> actions_;
    QList<QAction*> needBlock_;  // enabled only while there is a selection or a floating block
    QAction* transparentBlanksAction_ = nullptr;
};
