// Colour swatches of the options window and the palette bar.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/swatch.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <limits>

#include "model/palette.h"

namespace opaltint {

namespace {

// The mark of the brush's colour: a white ring between two black ones, which reads on every colour.
// It keeps clear of the edge, which a neighbour swatch may cover by a pixel.
constexpr int kMarkInset = 3;
constexpr int kMarkWidth = 3;
constexpr int kSmallSwatch = 16;  // a palette bar's swatch: the mark comes closer to its edge
// Off the straight line in the arrow's direction weighs this many times more than along it, so
// that the arrows keep to a row or a column where they can.
constexpr int kAcrossWeight = 4;

QString paletteName(std::string_view name) { return QCoreApplication::translate("Palette", name.data()); }

// The colours' names of model/palette.cpp, marked for the translations.
[[maybe_unused]] constexpr const char* kPaletteNames[] = {
    QT_TRANSLATE_NOOP("Palette", "gray"),   QT_TRANSLATE_NOOP("Palette", "blue"),
    QT_TRANSLATE_NOOP("Palette", "lime"),   QT_TRANSLATE_NOOP("Palette", "aqua"),
    QT_TRANSLATE_NOOP("Palette", "red"),    QT_TRANSLATE_NOOP("Palette", "fuchsia"),
    QT_TRANSLATE_NOOP("Palette", "yellow"), QT_TRANSLATE_NOOP("Palette", "white"),
    QT_TRANSLATE_NOOP("Palette", "black"),  QT_TRANSLATE_NOOP("Palette", "navy"),
    QT_TRANSLATE_NOOP("Palette", "green"),  QT_TRANSLATE_NOOP("Palette", "teal"),
    QT_TRANSLATE_NOOP("Palette", "maroon"), QT_TRANSLATE_NOOP("Palette", "purple"),
    QT_TRANSLATE_NOOP("Palette", "olive"),  QT_TRANSLATE_NOOP("Palette", "silver"),
};

}  // namespace

Swatch::Swatch(QWidget* parent, const QString& name, int tag, QRect geometry, QColor color, Kind kind)
    : QAbstractButton(parent), tag_(tag), kind_(kind), color_(color)
{
    setObjectName(name);
    setGeometry(geometry);
    setCheckable(kind == Kind::Palette);
    // Tab reaches it, but a click leaves the keys where they were, so a key typed next is the brush
    // character.
    setFocusPolicy(kind == Kind::Display ? Qt::NoFocus : Qt::TabFocus);
    if (kind == Kind::Display) setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(this, &QAbstractButton::clicked, this, [this] { emit picked(this); });
}

void Swatch::setColor(QColor color)
{
    color_ = color;
    update();
}

void Swatch::setName(const QString& name)
{
    setAccessibleName(name);
    setToolTip(name);
}

QString Swatch::foregroundName(int index)
{
    return tr("Foreground %1: %2").arg(index).arg(paletteName(foregroundColorName(index)));
}

QString Swatch::backgroundName(int index)
{
    return tr("Background %1: %2").arg(index).arg(paletteName(backgroundColorName(index)));
}

void Swatch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), color_);
    const int inset = width() <= kSmallSwatch ? 1 : kMarkInset;
    if (isMarked()) {
        const QRect outer = rect().adjusted(inset, inset, -inset, -inset);
        p.fillRect(outer, Qt::black);
        p.fillRect(outer.adjusted(1, 1, -1, -1), Qt::white);
        const int inner = kMarkWidth - 1;
        p.fillRect(outer.adjusted(inner, inner, -inner, -inner), Qt::black);
        p.fillRect(outer.adjusted(kMarkWidth, kMarkWidth, -kMarkWidth, -kMarkWidth), color_);
    }
    if (hasFocus()) {
        // A dashed line along the edge, dark on light colours and light on dark ones.
        p.setPen(QPen(color_.lightness() > 127 ? Qt::black : Qt::white, 1, Qt::DashLine));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void Swatch::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (kind_ != Kind::Palette) break;
        if (Swatch* next = neighbour(event->key())) next->setFocus(Qt::OtherFocusReason);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        click();
        return;
    default:
        break;
    }
    QAbstractButton::keyPressEvent(event);
}

Swatch* Swatch::neighbour(int key) const
{
    const QPoint from = geometry().center();
    Swatch* nearest = nullptr;
    int nearestScore = std::numeric_limits<int>::max();
    for (Swatch* s : parentWidget()->findChildren<Swatch*>(Qt::FindDirectChildrenOnly)) {
        if (s == this || s->kind() != Kind::Palette || s->isHidden()) continue;
        const QPoint d = s->geometry().center() - from;
        const bool across = key == Qt::Key_Left || key == Qt::Key_Right;
        const int along = across ? (key == Qt::Key_Right ? d.x() : -d.x()) : (key == Qt::Key_Down ? d.y() : -d.y());
        const int aside = std::abs(across ? d.y() : d.x());
        if (along <= 0 || aside > along) continue;  // only what lies ahead, not off to the side
        const int score = along + kAcrossWeight * aside;
        if (score < nearestScore) {
            nearestScore = score;
            nearest = s;
        }
    }
    return nearest;
}

}  // namespace opaltint
