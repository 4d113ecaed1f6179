// The drawing window.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/draw_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>

#include "document/document.h"
#include "model/palette.h"
#include "render/shared_look.h"
#include "tools/character_name.h"
#include "ui/canvas.h"
#include "ui/message_bar.h"
#include "ui/start_layout.h"

namespace opaltint {

namespace {

constexpr int kMessageMilliseconds = 10000;

// "Cell 12, 5: 'A' FG 8 BG 1"
QString cellReport(CellPosition at, const Cell& cell)
{
    return DrawWindow::tr("Cell %1, %2: %3 FG %4 BG %5")
        .arg(at.column)
        .arg(at.row)
        .arg(characterName(cell.ch))
        .arg(cell.fg)
        .arg(cell.bg);
}

// The back colour fills the view wherever the picture does not, from the first paint of any new area on.
void showBackColor(QScrollArea* area, QColor color)
{
    for (QWidget* widget : {static_cast<QWidget*>(area), area->viewport()}) {
        QPalette p = widget->palette();
        p.setColor(QPalette::Window, color);
        p.setColor(QPalette::Base, color);
        widget->setPalette(p);
    }
}
}  // namespace

DrawWindow::DrawWindow(Document& document, SharedBrush& brush, const SharedLook& look) : document_(document)
{
    setObjectName(QStringLiteral("drawWindow"));
    canvas_ = new Canvas(document, brush, look);
    canvas_->setAccessibleName(tr("Picture"));
    pictureArea_ = new QScrollArea(this);
    pictureArea_->setObjectName(QStringLiteral("pictureArea"));
    pictureArea_->setFrameShape(QFrame::NoFrame);  // at 100 % the picture starts where the window's inside does
    pictureArea_->setWidgetResizable(true);  // the canvas fills the view, and is never smaller than the picture
    pictureArea_->setWidget(canvas_);
    // A click on a scroll bar leaves the keys with the picture, where typing sets the brush.
    pictureArea_->setFocusPolicy(Qt::NoFocus);
    pictureArea_->viewport()->setAutoFillBackground(true);
    showBackColor(pictureArea_, canvas_->backColor());
    setCentralWidget(pictureArea_);
    setStatusBar(new MessageBar(this));
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    statusBar()->setAccessibleName(tr("Status bar"));
    pointerCell_ = new QLabel(this);
    pointerCell_->setObjectName(QStringLiteral("pointerCellLabel"));
    pointerCell_->setAccessibleName(tr("Cell under the pointer"));
    // As wide as the longest report, so that the messages beside it do not shift as the pointer
    // moves, and of a fixed size, so that a new report lays nothing out again. A character's name
    // may be the character itself or its number ("char 32"): the widest name of all 256 makes it.
    const QFontMetrics metrics = pointerCell_->fontMetrics();
    unsigned char widestByte = 0;
    int widest = -1;
    for (int byte = 0; byte <= 255; ++byte) {
        const int width = metrics.horizontalAdvance(characterName(static_cast<unsigned char>(byte)));
        if (width > widest) {
            widest = width;
            widestByte = static_cast<unsigned char>(byte);
        }
    }
    const QString longest = cellReport({kColumns, kRows}, {kLastIndex, kLastIndex, widestByte});
    pointerCell_->setText(longest);
    pointerCell_->setFixedSize(pointerCell_->sizeHint());
    pointerCell_->clear();
    statusBar()->addPermanentWidget(pointerCell_);
    connect(canvas_, &Canvas::reportedCellChanged, this, &DrawWindow::showPointerCell);
    // A cell that changes under the pointer is reported as it now is.
    connect(&document_, &Document::cellsChanged, this, &DrawWindow::showPointerCell);
    connect(&document_, &Document::pictureReplaced, this, &DrawWindow::showPointerCell);
    zoomLabel_ = new QLabel(this);
    zoomLabel_->setObjectName(QStringLiteral("zoomLabel"));
    statusBar()->addPermanentWidget(zoomLabel_);
    showZoom(canvas_->zoom());
    menuBar()->setObjectName(QStringLiteral("menuBar"));
    menuBar()->setAccessibleName(tr("Menu bar"));
    canvas_->setFocus();

    connect(canvas_, &Canvas::zoomChanged, this, &DrawWindow::showZoom);
    connect(canvas_, &Canvas::zoomChanged, this, &DrawWindow::zoomChanged);
    connect(canvas_, &Canvas::zoomStepsRequested, this, [this](int steps, QPointF at) {
        int zoom = canvas_->zoom();
        for (int i = 0; i < std::abs(steps); ++i) zoom = steps > 0 ? opaltint::zoomIn(zoom) : opaltint::zoomOut(zoom);
        zoomAround(zoom, canvas_->mapTo(pictureArea_->viewport(), at));
    });
    connect(&look, &SharedLook::backColorChanged, this, [this](QColor color) { showBackColor(pictureArea_, color); });
    connect(&look, &SharedLook::fontChanged, this, &DrawWindow::showDrawingFont);
    connect(canvas_, &Canvas::sidewaysScrollRequested, this, &DrawWindow::scrollSideways);
    connect(&document_, &Document::filePathChanged, this, &DrawWindow::showTitle);
    connect(&document_, &Document::modifiedChanged, this, &QWidget::setWindowModified);
    showTitle();
}

void DrawWindow::showTitle()
{
    setWindowTitle(document_.displayName() + QStringLiteral("[*] \u2014 OpalTint"));
    setWindowModified(document_.isModified());
}

void DrawWindow::showPointerCell()
{
    const auto at = canvas_->reportedCell();
    const bool reported = !pointerCell_->text().isEmpty();
    pointerCell_->setText(at ? cellReport(*at, document_.grid().at(at->column, at->row)) : QString());
    if (reported != at.has_value()) statusBar()->update();  // the message's room is another now
}

void DrawWindow::showMessage(const QString& text) { statusBar()->showMessage(text, kMessageMilliseconds); }

void DrawWindow::showTopLeft()
{
    pictureArea_->horizontalScrollBar()->setValue(pictureArea_->horizontalScrollBar()->minimum());
    pictureArea_->verticalScrollBar()->setValue(pictureArea_->verticalScrollBar()->minimum());
}

// Shift and the wheel scroll sideways, as the wheel alone scrolls up and down.
void DrawWindow::scrollSideways(int angle)
{
    QScrollBar* across = pictureArea_->horizontalScrollBar();
    across->setValue(across->value() -
                     angle * QApplication::wheelScrollLines() * across->singleStep() / Canvas::kWheelNotch);
}

void DrawWindow::withdrawMessage(const QString& text)
{
    if (statusBar()->currentMessage() == text) statusBar()->clearMessage();
}

void DrawWindow::showZoom(int zoom)
{
    //: The zoom in the status bar; write the percent sign as the language does ("75 %" in German).
    zoomLabel_->setText(tr("%1%").arg(zoom));
}

QSize DrawWindow::chromeSize()
{
    // The menu bar and the status bar take what the laid-out window shows of them.
    ensurePolished();
    layout()->activate();
    return size() - pictureArea_->size();
}

void DrawWindow::addRowBar(QToolBar* bar)
{
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, bar);
    bar->installEventFilter(this);
}

