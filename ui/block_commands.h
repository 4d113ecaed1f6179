// The commands on blocks of cells: Select All and Delete, Copy, Cut, Paste and Paste Text through
// the clipboard, and the flips and transparent blanks of a floating block.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include "model/block.h"

class QMimeData;

namespace opaltint {

class CommandTable;

class SelectTool;
class ToolBox;
struct ToolContext;

// Both clipboard forms of a block: its exact cells in the private type, and its percent-code text
// for a receiver whose own background is backIndex, unless the sanity check refuses the block.
QMimeData* blockMimeData(const Block& block, int backIndex);

class BlockCommands : public QObject {
    Q_OBJECT
public:
    // Adds the commands' rows to the table; its message boxes are the program's own. The commands
    // that make or need a selection choose the Select tool.
    BlockCommands(ToolContext& context, ToolBox& tools, CommandTable& commands, QObject* parent);

    void copy();
    void cut();
    // The private type when the clipboard holds it, else its text.
    void paste();
    void pasteText();
    void deleteSelection();
    void selectAll();
    void flipHorizontal();
    void flipVertical();

    // Takes the Select tool and floats the block; the status bar shows the message and how to go on.
    void floatBlock(Block block, const QString& stepName, const QString& message);
    // Floats the block that text shows, as Paste Text does with the clipboard's.
    void pasteTextOf(const QString& text, const QString& stepName);

private:
    // Whether there is a selection or a floating block for a command to work on.
    bool hasChosenBlock() const;
    // The floating block, or else the selected cells; nothing when neither is there.
    std::optional<Block> chosenBlock() const;
    void eraseChosen(const QString& stepName);
    void pasteTextAs(const QString& stepName);
    void refuse(const QString& text) const;

    ToolContext& context_;
    ToolBox& tools_;
    SelectTool& selectTool_;
    QString floatingHint_;  // on the status bar while a pasted block floats
};

}  // namespace opaltint
