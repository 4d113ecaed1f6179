// The cells of lines, rectangles, flood fills and mirror images.
#include "model/geometry.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <iterator>

namespace opaltint {

namespace {

using CellIndex = std::uint16_t;  // a grid cell as Grid::indexOf gives it
static_assert(kCellCount <= 1 << 16, "a cell index must fit CellIndex");

constexpr CellIndex indexOf(int column, int row) { return CellIndex(Grid::indexOf(column, row)); }

// step * distance / steps rounded to the nearest whole number, a tie towards the nearer end of the
// line (towards the start exactly in the middle), so that the line is the same turned end for end.
long long offsetAt(long long step, long long distance, long long steps)
{
    if (steps == 0) return 0;
    const long long sign = distance < 0 ? -1 : 1;
    const long long scaled = step * distance * sign;
    long long offset = scaled / steps;
    const long long twiceRemainder = 2 * (scaled % steps);
    if (twiceRemainder > steps || (twiceRemainder == steps && 2 * step > steps)) ++offset;
    return sign * offset;
}

}  // namespace

std::vector<CellPosition> lineCells(CellPosition from, CellPosition to)
{
    // Worked out from the lesser end, so that both directions give the same cells.
    const bool reversed = to.column < from.column || (to.column == from.column && to.row < from.row);
    const CellPosition start = reversed ? to : from;
    const CellPosition end = reversed ? from : to;
    const long long columns = (long long)end.column - start.column;
    const long long rows = (long long)end.row - start.row;
    const long long steps = std::max(std::llabs(columns), std::llabs(rows));

    std::vector<CellPosition> cells;
    cells.reserve(std::size_t(steps) + 1);
    for (long long step = 0; step <= steps; ++step)
        cells.push_back(
            {int(start.column + offsetAt(step, columns, steps)), int(start.row + offsetAt(step, rows, steps))});
    if (reversed) std::reverse(cells.begin(), cells.end());
    return cells;
}

std::vector<CellPosition> rectangleOutline(CellPosition a, CellPosition b)
{
    const CellRect rect = CellRect::spanning(a, b);
    std::vector<CellPosition> cells;
    cells.reserve(
        std::size_t(rect.height() > 2 ? 2 * rect.width() + 2 * (rect.height() - 2) : rect.width() * rect.height()));
    for (int row = rect.top; row <= rect.bottom; ++row) {
        if (row == rect.top || row == rect.bottom) {
            for (int column = rect.left; column <= rect.right; ++column) cells.push_back({column, row});
        } else {
            cells.push_back({rect.left, row});
            if (rect.right != rect.left) cells.push_back({rect.right, row});
        }
    }
    return cells;
}

std::vector<CellPosition> rectangleArea(CellPosition a, CellPosition b)
{
    const CellRect rect = CellRect::spanning(a, b);
    std::vector<CellPosition> cells;
    cells.reserve(std::size_t(rect.width()) * std::size_t(rect.height()));
    for (int row = rect.top; row <= rect.bottom; ++row)
        for (int column = rect.left; column <= rect.right; ++column) cells.push_back({column, row});
    return cells;
}

std::vector<CellPosition> floodFill(const Grid& grid, CellPosition start)
{
    if (!Grid::contains(start.column, start.row)) return {};
    const Cell target = grid.at(start.column, start.row);

    // Fixed arrays on the stack, no allocation per cell. Each cell is compared with the target once,
    // up front; an open cell equals the target and has not joined the queue yet, so each cell joins
    // at most once.
    enum : std::uint8_t { kOther, kOpen, kReached };
    std::array<std::uint8_t, kCellCount> state;
    for (int row = 1; row <= kRows; ++row)
        for (int column = 1; column <= kColumns; ++column)
            state[indexOf(column, row)] = grid.at(column, row) == target ? kOpen : kOther;
    std::array<CellIndex, kCellCount> queue;
    int head = 0;
    int tail = 0;
    const auto reach = [&](int index) {
        if (state[index] == kOpen) {
            state[index] = kReached;
            queue[tail++] = CellIndex(index);
        }
    };

    reach(indexOf(start.column, start.row));
    while (head < tail) {
        const int index = queue[head++];
        const int column = index % kColumns + 1;
        if (column > 1) reach(index - 1);
        if (column < kColumns) reach(index + 1);
        if (index >= kColumns) reach(index - kColumns);
        if (index < kCellCount - kColumns) reach(index + kColumns);
    }

    // Row after row, so that what works through the region next walks the grid in order.
    std::vector<CellPosition> cells;
    cells.reserve(static_cast<std::size_t>(tail));
    for (int row = 1; row <= kRows; ++row)
        for (int column = 1; column <= kColumns; ++column)
            if (state[indexOf(column, row)] == kReached) cells.push_back({column, row});
    return cells;
}

std::vector<CellPosition> withMirrorImages(std::span<const CellPosition> cells)
{
    std::array<bool, kCellCount> taken{};
    std::vector<CellPosition> result;
    result.reserve(2 * cells.size());
    const auto take = [&](CellPosition cell) {
        if (!Grid::contains(cell.column, cell.row)) return;
        const CellIndex index = indexOf(cell.column, cell.row);
        if (taken[index]) return;
        taken[index] = true;
        result.push_back(cell);
    };
    for (const CellPosition& cell : cells) take(cell);
    const std::size_t originals = result.size();
    for (std::size_t i = 0; i < originals; ++i) take(mirrored(result[i]));
    return result;
}

std::vector<CellPosition> clippedToGrid(std::span<const CellPosition> cells)
{
    std::vector<CellPosition> inside;
    inside.reserve(cells.size());
    std::copy_if(cells.begin(), cells.end(), std::back_inserter(inside),
                 [](const CellPosition& cell) { return Grid::contains(cell.column, cell.row); });
    return inside;
}

}  // namespace opaltint
