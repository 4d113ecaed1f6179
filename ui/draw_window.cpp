// The drawing window.
#include "ui/draw_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "model/charset.h"
#include "model/palette.h"
#include "ui/application.h"
#include "ui/options_window.h"
#include "ui/startup.h"

Tdraw::Tdraw() : renderer_(opaltint::startDrawingFont())
{
    draw = this;
    setWindowTitle(QStringLiteral("OpalTint"));
    setFont(opaltint::startDrawingFont());
    setBackgroundColor(Qt::black);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    guarded([this] { FormCreate(); });
}

void Tdraw::FormCreate()
{
    renderer_.setFont(font());
    Grid.clear();
    BackBuffer = QImage(kSize, opaltint::CellRenderer::kFormat);
    BackBuffer.fill(Qt::black);

    // The whole picture shows at start, even where the grid needs more than the usual size.
    const QSize picture(opaltint::kColumns * CellWidth() + 1, opaltint::kRows * CellHeight() + 1);
    resize(kSize.expandedTo(picture));
    // The usual place, moved up or left only as far as a smaller screen needs to show it all.
    QPoint at = kPosition;
    if (const QScreen* shown = screen()) {
        const QRect room = shown->availableGeometry();
        at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - width())));
        at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - height())));
    }
    move(at);
}

std::optional<QPoint> Tdraw::PixelToCell(int x, int y) const
{
    if (x < 0 || y < 0 || CellWidth() <= 0 || CellHeight() <= 0) return std::nullopt;
    return QPoint(x / CellWidth() + 1, y / CellHeight() + 1);
}

void Tdraw::DrawCell(int column, int row)
{
    const opaltint::Cell& cell = Grid.at(column, row);
    renderer_.drawCell(BackBuffer, column, row, cell.ch, options->FGColor(cell.fg).rgb(),
                       options->BGColor(cell.bg).rgb());
    update(renderer_.cellRect(column, row));
}

opaltint::PaletteColors Tdraw::currentColors() const
{
    opaltint::PaletteColors colors;
    for (int i = opaltint::kFirstIndex; i <= opaltint::kLastIndex; ++i) {
        colors.foreground[i - 1] = options->FGColor(i).rgb();
        colors.background[i - 1] = options->BGColor(i).rgb();
    }
    return colors;
}

void Tdraw::RedrawAll()
{
    renderer_.drawGrid(BackBuffer, Grid, currentColors());
    update();
}

void Tdraw::setDrawingFont(const QFont& font) { renderer_.setFont(font); }

QColor Tdraw::backgroundColor() const { return palette().color(QPalette::Window); }

void Tdraw::setBackgroundColor(QColor color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

void Tdraw::FormMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    const auto cell = PixelToCell(x, y);
    if (!cell || !opaltint::Grid::contains(cell->x(), cell->y())) return;
    opaltint::Cell& target = Grid.at(cell->x(), cell->y());
    target.bg = options->BGIndex;
    target.fg = options->FGIndex;
    target.ch = options->currentChar();
    options->status->setText(QStringLiteral("Drew pixel at %1, %2 with FG %3 and BG %4")
                                 .arg(cell->x())
                                 .arg(cell->y())
                                 .arg(options->FGIndex)
                                 .arg(options->BGIndex));
    DrawCell(cell->x(), cell->y());
}

void Tdraw::FormKeyPress(const QString& text)
{
    if (text.isEmpty()) return;
    const auto byte = opaltint::byteFromUnicode(text.toUcs4().value(0));
    if (!byte) return;  // no such character in a picture
    options->charbox->setText(QString(QChar(opaltint::unicodeFromByte(*byte))));
}

void Tdraw::FormResize()
{
    // The buffer follows the client area, keeping what overlaps; what it gains starts black.
    if (BackBuffer.size() != size()) {
        QImage resized(size(), opaltint::CellRenderer::kFormat);
        resized.fill(Qt::black);
        QPainter(&resized).drawImage(0, 0, BackBuffer);
        BackBuffer = std::move(resized);
    }
    RedrawAll();
}

void Tdraw::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), BackBuffer, event->rect());
}

void Tdraw::resizeEvent(QResizeEvent*) { FormResize(); }

void Tdraw::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    FormMouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void Tdraw::keyPressEvent(QKeyEvent* event)
{
    if (event->text().isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    FormKeyPress(event->text());
}

// Closing the drawing window ends the program at once, whatever other windows are open.
void Tdraw::closeEvent(QCloseEvent* event)
{
    event->accept();
    QCoreApplication::quit();
}

bool Tdraw::focusNextPrevChild(bool) { return false; }
