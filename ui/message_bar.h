// The drawing window's status bar: a message too long for the room beside the permanent widgets
// that show something is cut short with an ellipsis instead of running into them.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStatusBar>

namespace opaltint {

class MessageBar : public QStatusBar {
    Q_OBJECT
public:
    explicit MessageBar(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Where a message may go: from the left edge to just before the first permanent widget.
    QRect messageRoom() const;
};

}  // namespace opaltint
