// How the picture looks on screen beyond its cells: the font it is drawn in and the colour around
// it, kept in one place that the options window changes and every view of the picture reads.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QObject>

namespace opaltint {

class SharedLook : public QObject {
    Q_OBJECT
public:
    // The start: startDrawingFont() on black.
    SharedLook();

    const QFont& font() const { return font_; }
    QColor backColor() const { return backColor_; }

    // The height of the cells a font makes, in pixels, and whether pictures may be drawn in a font
    // of that height: kSmallestCellHeight to kLargestCellHeight.
    static int cellHeightOf(const QFont& font);
    static bool isDrawableHeight(int cellHeight);

    // Draws the picture in the font from now on, when its cells are of a drawable height; false,
    // and nothing changes, when they are not. Every font taken is news, even the same one.
    bool setFont(const QFont& font);
    void setBackColor(QColor color);

signals:
    void fontChanged(const QFont& font);
    void backColorChanged(QColor color);

private:
    QFont font_;
    QColor backColor_;
};

}  // namespace opaltint
