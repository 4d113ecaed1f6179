// Shared ground for the tool tests: the real editor, mouse gestures and keys sent to the canvas,
// and what the picture and the screen show.
#pragma once

#include <QPainter>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <initializer_list>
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
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, QPointF(at), canvas()->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(canvas(), &event);
    }
    void pressAt(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonPress, at, button, button);
    }
    void moveTo(QPoint at, Qt::MouseButtons held = Qt::LeftButton) { mouse(QEvent::MouseMove, at, Qt::NoButton, held); }
    void releaseAt(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    // A press on the first cell, one move to each further cell however far, and the release on the last.
    void drag(std::initializer_list<CellPosition> cells, Qt::MouseButton button = Qt::LeftButton)
    {
        const CellPosition* cell = cells.begin();
        pressAt(cellPoint(*cell), button);
        for (++cell; cell != cells.end(); ++cell) moveTo(cellPoint(*cell), button);
        releaseAt(cellPoint(*(cells.end() - 1)), button);
    }
    // The pointer leaves the canvas, and with it the outline of the cell under it.
    void leave()
    {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(canvas(), &event);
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

    QString statusBarMessage() { return draw()->statusBar()->currentMessage(); }
    QString pointerCellText() { return child<QLabel>(QStringLiteral("pointerCellLabel"))->text(); }
    int undoSteps() { return editor().document().undoStack()->count(); }
    QString undoText() { return editor().document().undoStack()->undoText(); }
    void undo() { action(QStringLiteral("undoAction"))->trigger(); }
    void redo() { action(QStringLiteral("redoAction"))->trigger(); }
};
