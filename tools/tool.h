// What every drawing tool offers the canvas: the mouse and key gestures, and an overlay drawn
// over the picture (never into it).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRect>
#include <QRegion>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "model/cell_change.h"
#include "model/geometry.h"

class QKeyEvent;
class QPainter;

namespace opaltint {

class Document;
class SharedBrush;

// How the painting tools paint: chosen in the drawing window, the same for all of them.
struct ToolOptions {
    // The centre lines about which painting also changes the mirrored cells; None while Mirror is off.
    MirrorAxes mirror = MirrorAxes::None;
    // The parts of each cell that painting changes.
    Channels channels;
    // Line and Rectangle draw with "-", "|", "/", "\\" and "+" by the direction of each step
    // instead of with the brush character.
    bool lineCharacters = false;
    // What makes a cell part of the region that Fill fills.
    FillMatch fillMatch = FillMatch::WholeCell;
};

// What a tool works on and where it reports.
struct ToolContext {
    Document& document;
    SharedBrush& brush;
    // The options window's status line, which reports each painted cell.
    std::function<void(const QString&)> reportStatus = [](const QString&) {};
    // The drawing window's status bar, for the program's own messages, and what takes a message off
    // it once it no longer holds, if the bar still shows that message.
    std::function<void(const QString&)> showMessage = [](const QString&) {};
    std::function<void(const QString&)> withdrawMessage = [](const QString&) {};
    ToolOptions options{};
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

// Cells of the grid marked row by row and read off as runs of cells in a row, in the order of the
// banded rectangles a region is made of, so that the canvas repaints just these cells with one update.
// No sort: a shape's preview can be hundreds of cells.
class CellMarks {
public:
    void mark(CellPosition cell);  // a cell outside the grid is left out
    CellMarks& operator|=(const CellMarks& other);
    bool empty() const;
    // Calls run(row, first, last) for each run of marked cells, row by row, left to right.
    template <typename Run> void forEachRun(Run run) const
    {
        for (int row = 1; row <= kRows; ++row) {
            const Row& bits = rows_[std::size_t(row - 1)];
            if ((bits[0] | bits[1]) == 0) continue;
            for (int first = nextColumn(bits, 1, true); first <= kColumns;) {
                const int end = nextColumn(bits, first, false);
                run(row, first, end - 1);
                first = nextColumn(bits, end, true);
            }
        }
    }

private:
    static_assert(kColumns <= 128, "a row must fit two words");
    using Row = std::array<std::uint64_t, 2>;
    // The first column from `from` on whose bit in the row is `value`, or kColumns + 1.
    static int nextColumn(const Row& row, int from, bool value);
    std::array<Row, kRows> rows_{};
};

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
    // The same for cells marked one by one, as a preview's hundreds of cells are.
    void overlayCellsChanged(const opaltint::CellMarks& cells);
    // The tool hands over to the tool the editor starts with.
    void leaveRequested();

protected:
    // Announces a change of the overlay over these cells.
    void overlayChangedAt(const CellMarks& cells);
    // The gesture's cells inside the grid with the look painting gives them, and while mirroring is
    // on their images with the look turned as in a mirror ("/" for "\\").
    std::vector<CellPaint> paintsFor(std::span<const CellPosition> cells, Cell look) const;
    // The same for cells with a look each.
    std::vector<CellPaint> paintsFor(std::span<const CellPaint> paints) const;
    // The status bar's word of the cells that painting left as they were, when there are any.
    void reportLeftAlone(int count) const;
    // The status line's report of a cell painted with the brush, so that it tells of the last
    // painting whichever tool did it.
    void reportPaintedCell(CellPosition cell) const;

    ToolContext& context_;
};

}  // namespace opaltint
