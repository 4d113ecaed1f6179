// The program's own file dialog, set up and run the same way by every command that asks for a file.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>
#include <QStringList>
#include <optional>

namespace opaltint {

// Never the desktop's dialog: the same on every desktop, and one that a test can answer.
void setUpFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode mode, const QStringList& filters);

// Shows the dialog until it is left: the file chosen, or nothing for Cancel.
std::optional<QString> chosenFile(QFileDialog& dialog);

}  // namespace opaltint
