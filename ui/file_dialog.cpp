// Sets up and runs the program's own file dialog.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/file_dialog.h"

#include "ui/application.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QLineEdit>

namespace opaltint {

namespace {

QCompleter* nameCompleter(QFileDialog& dialog)
{
    const auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    return name ? name->completer() : nullptr;
}

// A folder's listing may arrive after a typed name has closed the dialog, and the name completer
// then brings up its list for what was typed; so may any later call. The list goes down again
// whenever it comes up with its dialog closed, and would otherwise stay on the desktop.
class ListDownWithoutDialog : public QObject {
public:
    ListDownWithoutDialog(const QFileDialog& dialog, QWidget& list) : QObject(&list), dialog_(dialog)
    {
        list.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !dialog_.isVisible())
            QMetaObject::invokeMethod(static_cast<QWidget*>(watched), &QWidget::hide, Qt::QueuedConnection);
        return false;
    }

private:
    const QFileDialog& dialog_;
};

}  // namespace

void setUpFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode mode, const QStringList& filters)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setNameFilters(filters);
    if (QCompleter* completer = nameCompleter(dialog)) new ListDownWithoutDialog(dialog, *completer->popup());
}

std::optional<QString> chosenFile(QFileDialog& dialog)
{
    const int answer = execGivingKeysBack(dialog);
    // What was typed is let go, and the list, if Enter closed the dialog while it showed.
    if (QCompleter* completer = nameCompleter(dialog)) {
        completer->setCompletionPrefix(QString());
        completer->popup()->hide();
    }
    if (answer != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace opaltint
