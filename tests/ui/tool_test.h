// Shared ground for the tool tests: the real editor, mouse gestures and keys sent to the canvas,
// and what the picture and the screen show.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <vector>

#include "tests/ui/gui_test.h"
#include "tools/tool_box.h"

using opaltint::CellPosition;
using Kind = opaltint::ToolBox::Kind;

class ToolTest : public EditorTest {
public:  // for tables of cases too
    // The tool as the Tools menu chooses it.
    void useTool(const char* actionName) { action(QLatin1String(actionName))->trigger(); }
    opaltint::Tool* currentTool() { return editor().tools().current(); }
    opaltint::Tool* tool(Kind kind) { return editor().tools().tool(kind); }

    QPoint cellPoint(CellPosition cell) { return cellOrigin(cell.column, cell.row) + QPoint(1, 1); }
    // A press on the first cell, one move to each further cell however far, and the release on the last.
    void drag(const std::vector<CellPosition>& cells, Qt::MouseButton button = Qt::LeftButton)
    {
        pressAt(cellPoint(cells.front()), button);
        for (auto cell = cells.begin() + 1; cell != cells.end(); ++cell) moveTo(cellPoint(*cell), button);
        releaseAt(cellPoint(cells.back()), button);
    }
    void key(Qt::Key key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::sendKeyEvent(QTest::Click, canvas(), key, text, modifiers);
    }
    void type(const QString& text)
    {
        for (const QChar c : text) key(Qt::Key_unknown, QString(c));
    }

    // The cells that differ from the blank picture, row by row.
    std::vector<CellPosition> paintedCells()
    {
        std::vector<CellPosition> cells;
        for (int row = 1; row <= opaltint::kRows; ++row)
            for (int column = 1; column <= opaltint::kColumns; ++column)
                if (grid().at(column, row) != opaltint::kDefaultCell) cells.push_back({column, row});
        return cells;
    }
    static std::vector<CellPosition> rowMajor(std::vector<CellPosition> cells)
    {
        std::sort(cells.begin(), cells.end(),
                  [](CellPosition a, CellPosition b) { return a.row != b.row ? a.row < b.row : a.column < b.column; });
        cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
        return cells;
    }
    // Every cell of a row from one column to another.
    static std::vector<CellPosition> rowCells(int row, int from, int to)
    {
        std::vector<CellPosition> cells;
        for (int column = from; column <= to; ++column) cells.push_back({column, row});
        return cells;
    }

    // What the canvas shows: the back buffer with the overlays over it.
    QImage shown() { return canvas()->grab().toImage().convertToFormat(opaltint::CellRenderer::kFormat); }
    QRect cellArea(CellPosition cell) { return canvas()->cellRect(cell); }
    // The image with one cell painted over, to compare everything but that cell.
    static QImage withoutCell(QImage image, QRect area)
    {
        QPainter(&image).fillRect(area, Qt::magenta);
        return image;
    }

    QString pointerCellText() { return child<QLabel>(QStringLiteral("pointerCellLabel"))->text(); }
    void undo() { action(QStringLiteral("undoAction"))->trigger(); }
    void redo() { action(QStringLiteral("redoAction"))->trigger(); }
};
