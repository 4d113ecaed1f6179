// The brush's commands: step the foreground and the background colour, swap them, and show the
// palette bar in the drawing window.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace opaltint {

class CommandTable;
class DrawWindow;
class SharedBrush;
class SharedLook;

// Makes the palette bar in the drawing window, hidden unless it was shown when the editor last ended.
void addBrushCommands(CommandTable& commands, SharedBrush& brush, const SharedLook& look, DrawWindow& window);

}  // namespace opaltint
