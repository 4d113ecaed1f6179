// What every drawing tool offers the canvas: the mouse and key gestures, and an overlay drawn
// over the picture (never into it).
#pragma once

#include <QObject>
#include <QRect>
#include <QRegion>
#include <QString>
#include <functional>
#include <span>
#include <vector>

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
    // While on, the painting tools also change the cells mirrored about the picture's vertical centre.
    bool mirror = false;
};

// What a tool draws its overlay with, given by the canvas: its painter, where a cell lies on it,
// and a cell drawn as painting would show it. None of it reaches the back buffer.
class CellOverlay {
public:
    virtual ~CellOverlay() = default;
    virtual QPainter& painter() = 0;
    virtual QRect cellRect(CellPosition cell) const = 0;
    virtual void drawCell(CellPosition cell, Cell look) = 0;
};

// A two-tone outline just inside a cell's rectangle, seen on every colour: white within black.
void drawCellOutline(QPainter& painter, QRect cell);

class Tool : public QObject {
    Q_OBJECT
public:
    explicit Tool(ToolContext& context) : context_(context) {}

    virtual QString name() const = 0;

    // Cells may lie outside the grid: a gesture can start or end beyond it. The canvas sends one
    // gesture at a time: a press, moves while the button is held, and its release.
    virtual void press(CellPosition, Qt::MouseButton) {}
    virtual void move(CellPosition) {}
    virtual void release(CellPosition) {}
    // Whether the tool took the key; a key it leaves becomes the brush character.
    virtual bool key(const QKeyEvent&) { return false; }
    // Called when another tool takes over: a gesture in progress ends.
    virtual void deactivate() {}

    virtual void paintOverlay(CellOverlay&) const {}

signals:
    // Cells whose overlay changed and must be repainted, in grid cells.
    void overlayChanged(const QRegion& cells);
    // The tool hands over to the tool the editor starts with.
    void leaveRequested();

protected:
    // Announces a change of the overlay over these cells, as one region of row runs.
    void overlayChangedAt(std::span<const CellPosition> cells);
    // The cells inside the grid, with their mirror images while mirroring is on.
    std::vector<CellPosition> withMirror(std::span<const CellPosition> cells) const;

    ToolContext& context_;
};

}  // namespace opaltint
