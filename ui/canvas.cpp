// The canvas.
#include "ui/canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "document/document.h"
#include "document/shared_brush.h"
#include "model/charset.h"
#include "render/zoomed_picture.h"
#include "tools/tool.h"

using opaltint::CellPosition;

namespace {

constexpr int kWheelStep = 120;  // the angle of one notch of a mouse wheel, in eighths of a degree

// The first widget point at or after a device pixel, at a device pixel ratio.
int pointFrom(int devicePixel, qreal ratio) { return int(std::ceil(devicePixel / ratio - 1e-9)); }

}  // namespace

Canvas::Canvas(opaltint::Document& document, opaltint::SharedBrush& brush, QWidget* parent)
    : QWidget(parent), document_(document), brush_(brush), renderer_(opaltint::startDrawingFont(), devicePixelRatioF())
{
    setObjectName(QStringLiteral("canvas"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    remakePicture();
    connect(&document_, &opaltint::Document::cellsChanged, this, &Canvas::drawChangedCells);
    connect(&document_, &opaltint::Document::pictureReplaced, this, [this] {
        fullRedrawPending_ = true;
        update();
    });
}

QSize Canvas::pictureSize() const { return pictureGeometry().logicalSize(); }

void Canvas::setZoom(int zoom)
{
    zoom = std::clamp(zoom, opaltint::kMinZoom, opaltint::kMaxZoom);
    if (zoom == zoom_) return;
    zoom_ = zoom;
    setMinimumSize(pictureSize());
    update();
    emit zoomChanged(zoom_);
}

std::optional<CellPosition> Canvas::cellAt(QPointF at) const
{
    const auto cell = pictureGeometry().cellAt(at);
    if (!cell) return std::nullopt;
    return CellPosition{cell->x(), cell->y()};
}

QRect Canvas::cellRect(CellPosition cell) const
{
    const QRect shown = pictureGeometry().shownCellRect(cell.column, cell.row);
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

// Full redraws wait for the next paint, so that several steps in a row render the picture once.
void Canvas::renderPending()
{
    if (!fullRedrawPending_) return;
    fullRedrawPending_ = false;
    renderer_.drawGrid(backBuffer_, document_.grid(), opaltint::PaletteColors::standard());
}

// A new cell size or device pixel ratio: a back buffer of the new size, the whole picture in it.
void Canvas::remakePicture()
{
    backBuffer_ = renderer_.makeBackBuffer();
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

void Canvas::drawChangedCells(std::span<const opaltint::CellChange> changes)
{
    const opaltint::PaletteColors colors = opaltint::PaletteColors::standard();
    const opaltint::PictureGeometry geometry = pictureGeometry();
    for (const opaltint::CellChange& change : changes) {
        const opaltint::Cell& cell = document_.grid().at(change.column, change.row);  // after an undo, the before
        if (!fullRedrawPending_)
            renderer_.drawCell(backBuffer_, change.column, change.row, cell.ch, colors.fg(cell.fg), colors.bg(cell.bg));
        update(geometry.cellUpdateRect(change.column, change.row));
    }
}

void Canvas::setDrawingFont(const QFont& font)
{
    renderer_.setFont(font, devicePixelRatioF());
    remakePicture();
}

void Canvas::setBackColor(QColor color)
{
    if (color == backColor_) return;
    backColor_ = color;
    update();
    emit backColorChanged(color);
}

void Canvas::setTool(opaltint::Tool* tool)
{
    if (tool_ == tool) return;
    if (tool_) {
        tool_->deactivate();
        disconnect(tool_, nullptr, this, nullptr);
    }
    tool_ = tool;
    if (tool_) {
        connect(tool_, &opaltint::Tool::overlayChanged, this, [this](QRect cells) {
            const QRect first = cellRect({cells.left(), cells.top()});
            const QRect last = cellRect({cells.right(), cells.bottom()});
            update((first | last).adjusted(-1, -1, 1, 1));
        });
    }
    update();
}

bool Canvas::event(QEvent* event)
{
    // Moved to a screen of another device pixel ratio: rendered again at its device pixels.
    if (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show) matchDevicePixelRatio();
    return QWidget::event(event);
}

void Canvas::paintEvent(QPaintEvent* event)
{
    renderPending();
    QPainter painter(this);
    const opaltint::PictureGeometry geometry = pictureGeometry();
    // The back colour wherever no pixel of the picture shows, then the picture over the rest.
    const QSize device = geometry.zoomedDeviceSize();
    const qreal ratio = geometry.devicePixelRatio();
    const QRect picture(0, 0, int(device.width() / ratio), int(device.height() / ratio));
    for (const QRect& around : QRegion(event->rect()).subtracted(picture)) painter.fillRect(around, backColor_);
    opaltint::paintZoomedPicture(painter, backBuffer_, geometry, event->rect());
    if (tool_) tool_->paintOverlay(painter, [this](CellPosition cell) { return cellRect(cell); });
}

CellPosition Canvas::cellOrOutside(QPointF at) const
{
    if (const auto cell = cellAt(at)) return *cell;
    // Left of or above the grid: a cell that no grid holds, but in the right direction.
    const opaltint::PictureGeometry geometry = pictureGeometry();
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
    // A press that maps to no cell is ignored, as every tool expects.
    const auto cell = cellAt(event->position());
    if (tool_ && cell) tool_->press(*cell, event->button());
}

void Canvas::mouseMoveEvent(QMouseEvent* event)
{
    if (tool_) tool_->move(cellOrOutside(event->position()));
}

void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (tool_) tool_->release(cellOrOutside(event->position()));
}

// Ctrl+wheel zooms; a plain wheel goes on to the scroll area, which scrolls.
void Canvas::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    event->accept();
    wheelAngle_ += event->angleDelta().y();
    const int steps = wheelAngle_ / kWheelStep;
    wheelAngle_ -= steps * kWheelStep;
    if (steps != 0) emit zoomStepsRequested(steps, event->position());
}

void Canvas::keyPressEvent(QKeyEvent* event)
{
    if (tool_ && tool_->key(*event)) return;
    if (event->text().isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    typeCharacter(event->text());
}

// The typed character becomes the brush character, control characters included.
void Canvas::typeCharacter(const QString& text)
{
    const auto byte = opaltint::byteFromUnicode(text.toUcs4().value(0));
    if (!byte) return;  // no such character in a picture
    brush_.change([&](opaltint::Brush& brush) { brush.setCharacter(*byte); });
}

bool Canvas::focusNextPrevChild(bool) { return false; }
