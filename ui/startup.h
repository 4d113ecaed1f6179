// Start-up: the application's names, the editor, a file named on the command line, the event loop.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace opaltint {

// Runs the editor until its drawing window closes, on the application's arguments less Qt's own.
int runEditor(int argc, char** argv);

}  // namespace opaltint
