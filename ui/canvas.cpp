// The canvas.
#include "ui/canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "document/document.h"
#include "document/shared_brush.h"
#include "model/charset.h"
#include "tools/tool.h"

using opaltint::CellPosition;

Canvas::Canvas(opaltint::Document& document, opaltint::SharedBrush& brush, QWidget* parent)
    : QWidget(parent), document_(document), brush_(brush), renderer_(opaltint::startDrawingFont())
{
    setObjectName(QStringLiteral("canvas"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setBackColor(Qt::black);
    backBuffer_ = QImage(QSize(1, 1), opaltint::CellRenderer::kFormat);
    backBuffer_.fill(Qt::black);
    connect(&document_, &opaltint::Document::cellsChanged, this, &Canvas::drawChangedCells);
    connect(&document_, &opaltint::Document::pictureReplaced, this, [this] {
        fullRedrawPending_ = true;
        update();
    });
}

QSize Canvas::pictureSize() const
{
    return {opaltint::kColumns * cellSize().width() + 1, opaltint::kRows * cellSize().height() + 1};
}

std::optional<CellPosition> Canvas::cellAt(QPoint at) const
{
    if (at.x() < 0 || at.y() < 0 || cellSize().isEmpty()) return std::nullopt;
    return CellPosition{at.x() / cellSize().width() + 1, at.y() / cellSize().height() + 1};
}

QRect Canvas::cellRect(CellPosition cell) const { return renderer_.cellRect(cell.column, cell.row); }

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

void Canvas::drawChangedCells(std::span<const opaltint::CellChange> changes)
{
    const opaltint::PaletteColors colors = opaltint::PaletteColors::standard();
    for (const opaltint::CellChange& change : changes) {
        const opaltint::Cell& cell = document_.grid().at(change.column, change.row);  // after an undo, the before
        if (!fullRedrawPending_)
            renderer_.drawCell(backBuffer_, change.column, change.row, cell.ch, colors.fg(cell.fg), colors.bg(cell.bg));
        update(renderer_.cellRect(change.column, change.row));
    }
}

void Canvas::setDrawingFont(const QFont& font) { renderer_.setFont(font); }

QColor Canvas::backColor() const { return palette().color(QPalette::Window); }

void Canvas::setBackColor(QColor color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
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

void Canvas::paintEvent(QPaintEvent* event)
{
    renderPending();
    QPainter painter(this);
    painter.drawImage(event->rect(), backBuffer_, event->rect());
    if (tool_) tool_->paintOverlay(painter, [this](CellPosition cell) { return cellRect(cell); });
}

void Canvas::resizeEvent(QResizeEvent*)
{
    // The buffer follows the canvas, keeping what overlaps; what it gains starts black.
    if (backBuffer_.size() != size()) {
        QImage resized(size(), opaltint::CellRenderer::kFormat);
        resized.fill(Qt::black);
        QPainter(&resized).drawImage(0, 0, backBuffer_);
        backBuffer_ = std::move(resized);
    }
    redrawAll();
}

CellPosition Canvas::cellOrOutside(QPoint at) const
{
    if (const auto cell = cellAt(at)) return *cell;
    // Left of or above the grid: a cell that no grid holds, but in the right direction.
    const int w = std::max(1, cellSize().width());
    const int h = std::max(1, cellSize().height());
    return {at.x() < 0 ? -((-at.x()) / w) : at.x() / w + 1, at.y() < 0 ? -((-at.y()) / h) : at.y() / h + 1};
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // A press that maps to no cell is ignored, as every tool expects.
    const auto cell = cellAt(at);
    if (tool_ && cell) tool_->press(*cell, event->button());
}

void Canvas::mouseMoveEvent(QMouseEvent* event)
{
    if (tool_) tool_->move(cellOrOutside(event->position().toPoint()));
}

void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (tool_) tool_->release(cellOrOutside(event->position().toPoint()));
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
