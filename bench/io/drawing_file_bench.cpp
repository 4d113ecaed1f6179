// Drawing file costs, in memory: writing the bytes of a picture and reading them back.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "io/drawing_file.h"

using namespace opaltint;

namespace {

Grid painted()
{
    Grid grid;
    for (int i = 0; i < kCellCount; ++i)
        grid.at(i % kColumns + 1, i / kColumns + 1) = {i % 17, (i / 7) % 17, static_cast<unsigned char>(i % 256)};
    return grid;
}

void BM_WriteDrawing(benchmark::State& state)
{
    const Grid grid = painted();
    for (auto _ : state) benchmark::DoNotOptimize(writeDrawing(grid));
}
BENCHMARK(BM_WriteDrawing);

void BM_ReadDrawing(benchmark::State& state)
{
    const std::string bytes = writeDrawing(painted());
    for (auto _ : state) benchmark::DoNotOptimize(readDrawing(bytes));
}
BENCHMARK(BM_ReadDrawing);

}  // namespace
