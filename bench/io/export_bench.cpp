// Export costs: the longest text a picture can give, and an ordinary picture.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <random>

#include "io/export_terminal.h"
#include "io/export_text.h"

using namespace opaltint;

namespace {

// Every cell changes every colour: a highlighted "a" on black, then a plain "b" on navy.
Grid worstCase()
{
    Grid grid;
    for (int row = 1; row <= kRows; ++row)
        for (int column = 1; column <= kColumns; ++column)
            grid.at(column, row) = column % 2 ? Cell{1, 1, 'a'} : Cell{10, 2, 'b'};
    return grid;
}

// A few hundred painted cells in short strokes, as a user paints them.
Grid typical()
{
    std::mt19937 random(3);
    Grid grid;
    for (int stroke = 0; stroke < 40; ++stroke) {
        const int row = 1 + int(random() % kRows);
        const int start = 1 + int(random() % (kColumns - 10));
        const Cell cell{1 + int(random() % 16), 1 + int(random() % 8), static_cast<unsigned char>('!' + random() % 90)};
        for (int column = start; column < start + 8; ++column) grid.at(column, row) = cell;
    }
    return grid;
}

void exportBench(benchmark::State& state, const Grid& grid)
{
    std::size_t size = 0;
    for (auto _ : state) {
        auto text = exportText(grid, 1);
        size = text ? text->size() : 0;
        benchmark::DoNotOptimize(text);
    }
    state.counters["text_chars"] = double(size);
}

void BM_ExportWorstCase(benchmark::State& state) { exportBench(state, worstCase()); }
BENCHMARK(BM_ExportWorstCase);

void BM_ExportTypical(benchmark::State& state) { exportBench(state, typical()); }
BENCHMARK(BM_ExportTypical);

// render --format ansi and html of the same picture: compare with BM_ExportWorstCase.
void BM_RenderAnsiWorstCase(benchmark::State& state)
{
    const Grid grid = worstCase();
    for (auto _ : state) benchmark::DoNotOptimize(exportAnsi(grid));
}
BENCHMARK(BM_RenderAnsiWorstCase);

void BM_RenderHtmlWorstCase(benchmark::State& state)
{
    const Grid grid = worstCase();
    for (auto _ : state) benchmark::DoNotOptimize(exportHtml(grid, "Courier"));
}
BENCHMARK(BM_RenderHtmlWorstCase);

}  // namespace
