// The status bar that cuts long messages short.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/message_bar.h"

#include <QLabel>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>

namespace opaltint {

namespace {

// The room Qt's own status bar leaves: before a message, after it, and beside each widget.
constexpr int kLeftMargin = 6;
constexpr int kRightMargin = 12;
constexpr int kWidgetGap = 2;

// A widget that shows in the bar at the moment: a label with no text, as the cell report is while
// the pointer is off the picture, leaves its room to the message.
bool showsSomething(const QWidget* child)
{
    const auto* label = qobject_cast<const QLabel*>(child);
    return child->isVisible() && !(label && label->text().isEmpty() && label->pixmap().isNull());
}

}  // namespace

MessageBar::MessageBar(QWidget* parent) : QStatusBar(parent)
{
    // As the main window's own status bar: it sets no least width for the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The whole message stays readable, under the pointer.
    connect(this, &QStatusBar::messageChanged, this, [this](const QString& message) { setToolTip(message); });
}

QRect MessageBar::messageRoom() const
{
    // While a message shows, only the permanent widgets (and the size grip, right of them) are visible;
    // those that show nothing now give their room to the message.
    // A space as wide as two characters keeps a cut message apart from the report after it.
    const int gap = 2 * fontMetrics().horizontalAdvance(QLatin1Char(' ')) + kWidgetGap;
    int right = width() - kRightMargin;
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (showsSomething(child)) right = std::min(right, child->x() - gap);
    return QRect(QPoint(kLeftMargin, 0), QPoint(right, height() - 1));
}

// As Qt's own status bar paints, but with the message cut to its room, and left out where there is none.
void MessageBar::paintEvent(QPaintEvent* event)
{
    const QString message = currentMessage();
    if (message.isEmpty()) {
        QStatusBar::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOption panel;
    panel.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &panel, &painter, this);
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!showsSomething(child)) continue;
        QStyleOption frame;
        frame.rect = child->geometry().adjusted(-kWidgetGap, -1, kWidgetGap, 1);
        frame.palette = palette();
        frame.state = QStyle::State_None;
        style()->drawPrimitive(QStyle::PE_FrameStatusBarItem, &frame, &painter, child);
    }
    const QRect room = messageRoom();
    if (room.width() <= 0) return;
    painter.setPen(palette().windowText().color());
    painter.drawText(room, Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(message, Qt::ElideRight, room.width()));
}

}  // namespace opaltint
