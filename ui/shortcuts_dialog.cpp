// The Keyboard Shortcuts window: as large as its table where the screen has room, no larger than the
// screen where it has not.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shortcuts_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/start_layout.h"

namespace opaltint {

ShortcutsDialog::ShortcutsDialog(const QString& table, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Keyboard Shortcuts"));
    setObjectName(QStringLiteral("shortcutsBox"));
    table_ = new QLabel(table, this);
    table_->setTextFormat(Qt::RichText);
    table_->setWordWrap(true);  // the note below the table wraps to the table's width
    table_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area_ = new QScrollArea(this);
    area_->setFrameShape(QFrame::NoFrame);
    area_->setWidgetResizable(true);
    area_->setWidget(table_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(area_, 1);
    layout->addWidget(buttons);

    // The scroll area alone would ask for a fixed share of the screen: the whole table, with room
    // for a scroll bar beside it, for as much as the screen holds.
    const QSize whole =
        sizeHint() - area_->sizeHint() + table_->sizeHint() + QSize(area_->verticalScrollBar()->sizeHint().width(), 0);
    resize(whole.boundedTo(roomOnScreenOf(parent ? *parent : *this)));
}

QString ShortcutsDialog::text() const { return table_->text(); }

// Placed over its parent, a window this tall may reach past the screen's bottom by the frame.
void ShortcutsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    pullInsideScreen(*this);
}

}  // namespace opaltint
