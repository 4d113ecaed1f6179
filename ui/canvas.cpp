// The canvas.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/canvas.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <utility>

#include "document/document.h"
#include "document/shared_brush.h"
#include "model/block.h"
#include "model/charset.h"
#include "render/shared_look.h"
#include "render/zoomed_picture.h"
#include "tools/tool.h"
#include "ui/cell_cursor.h"
#include "ui/commands.h"

namespace opaltint {

namespace {

// The first widget point at or after a device pixel, at a device pixel ratio.
int pointFrom(int devicePixel, qreal ratio) { return int(std::ceil(devicePixel / ratio - 1e-9)); }

}  // namespace

Canvas::Canvas(Document& document, SharedBrush& brush, const SharedLook& look, QWidget* parent)
    : QWidget(parent), document_(document), brush_(brush), look_(look), renderer_(look.font(), devicePixelRatioF())
{
    setObjectName(QStringLiteral("canvas"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);  // for the outline and the report of the cell under the pointer
    remakePicture();
    connect(&document_, &Document::cellsChanged, this, &Canvas::drawChangedCells);
    connect(&look_, &SharedLook::backColorChanged, this, qOverload<>(&QWidget::update));
    connect(&document_, &Document::pictureReplaced, this, [this] {
        fullRedrawPending_ = true;
        update();
    });
    // The back index decides what a player receives.
    connect(&brush_, &opaltint::SharedBrush::changed, this, [this] {
        if (preview_) followPreview();
    });
}

QSize Canvas::pictureSize() const { return pictureGeometry().logicalSize(); }

void Canvas::setZoom(int zoom)
{
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (zoom == zoom_) return;
    zoom_ = zoom;
    setMinimumSize(pictureSize());
    update();
    followPointer();
    emit zoomChanged(zoom_);
}

std::optional<CellPosition> Canvas::cellAt(QPointF at) const
{
    const auto cell = pictureGeometry().cellAt(at);
    if (!cell) return std::nullopt;
    return CellPosition{cell->x(), cell->y()};
}

QRect Canvas::shownCellRect(CellPosition cell) const { return pictureGeometry().shownCellRect(cell.column, cell.row); }

QRect Canvas::cellRect(CellPosition cell) const
{
    const QRect shown = shownCellRect(cell);
    const qreal ratio = renderer_.devicePixelRatio();
    return QRect(QPoint(pointFrom(shown.left(), ratio), pointFrom(shown.top(), ratio)),
                 QPoint(pointFrom(shown.right() + 1, ratio) - 1, pointFrom(shown.bottom() + 1, ratio) - 1));
}

const QImage& Canvas::backBuffer()
{
    renderPending();
    return backBuffer_;
}

void Canvas::redrawAll()
{
    fullRedrawPending_ = true;
    renderPending();
    update();
}

QImage Canvas::cellsImage(const Block& block)
{
    const QSize cell = renderer_.deviceCellSize();
    QImage image(cell.width() * block.width(), cell.height() * block.height(), CellRenderer::kFormat);
    if (image.isNull()) return image;
    const PaletteColors colors = PaletteColors::standard();
    for (int row = 1; row <= block.height(); ++row) {
        for (int column = 1; column <= block.width(); ++column) {
            const Cell& c = block.at(column, row);
            renderer_.drawCell(image, column, row, c.ch, colors.fg(c.fg), colors.bg(c.bg));
        }
    }
    image.setDevicePixelRatio(renderer_.devicePixelRatio());
    return image;
}

// Full redraws wait for the next paint, so that several steps in a row render the picture once.
void Canvas::renderPending()
{
    if (!fullRedrawPending_) return;
    fullRedrawPending_ = false;
    if (preview_) preview_->update(document_.grid(), brush_.get().backIndex());
    renderer_.drawGrid(backBuffer_, shownPicture(), opaltint::PaletteColors::standard());
}

void Canvas::showAs(std::optional<opaltint::PlayerView> view)
{
    if (view == shownAs()) return;
    preview_ = view ? std::make_unique<opaltint::PlayerPreview>(*view) : nullptr;
    // A gesture in progress ends with the picture it was drawing on.
    if (gestureButton_ != Qt::NoButton) endGesture(gestureCell_);
    fullRedrawPending_ = true;
    update();
}

std::optional<opaltint::PlayerView> Canvas::shownAs() const
{
    return preview_ ? std::optional(preview_->view()) : std::nullopt;
}

const opaltint::Grid& Canvas::shownPicture() const { return preview_ ? preview_->shown() : document_.grid(); }

// Draws the rows of the player's view that the picture or the back index changed.
void Canvas::followPreview()
{
    if (fullRedrawPending_) return;  // the next paint works out and draws the whole view
    const opaltint::RowSet rows = preview_->update(document_.grid(), brush_.get().backIndex());
    if (rows.none()) return;
    std::vector<opaltint::CellChange> cells;
    int top = opaltint::kRows, bottom = 1;
    for (int row = 1; row <= opaltint::kRows; ++row) {
        if (!rows.test(std::size_t(row - 1))) continue;
        top = std::min(top, row);
        bottom = row;
        for (int column = 1; column <= opaltint::kColumns; ++column)
            cells.push_back({std::uint8_t(column), std::uint8_t(row), {}, preview_->shown().at(column, row)});
    }
    renderer_.drawCells(backBuffer_, preview_->shown(), cells, opaltint::PaletteColors::standard());
    updateCellBounds(1, top, opaltint::kColumns, bottom);
}

// A new cell size or device pixel ratio: a back buffer of the new size, the whole picture in it.
void Canvas::remakePicture()
{
    backBuffer_ = renderer_.makeBackBuffer();
    overlayCellLook_.reset();
    fullRedrawPending_ = true;
    renderPending();
    setMinimumSize(pictureSize());
    update();
}

void Canvas::matchDevicePixelRatio()
{
    const qreal ratio = devicePixelRatioF();
    if (ratio == renderer_.devicePixelRatio()) return;
    renderer_.setFont(renderer_.font(), ratio);
    remakePicture();
}

void Canvas::drawChangedCells(std::span<const CellChange> changes)
{
    if (changes.empty()) return;
    if (preview_) {
        followPreview();
        return;
    }
    // Drawn as the grid now holds them: after an undo, as they were before.
    if (!fullRedrawPending_) renderer_.drawCells(backBuffer_, document_.grid(), changes, PaletteColors::standard());
    // One update of the cells' bounds: a fill's thousands of cells make one repaint, not thousands.
    int left = kColumns, top = kRows, right = 1, bottom = 1;
    for (const CellChange& change : changes) {
        left = std::min<int>(left, change.column);
        right = std::max<int>(right, change.column);
        top = std::min<int>(top, change.row);
        bottom = std::max<int>(bottom, change.row);
    }
    updateCellBounds(left, top, right, bottom);
}

void Canvas::updateCellBounds(int left, int top, int right, int bottom)
{
    const opaltint::PictureGeometry geometry = pictureGeometry();
    update(geometry.cellUpdateRect(left, top) | geometry.cellUpdateRect(right, bottom));
}

void Canvas::showDrawingFont()
{
    renderer_.setFont(look_.font(), devicePixelRatioF());
    remakePicture();
}

QColor Canvas::backColor() const { return look_.backColor(); }

void Canvas::setTool(Tool* tool)
{
    if (tool_ == tool) return;
    if (tool_) {
        tool_->deactivate();
        disconnect(tool_, nullptr, this, nullptr);
    }
    // A gesture in progress ended with the tool; the rest of it goes to no one.
    gestureButton_ = Qt::NoButton;
    tool_ = tool;
    if (tool_) {
        connect(tool_, &Tool::overlayChanged, this, &Canvas::updateCells);
        connect(tool_, &Tool::overlayCellsChanged, this, &Canvas::updateMarkedCells);
    }
    update();
}

void Canvas::setCellCursor(CellCursor* cursor)
{
    cellCursor_ = cursor;
    connect(cursor, &CellCursor::changedAt, this, [this](CellPosition cell) {
        update(pictureGeometry().cellUpdateRect(cell.column, cell.row));
        if (!cellCursor_->cell()) emit reportedCellChanged();  // hidden: the pointer's cell again
    });
    connect(cursor, &CellCursor::moved, this, [this] {
        reportsCursor_ = true;
        emit reportedCellChanged();
    });
}

std::optional<CellPosition> Canvas::reportedCell() const
{
    if (reportsCursor_ && cellCursor_) {
        if (const auto cell = cellCursor_->cell()) return cell;
    }
    return pointerCell_;
}

void Canvas::setMirrorGuide(MirrorAxes axes)
{
    if (axes == mirrorGuide_) return;
    mirrorGuide_ = axes;
    update();
}

void Canvas::setGridSpacing(int spacing)
{
    spacing = std::max(spacing, 0);
    if (spacing == gridSpacing_) return;
    gridSpacing_ = spacing;
    update();
}

const Canvas::CellEdges& Canvas::cellEdges() const
{
    const PictureGeometry geometry = pictureGeometry();
    CellEdges& edges = cellEdges_;
    if (edges.deviceCellSize == geometry.deviceCellSize() && edges.devicePixelRatio == geometry.devicePixelRatio() &&
        edges.zoom == geometry.zoom())
        return edges;
    edges.deviceCellSize = geometry.deviceCellSize();
    edges.devicePixelRatio = geometry.devicePixelRatio();
    edges.zoom = geometry.zoom();
    edges.apart = true;
    for (int column = 1; column <= kColumns; ++column) {
        const QRect cell = geometry.cellUpdateRect(column, 1);
        const auto i = std::size_t(column - 1);
        edges.left[i] = cell.left();
        edges.right[i] = cell.right();
        if (i > 0 && edges.left[i] <= edges.right[i - 1]) edges.apart = false;
    }
    for (int row = 1; row <= kRows; ++row) {
        const QRect cell = geometry.cellUpdateRect(1, row);
        const auto i = std::size_t(row - 1);
        edges.top[i] = cell.top();
        edges.bottom[i] = cell.bottom();
        if (i > 0 && edges.top[i] <= edges.bottom[i - 1]) edges.apart = false;
    }
    return edges;
}

void Canvas::updateCells(const QRegion& cells)
{
    const CellEdges& edges = cellEdges();
    const PictureGeometry geometry = pictureGeometry();
    updateRects_.clear();
    bool apart = edges.apart;
    for (const QRect& run : cells) {
        // A floating block and its outline can reach beyond the grid; they are rare.
        if (!Grid::contains(run.left(), run.top()) || !Grid::contains(run.right(), run.bottom())) {
            updateRects_.push_back(geometry.cellUpdateRect(run.left(), run.top()) |
                                   geometry.cellUpdateRect(run.right(), run.bottom()));
            apart = false;
            continue;
        }
        const auto at = [](int index) { return std::size_t(index - 1); };
        updateRects_.push_back(QRect(QPoint(edges.left[at(run.left())], edges.top[at(run.top())]),
                                     QPoint(edges.right[at(run.right())], edges.bottom[at(run.bottom())])));
    }
    updateRects(apart);
}

// Rows with the same runs as the row above join its band, as a region keeps its rectangles: an
// update of cells that already wait for a repaint is then found equal at once.
void Canvas::updateMarkedCells(const CellMarks& cells)
{
    const CellEdges& edges = cellEdges();
    std::vector<QRect>& rects = updateRects_;
    rects.clear();
    std::size_t band = 0;  // where the band above starts
    std::size_t row = 0;  // where the row being read starts
    const auto joinBand = [&] {
        const std::size_t runs = rects.size() - row;
        const bool same = row - band == runs && rects[band].bottom() + 1 == rects[row].top() &&
            std::equal(rects.begin() + std::ptrdiff_t(band), rects.begin() + std::ptrdiff_t(row),
                       rects.begin() + std::ptrdiff_t(row), [](const QRect& above, const QRect& below) {
                           return above.left() == below.left() && above.right() == below.right();
                       });
        if (!same) {
            band = row;
            return;
        }
        for (std::size_t i = band; i < row; ++i) rects[i].setBottom(rects[row].bottom());
        rects.resize(row);
    };
    int lastRow = 0;
    cells.forEachRun([&](int cellRow, int first, int last) {
        if (cellRow != lastRow) {
            if (lastRow != 0) joinBand();
            row = rects.size();
            lastRow = cellRow;
        }
        const auto at = [](int index) { return std::size_t(index - 1); };
        rects.push_back(QRect(QPoint(edges.left[at(first)], edges.top[at(cellRow)]),
                              QPoint(edges.right[at(last)], edges.bottom[at(cellRow)])));
    });
    if (lastRow != 0) joinBand();
    updateRects(edges.apart);
}

// The cells' rectangles keep their bands and order as pixels, so they make a region in one go,
// unless neighbours share points (a device pixel ratio or zoom with fractions): then they are united.
void Canvas::updateRects(bool apart)
{
    QRegion region;
    if (apart) {
        region.setRects(updateRects_.data(), int(updateRects_.size()));
    } else {
        for (const QRect& rect : updateRects_) region += rect;
    }
    update(region);
}

// What tools draw their overlays with: the canvas's painter, set to the picture's device pixels,
// and the cells as shown in them.
class Canvas::Overlay : public CellOverlay {
public:
    Overlay(Canvas& canvas, QPainter& painter) : canvas_(canvas), painter_(painter) {}

    QPainter& painter() override { return painter_; }
    QRect cellRect(CellPosition cell) const override { return canvas_.shownCellRect(cell); }
    // The cell at the back buffer's device pixels, drawn over the cell as shown.
    void drawCell(CellPosition cell, Cell look) override
    {
        if (canvas_.overlayCellLook_ != look) {
            const PaletteColors colors = PaletteColors::standard();
            QImage& image = canvas_.overlayCellImage_;
            image = QImage(canvas_.renderer_.deviceCellSize(), CellRenderer::kFormat);
            canvas_.renderer_.drawCell(image, 1, 1, look.ch, colors.fg(look.fg), colors.bg(look.bg));
            canvas_.overlayCellLook_ = look;
        }
        painter_.drawImage(cellRect(cell), canvas_.overlayCellImage_);
    }

private:
    Canvas& canvas_;
    QPainter& painter_;
};

bool Canvas::event(QEvent* event)
{
    // Moved to a screen of another device pixel ratio: rendered again at its device pixels.
    if (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show) matchDevicePixelRatio();
    // Scrolled: another cell may now lie under a pointer that has not moved.
    if (event->type() == QEvent::Move) followPointer();
    return QWidget::event(event);
}

void Canvas::paintEvent(QPaintEvent* event)
{
    renderPending();
    QPainter painter(this);
    const PictureGeometry geometry = pictureGeometry();
    // The back colour wherever no pixel of the picture shows, then the picture over the rest.
    const QSize device = geometry.zoomedDeviceSize();
    const qreal ratio = geometry.devicePixelRatio();
    const QRect picture(0, 0, int(device.width() / ratio), int(device.height() / ratio));
    for (const QRect& around : event->region().subtracted(picture)) painter.fillRect(around, look_.backColor());
    // Rectangle by rectangle: a preview's cells across the picture must not copy all of it.
    for (const QRect& rect : event->region())
        paintZoomedPicture(painter, backBuffer_, geometry, rect, {}, GridLines{gridSpacing_});
    paintOverlays(painter);  // the painter keeps to the region
}

// In device pixels, so that an outline is as thin as the screen allows and lies inside the cell as
// shown at every zoom and ratio.
void Canvas::paintOverlays(QPainter& painter)
{
    const qreal ratio = renderer_.devicePixelRatio();
    painter.save();
    painter.scale(1 / ratio, 1 / ratio);
    if (tool_) {
        Overlay overlay(*this, painter);
        tool_->paintOverlay(overlay);
    }
    using Axes = MirrorAxes;
    std::vector<QLine> axes;
    if (mirrorGuide_ == Axes::Vertical || mirrorGuide_ == Axes::Both) {
        // Along the left edge of column 41, the full height of the grid.
        const QRect top = shownCellRect({kColumns / 2 + 1, 1});
        const QRect bottom = shownCellRect({kColumns / 2 + 1, kRows});
        axes.push_back(QLine(top.topLeft(), bottom.bottomLeft()));
    }
    if (mirrorGuide_ == Axes::Horizontal || mirrorGuide_ == Axes::Both) {
        // Along the top edge of row 21, the full width of the grid.
        const QRect left = shownCellRect({1, kRows / 2 + 1});
        const QRect right = shownCellRect({kColumns, kRows / 2 + 1});
        axes.push_back(QLine(left.topLeft(), right.topRight()));
    }
    for (const QLine& axis : axes) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(axis);
        painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
        painter.drawLine(axis);
    }
    if (pointerCell_) {
        // Dotted, to tell it from the Text tool's solid caret.
        const QRect cell = shownCellRect(*pointerCell_).adjusted(0, 0, -1, -1);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(cell);
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter.drawRect(cell);
    }
    if (const auto cursor = cellCursor_ ? cellCursor_->cell() : std::nullopt)
        CellCursor::paint(painter, shownCellRect(*cursor));
    painter.restore();
}

CellPosition Canvas::cellOrOutside(QPointF at) const
{
    if (const auto cell = cellAt(at)) return *cell;
    // Left of or above the grid: a cell that no grid holds, but in the right direction.
    const PictureGeometry geometry = pictureGeometry();
    const QRect first = geometry.shownCellRect(1, 1);
    const auto inside = cellAt(QPointF(std::max(at.x(), 0.0), std::max(at.y(), 0.0)));
    const qreal ratio = geometry.devicePixelRatio();
    const auto before = [ratio](qreal point, int shownCell) {
        return -(int(std::ceil(-point * ratio)) / std::max(1, shownCell));
    };
    const int column = at.x() < 0 ? before(at.x(), first.width()) : inside ? inside->column : 1;
    const int row = at.y() < 0 ? before(at.y(), first.height()) : inside ? inside->row : 1;
    return {column, row};
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    showPointerAt(at);
    if (cellCursor_) cellCursor_->hide();  // the mouse takes over
    // Another button pressed during a gesture is not a gesture of its own.
    if (gestureButton_ != Qt::NoButton) return;
    // A press that maps to no cell is ignored, as every tool expects.
    const auto cell = cellAt(at);
    if (!tool_ || !cell || preview_) return;
    gestureButton_ = event->button();
    gestureCell_ = *cell;
    tool_->press(*cell, event->button());
}

void Canvas::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    const bool reportedCursor = std::exchange(reportsCursor_, false);
    showPointerAt(at);
    if (reportedCursor) emit reportedCellChanged();
    if (gestureButton_ == Qt::NoButton) return;
    // The release went elsewhere (another window took the mouse): the gesture ends where it was last.
    if (!(event->buttons() & gestureButton_)) {
        endGesture(gestureCell_);
        return;
    }
    gestureCell_ = cellOrOutside(at);
    tool_->move(gestureCell_);
}

