// The cells of lines, rectangles, flood fills and mirror images.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/geometry.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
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

namespace {

// The columns an ellipse covers in one row of its rectangle, from the rectangle's left edge (0),
// or an empty span.
struct RowSpan {
    int first;
    int last;
};

// Each row's span of the ellipse inside a width x height rectangle. In twice the cell unit, the
// centre of cell (i, j) lies (2i - width + 1, 2j - height + 1) from the ellipse's centre and the
// semi-axes are width and height, so a cell is inside when x^2 height^2 + y^2 width^2 <= width^2
// height^2, all in whole numbers. The middle rows and columns always run across: without them a
// flat ellipse would stop short of its rectangle's ends.
std::vector<RowSpan> ellipseRows(int width, int height)
{
    const long long w = width, h = height;
    std::vector<RowSpan> rows;
    rows.reserve(std::size_t(height));
    for (int j = 0; j < height; ++j) {
        const long long y = 2LL * j - h + 1;
        long long x = w - 1;  // twice the distance of the outermost cell's centre from the middle
        if (std::llabs(y) > 1) {
            const long long room = w * w * (h * h - y * y);
            // From the square root in floating point, which may be off by one either way, to the
            // largest x of the columns' parity that fits.
            x = std::min(w - 1, (long long)std::sqrt(double(room) / double(h * h)) + 1);
            if ((w - 1 - x) % 2 != 0) --x;
            while (x > 0 && x * x * h * h > room) x -= 2;
            x = std::max(x, (w - 1) % 2);  // the middle column or two
        }
        rows.push_back({int((w - 1 - x) / 2), int((w - 1 + x) / 2)});
    }
    return rows;
}

}  // namespace

std::vector<CellPosition> ellipseArea(CellPosition a, CellPosition b)
{
    const CellRect rect = CellRect::spanning(a, b);
    std::vector<CellPosition> cells;
    const std::vector<RowSpan> rows = ellipseRows(rect.width(), rect.height());
    for (int j = 0; j < rect.height(); ++j)
        for (int i = rows[std::size_t(j)].first; i <= rows[std::size_t(j)].last; ++i)
            cells.push_back({rect.left + i, rect.top + j});
    return cells;
}

// A cell of the ellipse is on its border when its row ends there or the row above or below does
// not reach it.
std::vector<CellPosition> ellipseOutline(CellPosition a, CellPosition b)
{
    const CellRect rect = CellRect::spanning(a, b);
    std::vector<CellPosition> cells;
    cells.reserve(std::size_t(2 * (rect.width() + rect.height())));  // about the border's length
    const std::vector<RowSpan> rows = ellipseRows(rect.width(), rect.height());
    for (int j = 0; j < rect.height(); ++j) {
        const RowSpan span = rows[std::size_t(j)];
        RowSpan inner{0, -1};  // covered above and below as well
        if (j > 0 && j + 1 < rect.height()) {
            inner = {std::max({span.first + 1, rows[std::size_t(j - 1)].first, rows[std::size_t(j + 1)].first}),
                     std::min({span.last - 1, rows[std::size_t(j - 1)].last, rows[std::size_t(j + 1)].last})};
        }
        for (int i = span.first; i <= span.last; ++i) {
            if (i == inner.first && inner.first <= inner.last) i = inner.last + 1;
            if (i <= span.last) cells.push_back({rect.left + i, rect.top + j});
        }
    }
    return cells;
}

namespace {

constexpr unsigned char kAcross = '-';
constexpr unsigned char kUpDown = '|';
constexpr unsigned char kRising = '/';
constexpr unsigned char kFalling = '\\';
constexpr unsigned char kCorner = '+';

struct Step {
    int columns;
    int rows;
    bool straight() const { return columns == 0 || rows == 0; }
};

unsigned char stepCharacter(Step step)
{
    if (step.rows == 0) return kAcross;
    if (step.columns == 0) return kUpDown;
    // Rows grow downwards: a step right and down falls.
    return (step.columns > 0) == (step.rows > 0) ? kFalling : kRising;
}

}  // namespace

std::vector<unsigned char> lineCharacters(std::span<const CellPosition> path)
{
    std::vector<unsigned char> characters(path.size(), kCorner);
    if (path.size() < 2) return characters;
    const auto stepFrom = [&](std::size_t k) {
        return Step{path[k + 1].column - path[k].column, path[k + 1].row - path[k].row};
    };
    for (std::size_t k = 0; k < path.size(); ++k) {
        const bool last = k + 1 == path.size();
        const Step out = stepFrom(last ? k - 1 : k);
        if (k > 0 && !last) {
            const Step in = stepFrom(k - 1);
            if (in.straight() && out.straight() && stepCharacter(in) != stepCharacter(out)) continue;  // a corner
        }
        characters[k] = stepCharacter(out);
    }
    return characters;
}

unsigned char rectangleOutlineCharacter(CellRect rect, CellPosition cell)
{
    const bool atEnd = cell.column == rect.left || cell.column == rect.right;
    const bool atTopOrBottom = cell.row == rect.top || cell.row == rect.bottom;
    if (rect.height() == 1) return rect.width() > 1 && !atEnd ? kAcross : kCorner;
    if (rect.width() == 1) return atTopOrBottom ? kCorner : kUpDown;
    if (atEnd && atTopOrBottom) return kCorner;
    return atTopOrBottom ? kAcross : kUpDown;
}

std::vector<CellPosition> floodFill(const Grid& grid, CellPosition start, FillMatch match)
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
            state[indexOf(column, row)] = fillMatches(grid.at(column, row), target, match) ? kOpen : kOther;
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

std::vector<ReflectedCell> withMirrorImages(std::span<const CellPosition> cells, MirrorAxes axes)
{
    std::bitset<kCellCount> taken;  // a tenth of the memory to clear of an array of bools
    std::vector<ReflectedCell> result;
    const std::size_t images = axes == MirrorAxes::Both ? 4 : axes == MirrorAxes::None ? 1 : 2;
    result.reserve(images * cells.size());
    const auto take = [&](CellPosition cell, Reflection reflection, std::size_t source) {
        if (!Grid::contains(cell.column, cell.row)) return;
        const CellIndex index = indexOf(cell.column, cell.row);
        if (taken.test(index)) return;
        taken.set(index);
        result.push_back({cell, reflection, source});
    };
    for (std::size_t i = 0; i < cells.size(); ++i) take(cells[i], Reflection::None, i);
    const std::size_t originals = result.size();
    const auto takeImages = [&](Reflection reflection) {
        for (std::size_t i = 0; i < originals; ++i)
            take(reflectedPosition(result[i].position, reflection), reflection, result[i].source);
    };
    if (axes == MirrorAxes::Vertical || axes == MirrorAxes::Both) takeImages(Reflection::LeftRight);
    if (axes == MirrorAxes::Horizontal || axes == MirrorAxes::Both) takeImages(Reflection::UpsideDown);
    if (axes == MirrorAxes::Both) takeImages(Reflection::Both);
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
