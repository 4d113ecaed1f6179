// The drawing window.
#include "ui/draw_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>

#include "document/document.h"
#include "ui/canvas.h"

namespace {
constexpr int kMessageMilliseconds = 10000;
}

DrawWindow::DrawWindow(opaltint::Document& document, opaltint::SharedBrush& brush) : document_(document)
{
    setObjectName(QStringLiteral("drawWindow"));
    canvas_ = new Canvas(document, brush, this);
    setCentralWidget(canvas_);
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    menuBar()->setObjectName(QStringLiteral("menuBar"));
    canvas_->setFocus();

    connect(&document_, &opaltint::Document::filePathChanged, this, &DrawWindow::showTitle);
    connect(&document_, &opaltint::Document::modifiedChanged, this, &QWidget::setWindowModified);
    showTitle();
}

void DrawWindow::showTitle()
{
    setWindowTitle(document_.displayName() + QStringLiteral("[*] \u2014 OpalTint"));
    setWindowModified(document_.isModified());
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