// The canvas keeps the mouse while a button is held, so a release beyond the window comes here too.
void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    showPointerAt(at);
    if (event->button() == gestureButton_) endGesture(cellOrOutside(at));
}

void Canvas::endGesture(CellPosition cell)
{
    gestureButton_ = Qt::NoButton;
    if (tool_) tool_->release(cell);
}

void Canvas::leaveEvent(QEvent*) { showPointerAt(std::nullopt); }

void Canvas::followPointer()
{
    if (!underMouse()) {
        showPointerAt(std::nullopt);
        return;
    }
    const QPoint at = mapFromGlobal(QCursor::pos());
    showPointerAt(rect().contains(at) ? std::optional<QPointF>(at) : std::nullopt);
}

void Canvas::showPointerAt(std::optional<QPointF> at)
{
    std::optional<CellPosition> cell = at ? cellAt(*at) : std::nullopt;
    if (cell && !Grid::contains(cell->column, cell->row)) cell.reset();
    if (cell == pointerCell_) return;
    // Every point that shows a device pixel of the outline, which the points of a click need not reach.
    const PictureGeometry geometry = pictureGeometry();
    if (pointerCell_) update(geometry.cellUpdateRect(pointerCell_->column, pointerCell_->row));
    pointerCell_ = cell;
    if (pointerCell_) update(geometry.cellUpdateRect(pointerCell_->column, pointerCell_->row));
    if (!reportsCursor_) emit reportedCellChanged();
}

