// A colour swatch: a button filled with one colour, carrying a tag, that a click or Space picks.
// A swatch of a palette shows when it is the brush's colour, and the arrow keys walk to its neighbours.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QColor>

namespace opaltint {

class Swatch : public QAbstractButton {
    Q_OBJECT
public:
    enum class Kind {
        Palette,  // a colour to pick: Tab reaches it and the arrow keys walk among its window's palettes
        Button,  // opens a choice of its own: Tab reaches it
        Display,  // shows a colour only
    };

    Swatch(QWidget* parent, const QString& name, int tag, QRect geometry, QColor color, Kind kind = Kind::Palette);

    int tag() const { return tag_; }
    Kind kind() const { return kind_; }
    QColor color() const { return color_; }
    void setColor(QColor color);
    // The name that tooltips and assistive tools say, as in "Foreground 3: lime".
    void setName(const QString& name);

    // Marked: the brush's colour.
    bool isMarked() const { return isChecked(); }
    void setMarked(bool marked) { setChecked(marked); }

    // The tag's swatch of a palette: "Foreground 3: lime".
    static QString foregroundName(int index);
    static QString backgroundName(int index);

    QSize sizeHint() const override { return size(); }

signals:
    void picked(Swatch* sender);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A click picks; whether the swatch is marked follows the brush alone.
    void nextCheckState() override {}

private:
    // The nearest shown palette swatch of the same window in the arrow's direction, if any.
    Swatch* neighbour(int key) const;

    int tag_;
    Kind kind_;
    QColor color_;
};

}  // namespace opaltint
