// Sets up and runs the program's own file dialog.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/file_dialog.h"

#include "ui/application.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>

namespace opaltint {

namespace {

// A folder's listing may arrive after a typed name has closed the dialog; the name completer then
// brings up its list for what was typed, and the list takes every key that follows. Without what
// was typed, a late listing brings up nothing.
void dropTypedCompletion(QFileDialog& dialog)
{
    const auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QCompleter* completer = name ? name->completer() : nullptr;
    if (completer == nullptr) return;
    completer->setCompletionPrefix(QString());
    completer->popup()->hide();
}

}  // namespace

void setUpFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode mode, const QStringList& filters)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setNameFilters(filters);
}

std::optional<QString> chosenFile(QFileDialog& dialog)
{
    const int answer = execGivingKeysBack(dialog);
    dropTypedCompletion(dialog);
    if (answer != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace opaltint