// Ctrl+wheel zooms; a plain wheel goes on to the scroll area, which scrolls.
void Canvas::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() == Qt::ShiftModifier && event->angleDelta().y() != 0) {
        event->accept();
        emit sidewaysScrollRequested(event->angleDelta().y());
        return;
    }
    if (!(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    event->accept();
    wheelAngle_ += event->angleDelta().y();
    const int steps = wheelAngle_ / kWheelNotch;
    wheelAngle_ -= steps * kWheelNotch;
    if (steps != 0) emit zoomStepsRequested(steps, event->position());
}

void Canvas::keyPressEvent(QKeyEvent* event)
{
    if (tool_ && !preview_ && tool_->key(*event)) return;
    if (cellCursor_ && !preview_ && cellCursor_->key(*event, pointerCell_)) return;
    if (event->text().isEmpty() || isCommandKey(*event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    typeCharacter(event->text());
}

// A Ctrl or Alt key of one of the window's commands, even of one that cannot run now (Zoom In at
// the largest zoom, Undo with nothing to undo), is never a character: Qt passes on the key of a
// disabled command as if it had none. Plain keys, such as Delete without a selection, still are.
bool Canvas::isCommandKey(const QKeyEvent& event) const
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier))) return false;
    const auto key = Qt::Key(event.key());
    // Shift is part of some keys themselves, as in Ctrl++ typed as Ctrl+Shift+=.
    const QKeySequence typed(QKeyCombination(modifiers, key));
    const QKeySequence unshifted(QKeyCombination(modifiers & ~Qt::ShiftModifier, key));
    return commands_ && (commands_->hasKey(typed) || commands_->hasKey(unshifted));
}

// The typed character becomes the brush character, control characters included.
void Canvas::typeCharacter(const QString& text)
{
    const auto byte = byteFromUnicode(text.toUcs4().value(0));
    if (!byte) return;  // no such character in a picture
    brush_.change([&](Brush& brush) { brush.setCharacter(*byte); });
}

void Canvas::type(unsigned char byte)
{
    const char32_t c = unicodeFromByte(byte);
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&c, 1));
    keyPressEvent(&typed);
}

bool Canvas::focusNextPrevChild(bool) { return false; }

}  // namespace opaltint