// Only a bar shown or hidden itself: the window's own showing and hiding takes none of these.
bool DrawWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        if (auto* bar = qobject_cast<QToolBar*>(watched))
            keepPictureAreaFor(bar, event->type() == QEvent::ShowToParent);
    }
    return QMainWindow::eventFilter(watched, event);
}

// Where the frame grown by the bar's row would leave the screen, the picture area gives the row
// up, and its scroll bars reach the rest, as they do when the user makes the window smaller. A bar
// the user moved to a side or off the window takes no row.
void DrawWindow::keepPictureAreaFor(QToolBar* bar, bool shown)
{
    const int grown = grownForBar_.take(bar);
    if (!isVisible() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return;
    if (!shown) {
        if (grown > 0) resize(width(), std::max(minimumSizeHint().height(), height() - grown));
        return;
    }
    if (bar->isFloating() || bar->orientation() != Qt::Horizontal) return;
    const int row = bar->sizeHint().height();
    const QRect grownFrame(framePosition(*this), QSize(width(), height() + row).grownBy(frameAround(*this)));
    const QScreen* onScreen = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!onScreen->availableGeometry().contains(grownFrame)) return;
    resize(width(), height() + row);
    grownForBar_.insert(bar, row);
}

int DrawWindow::zoom() const { return canvas_->zoom(); }

void DrawWindow::setZoom(int zoom)
{
    const QSize view = pictureArea_->viewport()->size();
    zoomAround(zoom, QPointF(view.width() / 2.0, view.height() / 2.0));
}

void DrawWindow::zoomAround(int zoom, QPointF viewPoint)
{
    QScrollBar* across = pictureArea_->horizontalScrollBar();
    QScrollBar* down = pictureArea_->verticalScrollBar();
    const QPoint kept =
        canvas_->pictureGeometry().scrollKeeping(viewPoint, QPoint(across->value(), down->value()), zoom);
    canvas_->setZoom(zoom);
    layOutPicture();
    across->setValue(kept.x());
    down->setValue(kept.y());
}

void DrawWindow::zoomIn() { setZoom(opaltint::zoomIn(zoom())); }

void DrawWindow::zoomOut() { setZoom(opaltint::zoomOut(zoom())); }

void DrawWindow::fitToWindow() { setZoom(canvas_->pictureGeometry().fitZoom(pictureArea_->maximumViewportSize())); }

// The canvas and the scroll bars take the picture's new size now, not at the next turn of the event loop.
void DrawWindow::layOutPicture() { pictureArea_->setWidgetResizable(true); }

void DrawWindow::showDrawingFont()
{
    canvas_->showDrawingFont();
    layOutPicture();
    growToShowPicture();
}

// As at start: the window grows until the whole picture shows, as far as its screen has room,
// and moves where it must to stay whole on the screen. It never shrinks.
void DrawWindow::growToShowPicture()
{
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    growWithinScreen(*this, chromeSize() + canvas_->pictureSize());
}

// Closing the drawing window ends the program, once unsaved work has been dealt with.
void DrawWindow::closeEvent(QCloseEvent* event)
{
    if (mayClose_ && !mayClose_()) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::quit();
}

}  // namespace opaltint
