// The canvas.
#include "ui/canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "document/document.h"
#include "document/shared_brush.h"
#include "model/block.h"
#include "model/charset.h"
#include "tools/tool.h"

using opaltint::CellPosition;

Canvas::Canvas(opaltint::Document& document, opaltint::SharedBrush& brush, QWidget* parent)
    : QWidget(parent), document_(document), brush_(brush), renderer_(opaltint::startDrawingFont())
{
    setObjectName(QStringLiteral("canvas"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);  // for the outline and the report of the cell under the pointer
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

QImage Canvas::cellsImage(const opaltint::Block& block)
{
    const QSize cell = renderer_.deviceCellSize();
    QImage image(cell.width() * block.width(), cell.height() * block.height(), opaltint::CellRenderer::kFormat);
    if (image.isNull()) return image;
    const opaltint::PaletteColors colors = opaltint::PaletteColors::standard();
    for (int row = 1; row <= block.height(); ++row) {
        for (int column = 1; column <= block.width(); ++column) {
            const opaltint::Cell& c = block.at(column, row);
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
    renderer_.drawGrid(backBuffer_, document_.grid(), opaltint::PaletteColors::standard());
}

void Canvas::drawChangedCells(std::span<const opaltint::CellChange> changes)
{
    if (changes.empty()) return;
    // Drawn as the grid now holds them: after an undo, as they were before.
    if (!fullRedrawPending_)
        renderer_.drawCells(backBuffer_, document_.grid(), changes, opaltint::PaletteColors::standard());
    // One update of the cells' bounds: a fill's thousands of cells make one repaint, not thousands.
    int left = opaltint::kColumns, top = opaltint::kRows, right = 1, bottom = 1;
    for (const opaltint::CellChange& change : changes) {
        left = std::min<int>(left, change.column);
        right = std::max<int>(right, change.column);
        top = std::min<int>(top, change.row);
        bottom = std::max<int>(bottom, change.row);
    }
    update(cellRect({left, top}) | cellRect({right, bottom}));
}

void Canvas::setDrawingFont(const QFont& font)
{
    renderer_.setFont(font);
    overlayCellLook_.reset();
}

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
    // A gesture in progress ended with the tool; the rest of it goes to no one.
    gestureButton_ = Qt::NoButton;
    tool_ = tool;
    if (tool_) connect(tool_, &opaltint::Tool::overlayChanged, this, &Canvas::updateCells);
    update();
}

void Canvas::setMirrorGuide(bool shown)
{
    if (shown == mirrorGuide_) return;
    mirrorGuide_ = shown;
    update();
}

// The cells' rectangles keep their bands and order as pixels, so they make a region in one go.
void Canvas::updateCells(const QRegion& cells)
{
    std::vector<QRect> pixels;
    pixels.reserve(std::size_t(cells.rectCount()));
    for (const QRect& run : cells)
        pixels.push_back(cellRect({run.left(), run.top()}) | cellRect({run.right(), run.bottom()}));
    QRegion region;
    region.setRects(pixels.data(), int(pixels.size()));
    update(region);
}

// What tools draw their overlays with: the canvas's painter and its cells.
class Canvas::Overlay : public opaltint::CellOverlay {
public:
    Overlay(Canvas& canvas, QPainter& painter) : canvas_(canvas), painter_(painter) {}

    QPainter& painter() override { return painter_; }
    QRect cellRect(CellPosition cell) const override { return canvas_.cellRect(cell); }
    void drawCell(CellPosition cell, opaltint::Cell look) override
    {
        if (canvas_.overlayCellLook_ != look) {
            const opaltint::PaletteColors colors = opaltint::PaletteColors::standard();
            QImage& image = canvas_.overlayCellImage_;
            image = QImage(canvas_.renderer_.deviceCellSize(), opaltint::CellRenderer::kFormat);
            canvas_.renderer_.drawCell(image, 1, 1, look.ch, colors.fg(look.fg), colors.bg(look.bg));
            canvas_.overlayCellLook_ = look;
        }
        painter_.drawImage(cellRect(cell), canvas_.overlayCellImage_);
    }

private:
    Canvas& canvas_;
    QPainter& painter_;
};

void Canvas::paintEvent(QPaintEvent* event)
{
    renderPending();
    QPainter painter(this);
    // Rectangle by rectangle: a preview's cells across the picture must not copy all of it.
    for (const QRect& rect : event->region()) painter.drawImage(rect, backBuffer_, rect);
    paintOverlays(painter);  // the painter keeps to the region
}

void Canvas::paintOverlays(QPainter& painter)
{
    if (tool_) {
        Overlay overlay(*this, painter);
        tool_->paintOverlay(overlay);
    }
    if (mirrorGuide_) {
        // Along the left edge of column 41, the full height of the grid.
        const QRect top = cellRect({opaltint::kColumns / 2 + 1, 1});
        const QRect bottom = cellRect({opaltint::kColumns / 2 + 1, opaltint::kRows});
        const QLine axis(top.topLeft(), bottom.bottomLeft());
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(axis);
        painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
        painter.drawLine(axis);
    }
    if (pointerCell_) {
        // Dotted, to tell it from the Text tool's solid caret.
        const QRect cell = cellRect(*pointerCell_).adjusted(0, 0, -1, -1);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(cell);
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter.drawRect(cell);
    }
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
    showPointerAt(at);
    // Another button pressed during a gesture is not a gesture of its own.
    if (gestureButton_ != Qt::NoButton) return;
    // A press that maps to no cell is ignored, as every tool expects.
    const auto cell = cellAt(at);
    if (!tool_ || !cell) return;
    gestureButton_ = event->button();
    gestureCell_ = *cell;
    tool_->press(*cell, event->button());
}

void Canvas::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    showPointerAt(at);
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
    const QPoint at = event->position().toPoint();
    showPointerAt(at);
    if (event->button() == gestureButton_) endGesture(cellOrOutside(at));
}

void Canvas::endGesture(CellPosition cell)
{
    gestureButton_ = Qt::NoButton;
    if (tool_) tool_->release(cell);
}

void Canvas::leaveEvent(QEvent*) { showPointerAt(std::nullopt); }

void Canvas::showPointerAt(std::optional<QPoint> at)
{
    std::optional<CellPosition> cell = at ? cellAt(*at) : std::nullopt;
    if (cell && !opaltint::Grid::contains(cell->column, cell->row)) cell.reset();
    if (cell == pointerCell_) return;
    if (pointerCell_) update(cellRect(*pointerCell_));
    pointerCell_ = cell;
    if (pointerCell_) update(cellRect(*pointerCell_));
    emit pointerCellChanged();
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
