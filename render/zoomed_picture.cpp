// Zooming the back buffer. Whole-number zooms copy pixels, 50 % averages 2 x 2 blocks with SSE2, and
// every other zoom weighs the source pixels by the share of each that a zoomed pixel covers.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/zoomed_picture.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <vector>

#include "render/pixel_formats.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(OPALTINT_AVX2)
#include <immintrin.h>
#endif

namespace opaltint {
namespace {

constexpr QRgb kBeyond = 0xFF000000;
constexpr int kHalf = 50;
constexpr unsigned kWholeShare = 100 * 100;  // the weights of a zoomed pixel wholly inside the source

const QRgb* sourceLine(const QImage& source, int y) { return reinterpret_cast<const QRgb*>(source.constScanLine(y)); }
QRgb* targetLine(QImage& target, int y) { return reinterpret_cast<QRgb*>(target.scanLine(y)); }

// The source pixels a zoomed pixel covers along one axis and how much of each, in hundredths of
// a zoomed pixel: zoomed pixel X spans [100 X, 100 X + 100), source pixel s spans [s z, s z + z).
struct Span {
    int first = 0;
    int count = 0;
    int total = 0;  // less than 100 only where the zoomed pixel reaches beyond the source
    std::array<int, 6> weights{};  // a zoomed pixel covers at most 100 / 25 + 1 source pixels
};

Span spanOf(int zoomed, int zoom, int sourceLength)
{
    Span span;
    const long long begin = 100LL * zoomed;
    const long long end = begin + 100;
    span.first = int(begin / zoom);
    for (int s = span.first; s < sourceLength && 1LL * s * zoom < end && span.count < int(span.weights.size()); ++s) {
        const long long overlap = std::min(end, 1LL * (s + 1) * zoom) - std::max(begin, 1LL * s * zoom);
        span.weights[span.count++] = int(overlap);
        span.total += int(overlap);
    }
    return span;
}

// Pixels of `area` (zoomed coordinates) into target at `to`, each the weighted average of its span:
// the source lines' pixels weighed across, then the lines weighed down.
void averagePixels(const QImage& source, int zoom, QRect area, QImage& target, QPoint to)
{
    std::vector<Span> columns;
    columns.reserve(std::size_t(area.width()));
    for (int x = area.left(); x <= area.right(); ++x) columns.push_back(spanOf(x, zoom, source.width()));
    const uchar* bits = source.constBits();
    const qsizetype stride = source.bytesPerLine();
    std::vector<std::array<unsigned, 3>> sums(columns.size());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const Span rows = spanOf(y, zoom, source.height());
        std::fill(sums.begin(), sums.end(), std::array<unsigned, 3>{});
        for (int j = 0; j < rows.count; ++j) {
            const auto* line = reinterpret_cast<const QRgb*>(bits + (rows.first + j) * stride);
            const unsigned down = unsigned(rows.weights[j]);
            for (std::size_t x = 0; x < columns.size(); ++x) {
                const Span& column = columns[x];
                const QRgb* in = line + column.first;
                unsigned red = 0;
                unsigned green = 0;
                unsigned blue = 0;
                for (int i = 0; i < column.count; ++i) {
                    const auto across = unsigned(column.weights[i]);
                    red += across * unsigned(qRed(in[i]));
                    green += across * unsigned(qGreen(in[i]));
                    blue += across * unsigned(qBlue(in[i]));
                }
                sums[x][0] += down * red;
                sums[x][1] += down * green;
                sums[x][2] += down * blue;
            }
        }
        QRgb* out = targetLine(target, to.y() + y - area.top()) + to.x();
        for (std::size_t x = 0; x < columns.size(); ++x) {
            const auto& [red, green, blue] = sums[x];
            const unsigned total = unsigned(rows.total * columns[x].total);
            if (total == kWholeShare) {
                // Inside the source, the common case: a division the compiler turns into a product.
                out[x] = qRgb(int((red + kWholeShare / 2) / kWholeShare), int((green + kWholeShare / 2) / kWholeShare),
                              int((blue + kWholeShare / 2) / kWholeShare));
            } else {
                out[x] = total == 0 ? kBeyond
                                    : qRgb(int((red + total / 2) / total), int((green + total / 2) / total),
                                           int((blue + total / 2) / total));
            }
        }
    }
}

#if defined(OPALTINT_AVX2)
// Four zoomed pixels of a line at once where the processor has AVX2, as the SSE2 loop of halvePixels
// makes two, with the same sums: returns how many pixels it made.
__attribute__((target("avx2"))) int halveWide(const QRgb* top, const QRgb* bottom, QRgb* out, int width)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i two = _mm256_set1_epi16(2);
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(top + 2 * x));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bottom + 2 * x));
        // Per 128-bit lane: the channels of four source pixels as 16-bit numbers, the two lines added.
        const __m256i low = _mm256_add_epi16(_mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(b, zero));
        const __m256i high = _mm256_add_epi16(_mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(b, zero));
        const __m256i sums = _mm256_add_epi16(_mm256_unpacklo_epi64(low, high), _mm256_unpackhi_epi64(low, high));
        const __m256i averages = _mm256_srli_epi16(_mm256_add_epi16(sums, two), 2);
        // Two zoomed pixels in the low half of each lane; the halves of both lanes side by side.
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(averages, averages), 0b1000);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm256_castsi256_si128(packed));
    }
    return x;
}
#endif

