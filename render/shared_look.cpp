// The look of the picture on screen.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/shared_look.h"

#include "render/cell_renderer.h"

namespace opaltint {

SharedLook::SharedLook() : font_(startDrawingFont()), backColor_(Qt::black) {}

int SharedLook::cellHeightOf(const QFont& font) { return CellRenderer(font).cellSize().height(); }

bool SharedLook::isDrawableHeight(int cellHeight)
{
    return cellHeight >= kSmallestCellHeight && cellHeight <= kLargestCellHeight;
}

bool SharedLook::setFont(const QFont& font)
{
    if (!isDrawableHeight(cellHeightOf(font))) return false;
    font_ = font;
    emit fontChanged(font_);
    return true;
}

void SharedLook::setBackColor(QColor color)
{
    if (color == backColor_) return;
    backColor_ = color;
    emit backColorChanged(color);
}

}  // namespace opaltint
