// The tool interface and what its tools share.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/tool.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "document/shared_brush.h"
#include "model/geometry.h"
#include "tools/paint_tool.h"

namespace opaltint {

// Gives the tools their common ground: a caret outline, a set of marked cells, the paints for a
// gesture and its mirror images, and status messages. CellMarks keeps one bit per cell in 64-bit
// words, row by row, so that joining sets and finding runs work on whole words. Both paintsFor
// overloads go through reflectedPaints, which adds the images the mirror option asks for.
void drawCellOutline(QPainter& painter, QRect cell)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    // A one-pixel pen paints one pixel beyond the rectangle's width and height, hence the -1: a
    // cell 10 wide is outlined at 9 and fills its 10 pixels. The white outline sits just inside.
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(cell.adjusted(1, 1, -2, -2));
    painter.restore();
}

namespace {

constexpr int kWordBits = 64;

}  // namespace

// Finds the first column at or after from whose mark equals value, or kColumns + 1 if there is
// none.
int CellMarks::nextColumn(const Row& row, int from, bool value)
{
    for (int column = from; column <= kColumns;) {
        const int bit = (column - 1) % kWordBits;
        const std::uint64_t word = row[std::size_t((column - 1) / kWordBits)];
        // Inverting the word turns the search for an unmarked column into one for a set bit. From
        // column 3 with column 7 marked, the shift by 2 leaves 4 zeros, giving 3 + 4 = 7.
        const std::uint64_t ahead = (value ? word : ~word) >> bit;
        // Inverted, the unused bits past the last column read as set, so the result is capped.
        if (ahead != 0) return std::min(kColumns + 1, column + std::countr_zero(ahead));
        // On to the first column of the next word: from column 3, 3 + 62 = 65.
        column += kWordBits - bit;
    }
    return kColumns + 1;
}

void CellMarks::mark(CellPosition cell)
{
    // Cells off the grid are ignored; their indexes would fall outside rows_.
    if (!Grid::contains(cell.column, cell.row)) return;
    rows_[std::size_t(cell.row - 1)][std::size_t((cell.column - 1) / kWordBits)] |= std::uint64_t(1)
        << ((cell.column - 1) % kWordBits);
}

CellMarks& CellMarks::operator|=(const CellMarks& other)
{
    for (std::size_t row = 0; row < rows_.size(); ++row)
        for (std::size_t word = 0; word < rows_[row].size(); ++word) rows_[row][word] |= other.rows_[row][word];
    return *this;
}

bool CellMarks::empty() const
{
    // Reads two words a row, which is enough for 128 columns.
    return std::all_of(rows_.begin(), rows_.end(), [](const Row& row) { return (row[0] | row[1]) == 0; });
}

void Tool::overlayChangedAt(const CellMarks& cells)
{
    if (!cells.empty()) emit overlayCellsChanged(cells);
}

namespace {

// The cells with their images, each with the look of the gesture's cell it comes from, turned.
template <typename LookOf>
std::vector<CellPaint> reflectedPaints(std::span<const CellPosition> cells, MirrorAxes axes, LookOf lookOf)
{
    std::vector<CellPaint> paints;
    if (axes == MirrorAxes::None) {  // the cells of a gesture come once each: nothing to look up
        paints.reserve(cells.size());
        // lookOf takes the index in cells, which runs ahead of paints once a cell off the grid is
        // skipped.
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (Grid::contains(cells[i].column, cells[i].row)) paints.push_back({cells[i], lookOf(i)});
        return paints;
    }
    const std::vector<ReflectedCell> reflected = withMirrorImages(cells, axes);
    paints.reserve(reflected.size());
    // The function needs its namespace because the local vector has the same name.
    for (const ReflectedCell& cell : reflected)
        paints.push_back({cell.position, opaltint::reflected(lookOf(cell.source), cell.reflection)});
    return paints;
}

}  // namespace

std::vector<CellPaint> Tool::paintsFor(std::span<const CellPosition> cells, Cell look) const
{
    return reflectedPaints(cells, context_.options.mirror, [look](std::size_t) { return look; });
}

std::vector<CellPaint> Tool::paintsFor(std::span<const CellPaint> paints) const
{
    std::vector<CellPosition> cells;
    cells.reserve(paints.size());
    // Same order as paints, so an index into one finds the look in the other.
    for (const CellPaint& paint : paints) cells.push_back(paint.position);
    return reflectedPaints(cells, context_.options.mirror, [paints](std::size_t i) { return paints[i].look; });
}

void Tool::reportPaintedCell(CellPosition cell) const
{
    const Brush& brush = context_.brush.get();
    // The colours come from the brush, not from the cell as painted.
    context_.reportStatus(paintedCellReport(cell, brush.foreground(), brush.background()));
}

void Tool::reportLeftAlone(int count) const
{
    if (count == 0) return;
    context_.showMessage(tr("Kept %n cells as they were: bright on bright cannot be sent", nullptr, count));
}

}  // namespace opaltint