// 50 %: each zoomed pixel the rounded average of a 2 x 2 block; the area lies within the blocks.
void halvePixels(const QImage& source, QRect area, QImage& target, QPoint to)
{
#if defined(OPALTINT_AVX2)
    const bool wide = hasAvx2();
#endif
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* top = sourceLine(source, 2 * y) + 2 * area.left();
        const QRgb* bottom = sourceLine(source, 2 * y + 1) + 2 * area.left();
        QRgb* out = targetLine(target, to.y() + y - area.top()) + to.x();
        int x = 0;
#if defined(OPALTINT_AVX2)
        if (wide) x = halveWide(top, bottom, out, area.width());
#endif
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i two = _mm_set1_epi16(2);
        for (; x + 2 <= area.width(); x += 2) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + 2 * x));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + 2 * x));
            // The channels of four source pixels as 16-bit numbers, the two lines added.
            const __m128i low = _mm_add_epi16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
            const __m128i high = _mm_add_epi16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
            const __m128i sums = _mm_add_epi16(_mm_unpacklo_epi64(low, high), _mm_unpackhi_epi64(low, high));
            const __m128i averages = _mm_srli_epi16(_mm_add_epi16(sums, two), 2);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(averages, averages));
        }
#endif
        for (; x < area.width(); ++x) {
            const QRgb p[] = {top[2 * x], top[2 * x + 1], bottom[2 * x], bottom[2 * x + 1]};
            const auto average = [&p](int (*channel)(QRgb)) {
                return (channel(p[0]) + channel(p[1]) + channel(p[2]) + channel(p[3]) + 2) / 4;
            };
            out[x] = qRgb(average(qRed), average(qGreen), average(qBlue));
        }
    }
}

// Whole-number zooms: each source pixel repeated `factor` times across and down.
void repeatPixels(const QImage& source, int factor, QRect area, QImage& target, QPoint to)
{
    int lastSourceY = -1;
    const QRgb* lastOut = nullptr;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QRgb* out = targetLine(target, to.y() + y - area.top()) + to.x();
        const int sourceY = y / factor;
        if (sourceY == lastSourceY) {
            std::memcpy(out, lastOut, std::size_t(area.width()) * sizeof(QRgb));
            continue;
        }
        const QRgb* in = sourceLine(source, sourceY);
        int x = area.left();
        QRgb* o = out;
        if (factor == 1) {
            std::memcpy(o, in + x, std::size_t(area.width()) * sizeof(QRgb));
        } else if (factor == 2) {
            if (x % 2 != 0 && x <= area.right()) *o++ = in[x++ / 2];
#if defined(__SSE2__)
            for (; x + 8 <= area.right() + 1; x += 8, o += 8) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x / 2));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_unpacklo_epi32(v, v));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 4), _mm_unpackhi_epi32(v, v));
            }
