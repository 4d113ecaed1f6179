// Import Image of a 1024 x 768 photo to 80 x 40 cells, which a live preview repeats at every change
// of the dialog: compare with BM_RedrawAll in the same run.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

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
std::vector<std::uint8_t> photo()
{
    std::mt19937 random(5);
    std::normal_distribution<double> grain(0, 6);
    std::vector<std::uint8_t> pixels(std::size_t(kPhotoWidth * kPhotoHeight * kBytesPerPixel));
    const auto channel = [&](double value) { return std::uint8_t(std::clamp(value + grain(random), 0.0, 255.0)); };
    for (int y = 0; y < kPhotoHeight; ++y)
        for (int x = 0; x < kPhotoWidth; ++x) {
            const double u = double(x) / kPhotoWidth, v = double(y) / kPhotoHeight;
            std::uint8_t* p = &pixels[std::size_t((y * kPhotoWidth + x) * kBytesPerPixel)];
            p[0] = channel(200 * u + 40 * std::sin(12 * v));
            p[1] = channel(90 + 90 * std::cos(7 * u * v));
            p[2] = channel(230 * (1 - v));
            p[3] = 255;
        }
    return pixels;
}

void BM_ImportImage(benchmark::State& state)
{
    const std::vector<std::uint8_t> pixels = photo();
    const opaltint::RgbaPixels image{pixels, kPhotoWidth, kPhotoHeight, kPhotoWidth * kBytesPerPixel};
    const opaltint::ImageOptions options{opaltint::kColumns, opaltint::kRows, opaltint::ImageCharacters::Latin1,
                                         static_cast<opaltint::Dithering>(state.range(0))};
    for (auto _ : state) benchmark::DoNotOptimize(opaltint::importImage(image, options));
}
BENCHMARK(BM_ImportImage)
    ->Arg(int(opaltint::Dithering::None))
    ->Arg(int(opaltint::Dithering::Diffusion))
    ->Unit(benchmark::kMillisecond);

}  // namespace
