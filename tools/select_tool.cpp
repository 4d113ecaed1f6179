// The Select tool.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/select_tool.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "document/document.h"
#include "document/shared_brush.h"

namespace opaltint {
namespace {

// Marks a rectangle of cells by dragging and lets at most one block float over the picture until
// it is put down or dropped. The mouse and key handlers feed a few state changers, such as select,
// moveFloatingTo and putDown. These take shownRect before they change anything and pass it to
// changedFrom afterwards, which repaints the old and new cells and emits selectionChanged. The
// picture itself changes only through the document's putDown. While a block floats, it hides the
// selection, which is still remembered beneath it.
constexpr int kDashLength = 3;

// The two-point QRect takes both corners as inside it, as CellRect does: columns 2 to 4 come out 3
// wide. The result counts cells, not pixels.
QRect cellsOf(CellRect rect) { return QRect(QPoint(rect.left, rect.top), QPoint(rect.right, rect.bottom)); }

}  // namespace

SelectTool::SelectTool(ToolContext& context) : Tool(context)
{
    // With transparent blanks, which cells let the picture show depends on the back index.
    connect(&context_.brush, &SharedBrush::changed, this, [this] {
        // imageBackIndex_ is the index the image was last made for, so a brush change that leaves
        // the back index alone repaints nothing.
        if (floating_ && blanks_ == Blanks::Transparent && imageBackIndex_ != context_.brush.get().backIndex())
            emit overlayChanged(QRegion(cellsOf(floating_->placed())));
    });
}

void SelectTool::press(CellPosition cell, Qt::MouseButton)
{
    // A second button pressed during a drag would otherwise move the anchor or the grab point
    // midway.
    if (drag_ != Drag::None) return;
    if (floating_) {
        if (floating_->placed().contains(cell)) {
            drag_ = Drag::Moving;
            // With the block's left column at 5, a press on column 7 grabs it at 2; dragging to
            // column 10 then puts the left column at 8.
            grab_ = {cell.column - floating_->topLeft.column, cell.row - floating_->topLeft.row};
        } else {
            putDown();  // and that is all this click does
        }
        return;
    }
    // A press off the grid keeps whatever selection there is.
    if (!Grid::contains(cell.column, cell.row)) return;
    drag_ = Drag::Marking;
    anchor_ = cell;
    select(CellRect::spanning(cell, cell));
}

void SelectTool::move(CellPosition cell)
{
    // The pointer may leave the grid while marking; the rectangle then reaches to the edge.
    if (drag_ == Drag::Marking) {
        select(CellRect::spanning(anchor_, clampedToGrid(cell)));
    } else if (drag_ == Drag::Moving && floating_) {
        // Not clamped here, since a block may hang over the edge; moveFloatingTo sets the limit.
        moveFloatingTo({cell.column - grab_.column, cell.row - grab_.row});
    }
}

void SelectTool::release(CellPosition cell)
{
    // The drag must still be on for this last move to count, so drag_ is reset only at the end.
    move(cell);
    if (drag_ == Drag::Marking) reportSelection();
    drag_ = Drag::None;
}

void SelectTool::reportSelection()
{
    if (!selection_) return;
    context_.showMessage(tr("Selected %1 x %2 cells at %3, %4")
                             .arg(selection_->width())
                             .arg(selection_->height())
                             .arg(selection_->left)
                             .arg(selection_->top));
}

bool SelectTool::key(const QKeyEvent& event)
{
    if (floating_) {
        const CellPosition at = floating_->topLeft;
        switch (event.key()) {
        case Qt::Key_Left:
            moveFloatingTo({at.column - 1, at.row});
            return true;
        case Qt::Key_Right:
            moveFloatingTo({at.column + 1, at.row});
            return true;
        case Qt::Key_Up:
            moveFloatingTo({at.column, at.row - 1});
            return true;
        case Qt::Key_Down:
            moveFloatingTo({at.column, at.row + 1});
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            putDown();
            return true;
        case Qt::Key_Escape:
            // The selection from before the block floated is untouched and shows again.
            dropFloating();
            return true;
        default:
            return false;
        }
    }
    if (selection_ && event.key() == Qt::Key_Escape) {
        clearSelection();
        return true;
    }
    return false;
}

void SelectTool::deactivate()
{
    // The order matters: putting the block down makes the cells it covers the selection, which is
    // then cleared.
    drag_ = Drag::None;
    putDown();
    clearSelection();
}

std::optional<CellRect> SelectTool::shownRect() const
{
    if (floating_) return floating_->placed();
    return selection_;
}

// Call it after the state has changed, with the rectangle taken before: shownRect supplies the new
// one here. Both are repainted, so that no outline stays behind where the block or selection was.
void SelectTool::changedFrom(std::optional<CellRect> before)
{
    const std::optional<CellRect> now = shownRect();
    QRegion cells;
    if (before) cells += cellsOf(*before);
    if (now) cells += cellsOf(*now);
    if (!cells.isEmpty()) emit overlayChanged(cells);
    emit selectionChanged();
}

void SelectTool::select(CellRect rect)
{
    const CellRect inside = clippedToGrid(rect);
    const std::optional<CellRect> chosen = inside.isEmpty() ? std::nullopt : std::optional(inside);
    // Dragging about within one cell ends here, without repaints or signals.
    if (chosen == selection_) return;
    const std::optional<CellRect> before = shownRect();
    selection_ = chosen;
    changedFrom(before);
}

void SelectTool::clearSelection()
{
    if (!selection_) return;
    const std::optional<CellRect> before = shownRect();
    selection_.reset();
    changedFrom(before);
}

std::optional<CellPosition> SelectTool::floatingTopLeft() const
{
    if (!floating_) return std::nullopt;
    return floating_->topLeft;
}

void SelectTool::startFloating(Block block, const QString& stepName)
{
    // Done before the corner is chosen, because it sets the selection. A block pasted while
    // another floats therefore lands on the first one's corner, or on the part of it inside the
    // grid.
    putDown();
    const std::optional<CellRect> before = shownRect();
    const CellPosition topLeft = selection_ ? CellPosition{selection_->left, selection_->top} : CellPosition{1, 1};
    floating_ = Floating{std::move(block), topLeft, stepName.isEmpty() ? tr("Paste") : stepName};
    // The image still shows the block that floated before, if any.
    imageStale_ = true;
    changedFrom(before);
}

void SelectTool::moveFloatingTo(CellPosition topLeft)
{
    if (!floating_) return;
    // A block 5 wide may go as far left as column -3, where its last column lies on column 1, and
    // as far right as its first column on kColumns. Rows work the same way.
    const CellPosition kept{std::clamp(topLeft.column, 2 - floating_->block.width(), kColumns),
                            std::clamp(topLeft.row, 2 - floating_->block.height(), kRows)};
    if (kept == floating_->topLeft) return;
    const std::optional<CellRect> before = shownRect();
    floating_->topLeft = kept;
    changedFrom(before);
}

void SelectTool::putDown()
{
    if (!floating_) return;
    const std::optional<CellRect> before = shownRect();
    // The block is taken out of floating_ before the document changes, so code run by that change
    // finds nothing floating. The rectangle had to be read before this.
    const Floating put = std::move(*floating_);
    floating_.reset();
    // Enter can put the block down in the middle of a drag; later moves must then do nothing.
    drag_ = Drag::None;
    context_.document.putDown(put.block, put.topLeft, blanks_, context_.brush.get().backIndex(), put.stepName);
    selection_ = clippedToGrid(put.placed());
    changedFrom(before);
}

void SelectTool::dropFloating()
{
    if (!floating_) return;
    const std::optional<CellRect> before = shownRect();
    floating_.reset();
    drag_ = Drag::None;
    changedFrom(before);
}

// A floating block is turned in place and makes no undo step, as it is not yet in the picture.
// Selected cells are copied out, turned and written back over themselves.
void SelectTool::flip(void (Block::*turn)(), const QString& stepName)
{
    if (floating_) {
        (floating_->block.*turn)();
        imageStale_ = true;
        changedFrom(shownRect());
        return;
    }
    if (!selection_) return;
    Block block = Block::copyFrom(context_.document.grid(), *selection_);
    (block.*turn)();
    // Cover, whatever blanks_ says: transparent blanks would leave the old, unturned cells showing
    // through.
    context_.document.putDown(block, {selection_->left, selection_->top}, Blanks::Cover,
                              context_.brush.get().backIndex(), stepName);
}

void SelectTool::flipHorizontal() { flip(&Block::flipHorizontal, tr("Flip Horizontal")); }

void SelectTool::flipVertical() { flip(&Block::flipVertical, tr("Flip Vertical")); }

void SelectTool::setBlanks(Blanks blanks)
{
    if (blanks == blanks_) return;
    blanks_ = blanks;
    // Needed even when nothing floats, as the image is kept for later use.
    imageStale_ = true;
    if (floating_) changedFrom(shownRect());
}

// Made again only when something it shows has changed, so that a move only copies pixels.
const QImage& SelectTool::floatingImage(QSize cellSize) const
{
    // Requires a floating block.
    const Block& block = floating_->block;
    const int backIndex = context_.brush.get().backIndex();
    const bool transparent = blanks_ == Blanks::Transparent;
    // The back index counts only with transparent blanks; otherwise a brush change keeps the
    // image.
    if (!imageStale_ && imageCellSize_ == cellSize && (!transparent || imageBackIndex_ == backIndex)) return image_;
    imageStale_ = false;
    imageCellSize_ = cellSize;
    imageBackIndex_ = backIndex;
    image_ = cellsImage_ ? cellsImage_(block) : QImage();
    if (!transparent || image_.isNull()) return image_;

    // The image needs an alpha channel to hold see-through cells.
    image_ = image_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image_.width() / block.width();
    const int h = image_.height() / block.height();
    QPainter painter(&image_);
    // Source replaces the pixels. The default mode would blend a transparent fill over them and
    // change nothing.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The painter works in device-independent units, while w and h are image pixels. At ratio 2
    // with cells 20 pixels wide, column 3 starts at 40 / 2 = 20 and is 10 wide.
    const qreal ratio = image_.devicePixelRatio();
    for (int row = 1; row <= block.height(); ++row)
        for (int column = 1; column <= block.width(); ++column)
            if (isBlankOn(block.at(column, row), backIndex))
                painter.fillRect(QRectF((column - 1) * w / ratio, (row - 1) * h / ratio, w / ratio, h / ratio),
                                 Qt::transparent);
    return image_;
}

// Dashes of black and white, kDashLength pixels each, at least length pixels along, as a row
// and as a column.
const QImage& SelectTool::dashedLine(int length) const
{
    // Both images are made together at one length, so checking the row is enough. They only ever
    // grow; callers copy the part they need.
    if (dashedRow_.width() >= length) return dashedRow_;
    dashedRow_ = QImage(length, 1, QImage::Format_RGB32);
    dashedColumn_ = QImage(1, length, QImage::Format_RGB32);
    for (int i = 0; i < length; ++i) {
        // Pixels 0 to 2 are black, 3 to 5 white, and 6 is black again.
        const QRgb color = (i / kDashLength) % 2 ? 0xFFFFFFFF : 0xFF000000;
        dashedRow_.setPixel(i, 0, color);
        dashedColumn_.setPixel(0, i, color);
    }
    return dashedRow_;
}

void SelectTool::paintOverlay(CellOverlay& overlay) const
{
    const std::optional<CellRect> shown = shownRect();
    if (!shown) return;
    QPainter& painter = overlay.painter();
    const QRect first = overlay.cellRect({shown->left, shown->top});
    const QRect pixels = first.united(overlay.cellRect({shown->right, shown->bottom}));
    if (floating_) {
        // Cut to the picture, as putting it down cuts it.
        painter.save();
        painter.setClipRect(overlay.cellRect({1, 1}).united(overlay.cellRect({kColumns, kRows})), Qt::IntersectClip);
        // Made at the back buffer's pixels and shown at the zoom, as the picture below it is: the
        // first cell's shown size stands for the font and zoom, the same wherever the block is.
        const QImage& image = floatingImage(overlay.cellRect({1, 1}).size());
        // Smoothed only when shrunk; enlarged pixels keep hard edges.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, pixels.width() < image.width());
        painter.drawImage(pixels, image);
        painter.restore();
    }
    // Four lines a pixel wide, copied from a dashed line drawn once: a stroked dash pattern
    // would cost a move of the block many times more than all else it draws.
    const QImage& row = dashedLine(std::max(pixels.width(), pixels.height()));
    painter.drawImage(pixels.topLeft(), row, QRect(0, 0, pixels.width(), 1));
    // QRect's bottom is the last pixel row inside it, so this line lies within the block's cells;
    // the right edge below does too.
    painter.drawImage(pixels.bottomLeft(), row, QRect(0, 0, pixels.width(), 1));
    // Valid only after the dashedLine call above, which makes the column as well.
    const QImage& column = dashedColumn_;
    painter.drawImage(pixels.topLeft(), column, QRect(0, 0, 1, pixels.height()));
    painter.drawImage(pixels.topRight(), column, QRect(0, 0, 1, pixels.height()));
}

}  // namespace opaltint
