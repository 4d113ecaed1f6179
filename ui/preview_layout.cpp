// Settings above, the preview taking the room, the buttons below.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/preview_layout.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/start_layout.h"

namespace opaltint {

QLabel* layOutWithPreview(QDialog& dialog, QFormLayout* settings, QDialogButtonBox* buttons)
{
    auto* preview = new QLabel(&dialog);
    preview->setAlignment(Qt::AlignCenter);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* area = new QScrollArea(&dialog);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(preview);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(settings);
    layout->addWidget(area, 1);
    layout->addWidget(buttons);
    return preview;
}

void growToShowPreview(QDialog& dialog, QLabel& preview)
{
    // The label sits in the scroll area's viewport.
    auto* area = qobject_cast<QScrollArea*>(preview.parentWidget() ? preview.parentWidget()->parentWidget() : nullptr);
    if (area == nullptr) return;
    // The scroll area alone asks for a fixed share of the screen; room for the scroll bars too.
    const QSize bars(area->verticalScrollBar()->sizeHint().width(), area->horizontalScrollBar()->sizeHint().height());
    growWithinScreen(dialog, dialog.sizeHint() - area->sizeHint() + preview.sizeHint() + bars);
}

}  // namespace opaltint
