// The drawing window.
#include "ui/draw_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>

#include "document/document.h"
#include "model/palette.h"
#include "tools/character_name.h"
#include "ui/canvas.h"

namespace {

constexpr int kMessageMilliseconds = 10000;

// "Cell 12, 5: 'A' FG 8 BG 1"
QString cellReport(opaltint::CellPosition at, const opaltint::Cell& cell)
{
    return QStringLiteral("Cell %1, %2: %3 FG %4 BG %5")
        .arg(at.column)
        .arg(at.row)
        .arg(opaltint::characterName(cell.ch))
        .arg(cell.fg)
        .arg(cell.bg);
}

}  // namespace

DrawWindow::DrawWindow(opaltint::Document& document, opaltint::SharedBrush& brush) : document_(document)
{
    setObjectName(QStringLiteral("drawWindow"));
    canvas_ = new Canvas(document, brush, this);
    setCentralWidget(canvas_);
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    menuBar()->setObjectName(QStringLiteral("menuBar"));
    canvas_->setFocus();

    pointerCell_ = new QLabel(this);
    pointerCell_->setObjectName(QStringLiteral("pointerCellLabel"));
    // As wide as the longest report, so that the messages beside it do not shift as the pointer
    // moves, and of a fixed size, so that a new report lays nothing out again.
    const QString longest =
        cellReport({opaltint::kColumns, opaltint::kRows}, {opaltint::kLastIndex, opaltint::kLastIndex, 255});
    pointerCell_->setText(longest);
    pointerCell_->setFixedSize(pointerCell_->sizeHint());
    pointerCell_->clear();
    statusBar()->addPermanentWidget(pointerCell_);
    connect(canvas_, &Canvas::pointerCellChanged, this, &DrawWindow::showPointerCell);
    // A cell that changes under the pointer is reported as it now is.
    connect(&document_, &opaltint::Document::cellsChanged, this, &DrawWindow::showPointerCell);
    connect(&document_, &opaltint::Document::pictureReplaced, this, &DrawWindow::showPointerCell);

    connect(&document_, &opaltint::Document::filePathChanged, this, &DrawWindow::showTitle);
    connect(&document_, &opaltint::Document::modifiedChanged, this, &QWidget::setWindowModified);
    showTitle();
}

void DrawWindow::showTitle()
{
    setWindowTitle(document_.displayName() + QStringLiteral("[*] \u2014 OpalTint"));
    setWindowModified(document_.isModified());
}

void DrawWindow::showPointerCell()
{
    const auto at = canvas_->pointerCell();
    pointerCell_->setText(at ? cellReport(*at, document_.grid().at(at->column, at->row)) : QString());
}

void DrawWindow::showMessage(const QString& text) { statusBar()->showMessage(text, kMessageMilliseconds); }

void DrawWindow::placeOnScreen(QMargins frame)
{
    // The whole picture shows at start, even where the grid needs more than the usual size.
    canvas_->setMinimumSize(0, 0);
    const QSize picture = kPictureArea.expandedTo(canvas_->pictureSize());
    // The menu bar and the status bar take what the laid-out window shows of them.
    ensurePolished();
    layout()->activate();
    resize(picture + (size() - canvas_->size()));
    QPoint at = kPosition;
    if (const QScreen* shown = screen()) {
        const QRect room = shown->availableGeometry();
        const QSize whole = frameGeometry().size().grownBy(frameGeometry() == geometry() ? frame : QMargins());
        at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - whole.width())));
        at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - whole.height())));
    }
    move(at);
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
