// The picture on screen: an off-screen copy of the grid and its border, repainted from that copy,
// with the overlays drawn over it (the active tool's, the mirror guide and the outline of the cell
// under the pointer). Mouse and key gestures go to the active tool.
#pragma once

#include <QFont>
#include <QImage>
#include <QWidget>
#include <optional>
#include <span>

#include "model/cell_change.h"
#include "render/cell_renderer.h"

namespace opaltint {
class Block;
class Document;
class SharedBrush;
class Tool;
}  // namespace opaltint

class Canvas : public QWidget {
    Q_OBJECT
public:
    Canvas(opaltint::Document& document, opaltint::SharedBrush& brush, QWidget* parent = nullptr);

    // The size the picture needs: the grid and its border.
    QSize pictureSize() const;
    QSize cellSize() const { return renderer_.cellSize(); }

    // The cell under a point of the canvas; it may lie beyond the grid.
    std::optional<opaltint::CellPosition> cellAt(QPoint at) const;
    QRect cellRect(opaltint::CellPosition cell) const;

    // What the canvas shows, every cell rendered; every paint is a copy of it.
    const QImage& backBuffer();

    // Renders every cell and the border into the back buffer and shows it.
    void redrawAll();

    // A block's cells as the picture shows them, in an image of the block's size (device pixels).
    QImage cellsImage(const opaltint::Block& block);

    const QFont& drawingFont() const { return renderer_.font(); }
    // Cells drawn from now on, and the mapping of clicks, take the new cell size at once; the
    // picture on show moves to it at the next full redraw.
    void setDrawingFont(const QFont& font);
    QColor backColor() const;
    void setBackColor(QColor color);

    void setTool(opaltint::Tool* tool);

    // The line between columns 40 and 41, about which mirroring paints.
    void setMirrorGuide(bool shown);
    bool mirrorGuide() const { return mirrorGuide_; }

    // The grid cell under the pointer, if any.
    std::optional<opaltint::CellPosition> pointerCell() const { return pointerCell_; }

signals:
    void pointerCellChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;  // Tab is a character here, not a focus move

private:
    void drawChangedCells(std::span<const opaltint::CellChange> changes);
    void renderPending();
    opaltint::CellPosition cellOrOutside(QPoint at) const;
    void typeCharacter(const QString& text);
    void showPointerAt(std::optional<QPoint> at);
    void endGesture(opaltint::CellPosition cell);
    void updateCells(const QRegion& cells);
    void paintOverlays(QPainter& painter);
    class Overlay;

    opaltint::Document& document_;
    opaltint::SharedBrush& brush_;
    opaltint::CellRenderer renderer_;
    QImage backBuffer_;
    bool fullRedrawPending_ = false;
    opaltint::Tool* tool_ = nullptr;
    // The button whose press began the gesture the tool is in, until its release.
    Qt::MouseButton gestureButton_ = Qt::NoButton;
    opaltint::CellPosition gestureCell_;  // where the gesture was last sent
    std::optional<opaltint::CellPosition> pointerCell_;
    bool mirrorGuide_ = false;
    // The last cell an overlay drew, rendered once: a preview shows many cells of one look.
    QImage overlayCellImage_;
    std::optional<opaltint::Cell> overlayCellLook_;
};