#endif
            for (; x <= area.right(); ++x) *o++ = in[x / 2];
        } else {
            while (x <= area.right()) {
                const int run = std::min(factor - x % factor, area.right() + 1 - x);
                std::fill_n(o, run, in[x / factor]);
                o += run;
                x += run;
            }
        }
        lastSourceY = sourceY;
        lastOut = out;
    }
}

}  // namespace

QImage zoomedPicture(const QImage& source, int zoom, QRect area)
{
    QImage target(area.size(), QImage::Format_RGB32);
    target.setDevicePixelRatio(source.devicePixelRatio());
    if (area.isEmpty() || target.isNull()) return target;
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    const QImage pixels = isOpaque32(source.format()) ? source : source.convertToFormat(QImage::Format_RGB32);

    const QRect picture(0, 0, zoomedLength(pixels.width(), zoom), zoomedLength(pixels.height(), zoom));
    const QRect inside = area & picture;
    if (inside != area) target.fill(kBeyond);
    if (inside.isEmpty()) return target;
    const QPoint to = inside.topLeft() - area.topLeft();

    if (!zoomsSmoothly(zoom)) {
        repeatPixels(pixels, zoom / kActualSize, inside, target, to);
    } else if (zoom == kHalf) {
        // Whole 2 x 2 blocks the fast way; a last column or line of an odd source the general way.
        const QRect blocks = inside & QRect(0, 0, pixels.width() / 2, pixels.height() / 2);
        if (!blocks.isEmpty()) halvePixels(pixels, blocks, target, blocks.topLeft() - area.topLeft());
        const QRect right = inside & QRect(QPoint(pixels.width() / 2, 0), picture.bottomRight());
        const QRect below = inside & QRect(QPoint(0, pixels.height() / 2), picture.bottomRight());
        for (const QRect& edge : {right, below})
            if (!edge.isEmpty()) averagePixels(pixels, zoom, edge, target, edge.topLeft() - area.topLeft());
    } else {
        averagePixels(pixels, zoom, inside, target, to);
    }
    return target;
}

void paintZoomedPicture(QPainter& painter, const QImage& backBuffer, const PictureGeometry& geometry, QRect exposed,
                        QPoint scroll, GridLines grid)
{
    const QRect area = geometry.zoomedDeviceRectForWidget(exposed, scroll) &
        QRect(0, 0, zoomedLength(backBuffer.width(), geometry.zoom()),
              zoomedLength(backBuffer.height(), geometry.zoom()));
    if (area.isEmpty()) return;
    // At 100 % the back buffer's own pixels, with no zoomed copy made first; with the grid, its lines
    // over them.
    if (geometry.zoom() == kActualSize && backBuffer.devicePixelRatio() == geometry.devicePixelRatio() &&
        backBuffer.format() == QImage::Format_RGB32) {
        if (grid.spacing > 0) {
            paintGriddedPicture(painter, backBuffer, area, geometry, scroll, grid);
        } else {
            painter.drawImage(geometry.widgetPoint(area.topLeft(), scroll), backBuffer, QRectF(area));
        }
        return;
    }
    QImage part = zoomedPicture(backBuffer, geometry.zoom(), area);
    part.setDevicePixelRatio(geometry.devicePixelRatio());
    drawGridLines(part, area, geometry, grid);
    painter.drawImage(geometry.widgetPoint(area.topLeft(), scroll), part);
}

}  // namespace opaltint
