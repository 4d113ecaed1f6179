// The commands that choose a drawing tool, and Mirror: rows of the command table, in the Tools menu
// and on the tool bar.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace opaltint {

class CommandTable;

class ToolBox;

// Their keys are F-keys, which typing never needs: a typed character stays the brush's.
void addToolCommands(CommandTable& commands, ToolBox& tools);

}  // namespace opaltint
