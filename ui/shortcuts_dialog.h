// Help > Keyboard Shortcuts: every command with its keys, in a table that scrolls inside the
// window where the screen is too small to show it whole.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QScrollArea;

namespace opaltint {

class ShortcutsDialog : public QDialog {
    Q_OBJECT
public:
    // table: the rows of commands and keys, as rich text.
    ShortcutsDialog(const QString& table, QWidget* parent);

    QString text() const;  // as shown
    QScrollArea* tableArea() const { return area_; }
    QPushButton* okButton() const { return ok_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* table_;
    QScrollArea* area_;
    QPushButton* ok_;
};

}  // namespace opaltint
