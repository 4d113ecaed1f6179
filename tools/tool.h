// What every drawing tool offers the canvas: the mouse and key gestures, and an overlay drawn
// over the picture (never into it).
#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <functional>

#include "model/cell_change.h"

class QKeyEvent;
class QPainter;

namespace opaltint {

class Document;
class SharedBrush;

// What a tool works on and where it reports.
struct ToolContext {
    Document& document;
    SharedBrush& brush;
    // The options window's status line, which reports each painted cell.
    std::function<void(const QString&)> reportStatus = [](const QString&) {};
    // The drawing window's status bar, for the program's own messages.
    std::function<void(const QString&)> showMessage = [](const QString&) {};
};

// The pixel rectangle that a cell covers on the canvas.
using CellRectFunction = std::function<QRect(CellPosition)>;

class Tool : public QObject {
    Q_OBJECT
public:
    explicit Tool(ToolContext& context) : context_(context) {}

    virtual QString name() const = 0;

    // Cells may lie outside the grid: a gesture can start or end beyond it.
    virtual void press(CellPosition, Qt::MouseButton) {}
    virtual void move(CellPosition) {}
    virtual void release(CellPosition) {}
    // Whether the tool took the key; a key it leaves becomes the brush character.
    virtual bool key(const QKeyEvent&) { return false; }
    // Called when another tool takes over: a gesture in progress ends.
    virtual void deactivate() {}

    virtual void paintOverlay(QPainter&, const CellRectFunction&) const {}

signals:
    // Cells whose overlay changed and must be repainted, in grid cells.
    void overlayChanged(QRect cells);

protected:
    ToolContext& context_;
};

}  // namespace opaltint
