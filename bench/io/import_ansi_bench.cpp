// Import ANSI of 80 x 40 .ans files, as drawn art and changing colours at every cell: compare
// with BM_ReadDrawing in the same run.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "io/import_ansi.h"

using namespace opaltint;

namespace {

constexpr std::string_view kSauceId = "SAUCE00";
constexpr std::size_t kSauceSize = 128;

std::string withSauce(const std::string& art)
{
    std::string sauce = std::string(kSauceId) + std::string(kSauceSize - kSauceId.size(), '\0');
    sauce[94] = 1;
    sauce[96] = char(kColumns);
    return art + "\x1a" + sauce;
}

// As art is drawn: strokes of a few cells in one colour pair, of blocks, shades, lines and letters.
std::string drawnArt()
{
    constexpr std::string_view kStrokes = "\xdb\xdb\xdc\xdf\xb0\xb1\xb2\xc4\xcd\xb3 ABC";
    std::mt19937 random(9);
    std::string art;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns;) {
            art += "\x1b[" + std::string(random() % 2 ? "1;" : "0;") + std::to_string(30 + random() % 8) + ";" +
                std::to_string(40 + random() % 8) + "m";
            const int stroke = 1 + int(random() % 8);
            for (int i = 0; i < stroke && column < kColumns; ++i, ++column) art += kStrokes[random() % kStrokes.size()];
        }
        art += "\r\n";
    }
    return withSauce(art);
}

std::string colourfulArt()
{
    std::string art;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int i = row * kColumns + column;
            art += "\x1b[" + std::string(i % 2 ? "1;" : "0;") + std::to_string(30 + i % 8) + ";" +
                std::to_string(40 + (i / 8) % 8) + "m";
            art += char(i % 3 ? 0xB0 + i % 48 : 'A' + i % 26);  // shades, boxes and blocks between letters
        }
        art += "\r\n";
    }
    return withSauce(art);
}

void importBench(benchmark::State& state, const std::string& art)
{
    for (auto _ : state) benchmark::DoNotOptimize(importAnsi(art));
    state.counters["bytes"] = double(art.size());
}

void BM_ImportAnsi(benchmark::State& state) { importBench(state, drawnArt()); }
BENCHMARK(BM_ImportAnsi);

void BM_ImportAnsiEveryCellColoured(benchmark::State& state) { importBench(state, colourfulArt()); }
BENCHMARK(BM_ImportAnsiEveryCellColoured);

}  // namespace
