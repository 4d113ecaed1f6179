// Settings above, the preview taking the room, the buttons below.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/preview_layout.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace opaltint {

QLabel* layOutWithPreview(QDialog& dialog, QFormLayout* settings, QDialogButtonBox* buttons)
{
    auto* preview = new QLabel(&dialog);
    preview->setAlignment(Qt::AlignCenter);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(settings);
    layout->addWidget(preview, 1);
    layout->addWidget(buttons);
    return preview;
}

}  // namespace opaltint
