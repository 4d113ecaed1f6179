// The picture on screen: an off-screen copy of the grid and its border at the screen's device
// pixels, shown at a zoom with the back colour around it and the overlays drawn over it (the active
// tool's, the mirror guide and the outline of the cell under the pointer). Mouse and key gestures
// go to the active tool.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "io/player_preview.h"
#include "model/cell_change.h"
#include "model/geometry.h"
#include "render/cell_renderer.h"
#include "render/picture_geometry.h"

namespace opaltint {

class CellMarks;
class CommandTable;

class Block;
class CellCursor;
class Document;
class SharedBrush;
class SharedLook;
class Tool;

class Canvas : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWheelNotch = 120;  // the angle of one notch of a mouse wheel, in eighths of a degree

    Canvas(Document& document, SharedBrush& brush, const SharedLook& look, QWidget* parent = nullptr);

    // The picture as shown, the grid and its border at the zoom, in widget points: the least size
    // of the canvas.
    QSize pictureSize() const;
    // A cell at 100 %, in widget points (rounded up where the device pixel ratio does not divide it).
    QSize cellSize() const { return renderer_.cellSize(); }
    // Where the cells lie on the canvas, at its zoom and device pixel ratio.
    PictureGeometry pictureGeometry() const { return renderer_.geometry(zoom_); }

    int zoom() const { return zoom_; }
    void setZoom(int zoom);

    // The cell shown under a point of the canvas; it may lie beyond the grid.
    std::optional<CellPosition> cellAt(QPointF at) const;
    // The points of the canvas whose clicks hit the cell: the cell as shown, at any zoom.
    QRect cellRect(CellPosition cell) const;
    // The same cell in the device pixels of the picture as shown, where the overlays are drawn.
    QRect shownCellRect(CellPosition cell) const;

    // The picture at device pixels, every cell rendered; every paint shows it.
    const QImage& backBuffer();

    // Renders every cell and the border into the back buffer and shows it.
    void redrawAll();

    // A block's cells as the picture shows them, in an image of the block's size (device pixels).
    QImage cellsImage(const Block& block);

    const QFont& drawingFont() const { return renderer_.font(); }
    // Renders the whole picture at once in the look's new font, at its cell size.
    void showDrawingFont();
    // The colour around the picture.
    QColor backColor() const;

    void setTool(Tool* tool);
    // The commands whose keys are never typed as characters.
    void setCommands(const CommandTable* commands) { commands_ = commands; }
    // Offered the keys the tool leaves, drawn over the overlays, and hidden by a press of the mouse.
    void setCellCursor(CellCursor* cursor);
    // What typing the byte's character does: the tool takes it (Text writes it), or it becomes the
    // brush character.
    void type(unsigned char byte);

    // The lines about which mirroring paints: between columns 40 and 41, between rows 20 and 21,
    // or both; none for MirrorAxes::None.
    void setMirrorGuide(MirrorAxes axes);

    // Lines between the cells, every `spacing` columns and rows, drawn over the picture and never
    // into it; 0 for none, as at start.
    int gridSpacing() const { return gridSpacing_; }
    void setGridSpacing(int spacing);
    // Shows the picture as a player sees it in view, or as drawn for none. While a player's view
    // shows, no gesture reaches the tool, so the picture changes only through commands (undo,
    // paste, load), and the view follows each change at once.
    void showAs(std::optional<opaltint::PlayerView> view);
    std::optional<opaltint::PlayerView> shownAs() const;
    // The cells the back buffer shows: the picture, or what the player receives of it.
    const opaltint::Grid& shownPicture() const;

    // The grid cell under the pointer, if any.
    std::optional<CellPosition> pointerCell() const { return pointerCell_; }
    // The cell the status bar reports: the cell cursor's from when it moves until the mouse
    // moves, otherwise the pointer's.
    std::optional<CellPosition> reportedCell() const;

signals:
    void reportedCellChanged();
    void zoomChanged(int zoom);
    // Ctrl+wheel: zoom by that many steps (up is in) around the point of the canvas.
    void zoomStepsRequested(int steps, QPointF at);
    // Shift+wheel: scroll sideways by the wheel's angle, as the wheel alone scrolls up and down.
    void sidewaysScrollRequested(int angle);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;  // Tab is a character here, not a focus move

private:
    void drawChangedCells(std::span<const CellChange> changes);
    void followPreview();
    void updateCellBounds(int left, int top, int right, int bottom);
    void renderPending();
    void matchDevicePixelRatio();
    void remakePicture();
    CellPosition cellOrOutside(QPointF at) const;
    bool isCommandKey(const QKeyEvent& event) const;
    void typeCharacter(const QString& text);
    void showPointerAt(std::optional<QPointF> at);
    void followPointer();  // where the pointer now is, after the picture moved under it
    void endGesture(CellPosition cell);
    void updateCells(const QRegion& cells);
    void updateMarkedCells(const CellMarks& cells);
    void updateRects(bool apart);  // updateRects_ as one region
    // The widget points each column's and each row's cells are shown in, rounded outward
    // (cellUpdateRect), kept for the geometry they were worked out at: a preview's update is many
    // runs of cells, each a look-up.
    struct CellEdges {
        QSize deviceCellSize;
        qreal devicePixelRatio = 0;
        int zoom = 0;
        bool apart = true;  // no two neighbours share a point
        std::array<int, kColumns> left;
        std::array<int, kColumns> right;
        std::array<int, kRows> top;
        std::array<int, kRows> bottom;
    };
    const CellEdges& cellEdges() const;
    void paintOverlays(QPainter& painter);
    class Overlay;

    Document& document_;
    SharedBrush& brush_;
    const SharedLook& look_;
    CellRenderer renderer_;
    QImage backBuffer_;
    std::unique_ptr<opaltint::PlayerPreview> preview_;  // while a player's view shows
    bool fullRedrawPending_ = false;
    int zoom_ = kActualSize;
    int wheelAngle_ = 0;  // of a Ctrl+wheel turn, not yet a whole step
    Tool* tool_ = nullptr;
    const CommandTable* commands_ = nullptr;
    CellCursor* cellCursor_ = nullptr;
    bool reportsCursor_ = false;  // the keys moved the cell cursor after the mouse last moved
    // The button whose press began the gesture the tool is in, until its release.
    Qt::MouseButton gestureButton_ = Qt::NoButton;
    CellPosition gestureCell_;  // where the gesture was last sent
    std::optional<CellPosition> pointerCell_;
    MirrorAxes mirrorGuide_ = MirrorAxes::None;
    int gridSpacing_ = 0;
    // The last cell an overlay drew, rendered once: a preview shows many cells of one look.
    QImage overlayCellImage_;
    std::optional<Cell> overlayCellLook_;
    mutable CellEdges cellEdges_;
    std::vector<QRect> updateRects_;  // kept from update to update, so that a preview allocates nothing
};

}  // namespace opaltint
