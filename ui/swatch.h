// A colour swatch: a label filled with one colour, carrying a tag, that reports left clicks.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLabel>

namespace opaltint {

class Swatch : public QLabel {
    Q_OBJECT
public:
    Swatch(QWidget* parent, const QString& name, int tag, QRect geometry, QColor color);

    int tag() const { return tag_; }
    QColor color() const { return color_; }
    void setColor(QColor color);

signals:
    void clicked(Swatch* sender);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int tag_;
    QColor color_;
};

}  // namespace opaltint
