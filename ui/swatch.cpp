// Colour swatches of the options window.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/swatch.h"

#include <QMouseEvent>
#include <QPainter>

namespace opaltint {

Swatch::Swatch(QWidget* parent, const QString& name, int tag, QRect geometry, QColor color)
    : QLabel(parent), tag_(tag), color_(color)
{
    setObjectName(name);
    setGeometry(geometry);
}

void Swatch::setColor(QColor color)
{
    color_ = color;
    update();
}

void Swatch::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), color_); }

void Swatch::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked(this);
}

}  // namespace opaltint
