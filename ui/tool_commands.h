// The commands that choose a drawing tool, and Mirror: rows of the command table, in the Tools menu
// and on the tool bar.
#pragma once

class CommandTable;

namespace opaltint {
class ToolBox;
}

// Their keys are F-keys, which typing never needs: a typed character stays the brush's.
void addToolCommands(CommandTable& commands, opaltint::ToolBox& tools);
