// The layout that the dialogs with a preview of cells share: settings, the preview, the buttons.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QDialog;
class QDialogButtonBox;
class QFormLayout;
class QLabel;

namespace opaltint {

// Lays out the settings above a new preview label and the buttons below it, the buttons accepting
// and rejecting the dialog; returns the preview. The preview scrolls inside the dialog.
QLabel* layOutWithPreview(QDialog& dialog, QFormLayout* settings, QDialogButtonBox* buttons);

// Grows the dialog to show its whole preview as far as the screen has room, once the preview has
// changed: never past the screen's edge.
void growToShowPreview(QDialog& dialog, QLabel& preview);

}  // namespace opaltint
