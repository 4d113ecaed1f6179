// Import Image of a 1024 x 768 photo to 80 x 40 cells, which a live preview repeats at every change
// of the dialog: compare with BM_RedrawAll in the same run; and what its time is made of.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>
#include <chafa.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "io/import_image.h"

namespace {

constexpr int kPhotoWidth = 1024;
constexpr int kPhotoHeight = 768;
constexpr int kBytesPerPixel = 4;

// Soft light and shade with the grain of a camera's noise: no two pixels alike.
std::vector<std::uint8_t> photo(int width, int height)
{
    std::mt19937 random(5);
    std::normal_distribution<double> grain(0, 6);
    std::vector<std::uint8_t> pixels(std::size_t(width * height * kBytesPerPixel));
    const auto channel = [&](double value) { return std::uint8_t(std::clamp(value + grain(random), 0.0, 255.0)); };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double u = double(x) / width, v = double(y) / height;
            std::uint8_t* p = &pixels[std::size_t((y * width + x) * kBytesPerPixel)];
            p[0] = channel(200 * u + 40 * std::sin(12 * v));
            p[1] = channel(90 + 90 * std::cos(7 * u * v));
            p[2] = channel(230 * (1 - v));
            p[3] = 255;
        }
    return pixels;
}

void importBench(benchmark::State& state, int photoWidth, int photoHeight, const opaltint::ImageOptions& options)
{
    const std::vector<std::uint8_t> pixels = photo(photoWidth, photoHeight);
    const opaltint::RgbaPixels image{pixels, photoWidth, photoHeight, photoWidth * kBytesPerPixel};
    for (auto _ : state) benchmark::DoNotOptimize(opaltint::importImage(image, options));
}

opaltint::ImageOptions photoOptions(opaltint::Dithering dithering = opaltint::Dithering::None,
                                    opaltint::ImageCharacters characters = opaltint::ImageCharacters::Latin1)
{
    return {opaltint::kColumns, opaltint::kRows, characters, dithering};
}

void BM_ImportImage(benchmark::State& state)
{
    importBench(state, kPhotoWidth, kPhotoHeight, photoOptions(static_cast<opaltint::Dithering>(state.range(0))));
}
BENCHMARK(BM_ImportImage)
    ->Arg(int(opaltint::Dithering::None))
    ->Arg(int(opaltint::Dithering::Diffusion))
    ->Unit(benchmark::kMillisecond);

// Where the time goes, on one of libchafa's threads so that other work on the machine does not
// blur it: by the number of cells (80 x 40 down to 1 x 1, which leaves the scaling of the photo),
// by the characters (blanks only, ASCII, with Latin-1: 1, 95 and 190 symbols), and from a photo of
// 8 x 8 pixels a cell, which needs no scaling. Compare each with BM_ImportImageOneThread/80/40.
class OneThread {
public:
    OneThread() : threads_(chafa_get_n_threads()) { chafa_set_n_threads(1); }
    ~OneThread() { chafa_set_n_threads(threads_); }
    OneThread(const OneThread&) = delete;
    OneThread& operator=(const OneThread&) = delete;

private:
    gint threads_;
};

void BM_ImportImageOneThread(benchmark::State& state)
{
    const OneThread oneThread;
    opaltint::ImageOptions options = photoOptions();
    options.columns = int(state.range(0));
    options.rows = int(state.range(1));
    importBench(state, kPhotoWidth, kPhotoHeight, options);
}
BENCHMARK(BM_ImportImageOneThread)
    ->Args({80, 40})
    ->Args({40, 20})
    ->Args({20, 10})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

void BM_ImportImageOneThreadCharacters(benchmark::State& state)
{
    const OneThread oneThread;
    importBench(state, kPhotoWidth, kPhotoHeight,
                photoOptions(opaltint::Dithering::None, static_cast<opaltint::ImageCharacters>(state.range(0))));
}
BENCHMARK(BM_ImportImageOneThreadCharacters)
    ->Arg(int(opaltint::ImageCharacters::Blank))
    ->Arg(int(opaltint::ImageCharacters::Ascii))
    ->Arg(int(opaltint::ImageCharacters::Latin1))
    ->Unit(benchmark::kMillisecond);

void BM_ImportImageOneThreadUnscaled(benchmark::State& state)
{
    const OneThread oneThread;
    constexpr int kPixelsPerCell = 8;
    importBench(state, opaltint::kColumns * kPixelsPerCell, opaltint::kRows * kPixelsPerCell, photoOptions());
}
BENCHMARK(BM_ImportImageOneThreadUnscaled)->Unit(benchmark::kMillisecond);

}  // namespace
