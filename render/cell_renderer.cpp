// The cell renderer. Each glyph is painted once into a mask; a cell line is then a choice between
// its two colours per pixel, eight pixels at a time, which keeps a full redraw near one fill.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/cell_renderer.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "model/charset.h"
#include "model/palette.h"
#include "render/pixel_formats.h"

namespace opaltint {
namespace {

// Draws the cells of a Grid into an image, working in device pixels. setFont measures the cell,
// plans how its width splits into chunks and drops the old glyph masks; maskFor then draws a mask
// when a character is first needed. For opaque 32-bit images the drawing methods combine masks
// with colours straight in the pixel memory, and for other formats they paint the text with
// QPainter. Masks, cell size and chunk plan belong together and change only in setFont. The
// image's device pixel ratio is set back once the pixels are drawn.
constexpr QRgb kBorderColor = 0xFFFFFFFF;
constexpr QRgb kMaskInk = 0xFFFFFFFF;  // a glyph is drawn white on black to become a mask
constexpr QRgb kMaskPaper = 0xFF000000;
// Tied to the 8-bit mask bytes, the 256 entries of kLaneMasks and the two four-pixel halves in
// composeChunk, so it can't be changed alone.
constexpr int kChunk = 8;  // pixels composed at once: one byte of mask bits

QRgb toQRgb(Rgb c) { return qRgb(c.r, c.g, c.b); }

// A cell's two colours as composing reads them: bg, and fg ^ bg, what turns a pixel from bg to fg.
struct alignas(8) ChunkColors {
    // The order of the two fields matters: composeChunk loads both at once and takes the first
    // lane as bg and the second as flip.
    QRgb bg = 0;
    // bg ^ flip gives fg. For fg 0xFFFF0000 on bg 0xFF0000FF, flip is 0x00FF00FF, and flipping bg
    // with it gives 0xFFFF0000 again.
    QRgb flip = 0;
    ChunkColors() = default;
    ChunkColors(QRgb fg, QRgb background) : bg(background), flip(fg ^ background) {}
};

#if defined(__SSE2__)
// For each byte of mask bits, the eight pixels' lane masks: all ones where the bit is set.
struct LaneMasks {
    // The alignment is required by the aligned loads in composeChunk.
    alignas(16) std::array<std::uint32_t, kChunk> lanes;
};
constexpr int kMaskBytes = 256;
// Bit 0 belongs to the leftmost pixel, as in drawMask: for bits 0x05, lanes 0 and 2 are all ones
// and the others zero.
alignas(64) constexpr std::array<LaneMasks, kMaskBytes> kLaneMasks = [] {
    std::array<LaneMasks, kMaskBytes> table{};
    for (int bits = 0; bits < kMaskBytes; ++bits)
        for (int i = 0; i < kChunk; ++i) table[bits].lanes[i] = (bits >> i) & 1 ? 0xFFFFFFFFu : 0u;
    return table;
}();
#endif

// Eight pixels from eight mask bits: fg where a bit is set, bg elsewhere.
inline void composeChunk(QRgb* out, std::uint8_t bits, const ChunkColors& colors)
{
#if defined(__SSE2__)
    // One load for both colours, spread over the lanes by shuffles.
    const __m128i pair = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&colors));
    // 0x00 copies lane 0, the bg field, to all four lanes; 0x55 below copies lane 1, the flip
    // field.
    const __m128i bg = _mm_shuffle_epi32(pair, 0x00);
    const __m128i flip = _mm_shuffle_epi32(pair, 0x55);
    const auto* lanes = reinterpret_cast<const __m128i*>(kLaneMasks[bits].lanes.data());
    // Pixels 0 to 3 here and 4 to 7 below. Where a lane mask is zero, flip drops out and bg stays.
    // The stores are unaligned because a cell may start at any pixel.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_xor_si128(bg, _mm_and_si128(flip, _mm_load_si128(lanes))));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4),
                     _mm_xor_si128(bg, _mm_and_si128(flip, _mm_load_si128(lanes + 1))));
#else
    for (int i = 0; i < kChunk; ++i) out[i] = colors.bg ^ ((bits >> i) & 1 ? colors.flip : 0);
#endif
}

#if defined(OPALTINT_AVX2)
// A cell eight pixels wide in one store: where the processor has AVX2, wide stores write memory
// about twice as fast as two narrow ones.
__attribute__((target("avx2"))) void repeatChunkWide(QRgb* line, int pixels)
{
    // The first eight pixels must already be composed; they are the pattern for the rest.
    const __m256i cell = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(line));
    int x = kChunk;
    for (; x + kChunk <= pixels; x += kChunk) _mm256_storeu_si256(reinterpret_cast<__m256i*>(line + x), cell);
    // What is left when the image's edge cuts the last cell: with 20 pixels, one wide store fills
    // 8 to 15 and this loop copies 16 to 19 from eight pixels back.
    for (; x < pixels; ++x) line[x] = line[x - kChunk];
}
#endif

// The first `width` pixels of a line repeated along it, `pixels` pixels in all: the other cells of
// a run of equal cells.
inline void repeatAlong(QRgb* line, int width, int pixels)
{
#if defined(OPALTINT_AVX2)
    // The wide version is compiled for AVX2 whatever the rest is built for, so the processor must
    // be asked before it is called.
    if (width == kChunk && hasAvx2()) {
        repeatChunkWide(line, pixels);
        return;
    }
#endif
#if defined(__SSE2__)
    if (width == kChunk) {
        const __m128i left = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line));
        const __m128i right = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + 4));
        int x = kChunk;
        for (; x + kChunk <= pixels; x += kChunk) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(line + x), left);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(line + x + 4), right);
        }
        for (; x < pixels; ++x) line[x] = line[x - kChunk];
        return;
    }
#endif
    // Twice as much copied at each step.
    for (int done = width; done < pixels;) {
        // Never more than is already done, so source and target don't overlap, as memcpy demands.
        // With a width of 6 and 20 pixels, done goes 6, 12, 20. The width must be above 0, or the
        // loop would not advance.
        const int copied = std::min(done, pixels - done);
        std::memcpy(line + done, line, std::size_t(copied) * sizeof(QRgb));
        done += copied;
    }
}

// One channel of fg laid over bg at a coverage of 0..255, rounded as the raster engine blends text.
inline std::uint32_t blendChannel(std::uint32_t fg, std::uint32_t bg, std::uint32_t coverage)
{
    // Divides value * alpha by 255 with rounding, without a division: 255 * 128 is 32640, and
    // (32640 + 127 + 128) >> 8 gives 128.
    const auto times = [](std::uint32_t value, std::uint32_t alpha) {
        const std::uint32_t t = value * alpha;
        return (t + (t >> 8) + 0x80) >> 8;
    };
    // The two weights add up to 255, and for two channels of 255 the results are exactly coverage
    // and 255 - coverage, so the sum can't pass 255 and spill into the next channel.
    return times(fg, coverage) + times(bg, 255 - coverage);
}

inline QRgb blendPixel(QRgb fg, QRgb bg, QRgb coverage)
{
    // Each channel has its own coverage, since subpixel smoothing can give red, green and blue
    // different values. qRgb makes the result opaque.
    return qRgb(int(blendChannel(qRed(fg), qRed(bg), qRed(coverage))),
                int(blendChannel(qGreen(fg), qGreen(bg), qGreen(coverage))),
                int(blendChannel(qBlue(fg), qBlue(bg), qBlue(coverage))));
}

}  // namespace

QFont startDrawingFont()
{
    constexpr int kStartFontPixels = 13;
    QFont font(QStringLiteral("Courier"));
    // A size in pixels, unlike one in points, doesn't depend on the resolution of the image.
    font.setPixelSize(kStartFontPixels);
    font.setStyleHint(QFont::TypeWriter);
    // Without smoothing a glyph's pixels are either ink or paper, which lets its mask be kept as
    // bits. A font that is smoothed all the same is drawn from its coverage.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QFont fontAtDeviceRatio(const QFont& font, qreal devicePixelRatio)
{
    if (devicePixelRatio == 1) return font;
    QFont scaled = font;
    // pixelSize() is -1 for a font sized in points, which is then scaled in points. A 13-pixel
    // font at ratio 1.5 gets qRound(19.5), 20 pixels; the lower limit of 1 keeps a small ratio
    // from giving 0, which Qt does not accept.
    if (font.pixelSize() > 0)
        scaled.setPixelSize(std::max(1, qRound(font.pixelSize() * devicePixelRatio)));
    else
        scaled.setPointSizeF(font.pointSizeF() * devicePixelRatio);
    return scaled;
}

PaletteColors PaletteColors::standard()
{
    PaletteColors colors;
    for (int i = kFirstIndex; i <= kLastIndex; ++i) {
        colors.foreground[i - 1] = toQRgb(foregroundColor(i));
        colors.background[i - 1] = toQRgb(backgroundColor(i));
    }
    return colors;
}

// Palette indices count from 1 and the arrays from 0. A stored index of 0 is clamped to 1 and so
// reads the first entry.
QRgb PaletteColors::fg(std::int32_t index) const { return foreground[clampIndex(index) - 1]; }
QRgb PaletteColors::bg(std::int32_t index) const { return background[clampIndex(index) - 1]; }

CellRenderer::CellRenderer(const QFont& font, qreal devicePixelRatio) { setFont(font, devicePixelRatio); }

void CellRenderer::setFont(const QFont& font, qreal devicePixelRatio)
{
    font_ = font;
    // cellSize divides by the ratio, so zero or a negative one is replaced with 1.
    devicePixelRatio_ = devicePixelRatio > 0 ? devicePixelRatio : 1;
    deviceFont_ = fontAtDeviceRatio(font_, devicePixelRatio_);
    // Measured as painted: on an image, so a point size resolves with the image's resolution.
    const QImage probe(1, 1, kFormat);
    const QFontMetrics metrics(deviceFont_, &probe);
    // Every character gets the width of "M", so the grid stays even with a proportional font too;
    // paintCell clips what is wider.
    deviceCellSize_ = QSize(metrics.horizontalAdvance(QStringLiteral("M")), metrics.ascent() + metrics.descent());
    deviceAscent_ = metrics.ascent();

    chunkLefts_.clear();
    const int width = deviceCellSize_.width();
    if (width >= kChunk) {
        // Chunks start every eight pixels, and the last is set flush with the cell's right edge,
        // so none writes past it. Width 8 gives the start 0, width 16 gives 0 and 8, and width 12
        // gives 0 and 4, where pixels 4 to 7 are written twice with the same colours. Below 8 the
        // list stays empty, and cells are composed pixel by pixel.
        for (int left = 0; left + kChunk < width; left += kChunk) chunkLefts_.push_back(left);
        chunkLefts_.push_back(width - kChunk);
    }
    // The old masks have the old font's shapes and size, so each is drawn anew when next needed.
    for (GlyphMask& mask : masks_) mask = GlyphMask{};
}

QRect CellRenderer::deviceCellRect(int column, int row) const
{
    const QSize cell = deviceCellSize_;
    return QRect(cell.width() * (column - 1), cell.height() * (row - 1), cell.width(), cell.height());
}

QSize CellRenderer::devicePictureSize() const { return geometry().devicePictureSize(); }

QSize CellRenderer::cellSize() const
{
    // Rounded up so that the whole cell fits: 13 device pixels at ratio 1.5 give 9. The small
    // subtraction keeps a division that comes out a hair above a whole number from adding a pixel.
    return QSize(int(std::ceil(deviceCellSize_.width() / devicePixelRatio_ - 1e-9)),
                 int(std::ceil(deviceCellSize_.height() / devicePixelRatio_ - 1e-9)));
}

QRect CellRenderer::cellRect(int column, int row) const { return geometry().cellUpdateRect(column, row); }

QSize CellRenderer::pictureSize() const { return geometry().logicalSize(); }

QImage CellRenderer::makeBackBuffer() const
{
    QImage buffer(devicePictureSize(), kFormat);
    buffer.fill(Qt::black);
    buffer.setDevicePixelRatio(devicePixelRatio_);
    return buffer;
}

// The painter must already have deviceFont_ set and work in device pixels.
void CellRenderer::paintCell(QPainter& painter, QRect cell, unsigned char ch, QRgb fg, QRgb bg) const
{
    // A glyph can reach beyond its cell; the clip keeps it out of the neighbours.
    painter.setClipRect(cell);
    painter.fillRect(cell, QColor(bg));
    painter.setPen(QColor(fg));
    // drawText takes the height of the baseline, not the top of the text, hence the ascent.
    painter.drawText(cell.left(), cell.top() + deviceAscent_, QString(QChar(unicodeFromByte(ch))));
}

// drawGrid holds pointers to several masks while it asks for more, so a mask must stay where it
// is, with its contents unchanged, until setFont.
const CellRenderer::GlyphMask& CellRenderer::maskFor(unsigned char ch)
{
    if (!masks_[ch].drawn) drawMask(ch);
    return masks_[ch];
}

void CellRenderer::drawMask(unsigned char ch)
{
    const QSize cell = deviceCellSize_;
    // The new image's pixels are undefined until paintCell fills the whole of it with the paper
    // colour.
    QImage glyph(cell, kFormat);
    {
        // The inner block ends the painter before the pixels are read below.
        QPainter painter(&glyph);
        painter.setFont(deviceFont_);
        paintCell(painter, glyph.rect(), ch, kMaskInk, kMaskPaper);
    }
    GlyphMask& mask = masks_[ch];
    mask = GlyphMask{};
    mask.drawn = true;
    mask.coverage.reserve(std::size_t(cell.width()) * std::size_t(cell.height()));
    for (int y = 0; y < cell.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(glyph.constScanLine(y));
        for (int x = 0; x < cell.width(); ++x) {
            // White ink on black paper leaves in each channel how far the ink covers it: 0 for
            // paper, 255 for full ink. The alpha byte is dropped.
            const QRgb coverage = pixels[x] & RGB_MASK;
            mask.coverage.push_back(coverage);
            if (coverage != 0 && coverage != RGB_MASK) mask.smooth = true;
        }
    }
    // A smooth mask keeps its coverage and has no bits, so smooth must be checked before bits are
    // read.
    if (mask.smooth) return;
    // Laid out line after line, with one byte for each chunk of the line: the byte for chunk k of
    // line y is at y * chunkLefts_.size() + k.
    mask.bits.reserve(std::size_t(cell.height()) * chunkLefts_.size());
    for (int y = 0; y < cell.height(); ++y) {
        const QRgb* line = mask.coverage.data() + std::size_t(y) * std::size_t(cell.width());
        for (int left : chunkLefts_) {
            std::uint8_t bits = 0;
            for (int i = 0; i < kChunk; ++i) bits |= std::uint8_t(line[left + i] != 0) << i;
            mask.bits.push_back(bits);
        }
    }
    if (!chunkLefts_.empty()) mask.coverage = {};  // narrow cells compose pixel by pixel from coverage
}

// The first `pixels` pixels of one line of a cell, from its mask.
void CellRenderer::composeLine(QRgb* out, const GlyphMask& mask, int line, int pixels, QRgb fg, QRgb bg) const
{
    // There are three ways: whole chunks, single pixels from the bits, and single pixels from
    // coverage. pixels must not exceed the cell's width, since a mask holds no more.
    const int width = deviceCellSize_.width();
    // Only for a whole cell, because composeChunk always writes eight pixels and would run past
    // the edge of a cut one.
    if (!mask.smooth && !chunkLefts_.empty() && pixels == width) {
        const std::uint8_t* bits = mask.bits.data() + std::size_t(line) * chunkLefts_.size();
        const ChunkColors colors(fg, bg);
        for (std::size_t k = 0; k < chunkLefts_.size(); ++k) composeChunk(out + chunkLefts_[k], bits[k], colors);
        return;
    }
    if (!mask.smooth && !chunkLefts_.empty()) {
        // A cell cut off by the image's edge: the same bits, one pixel at a time.
        const std::uint8_t* bits = mask.bits.data() + std::size_t(line) * chunkLefts_.size();
        // With a width of 12 and 5 pixels visible, the chunk at 0 writes pixels 0 to 4 and the
        // chunk at 4 stops after pixel 4. A chunk that starts beyond the cut writes nothing.
        for (std::size_t k = 0; k < chunkLefts_.size(); ++k)
            for (int i = 0; i < kChunk && chunkLefts_[k] + i < pixels; ++i)
                out[chunkLefts_[k] + i] = (bits[k] >> i) & 1 ? fg : bg;
        return;
    }
    const QRgb* coverage = mask.coverage.data() + std::size_t(line) * std::size_t(width);
    for (int x = 0; x < pixels; ++x) {
        const QRgb c = coverage[x];
        // Pixels with no ink or full ink take their colour unblended; the rest are mixed by
        // channel.
        out[x] = c == 0 ? bg : c == RGB_MASK ? fg : blendPixel(fg, bg, c);
    }
}

void CellRenderer::composeCell(QImage& target, int column, int row, const GlyphMask& mask, QRgb fg, QRgb bg) const
{
    const QRect cell = deviceCellRect(column, row);
    // Only the part of the cell inside the image is written. Cells start at 0 or above, so just
    // the right and bottom edges can cut one, and the mask is still read from its first pixel and
    // line.
    const QRect area = cell & QRect(QPoint(0, 0), target.size());
    if (area.isEmpty()) return;
    uchar* bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(bits + y * stride) + cell.left();
        composeLine(out, mask, y - cell.top(), area.width(), fg, bg);
    }
}

void CellRenderer::drawCell(QImage& target, int column, int row, unsigned char ch, QRgb fg, QRgb bg)
{
    if (deviceCellSize_.isEmpty()) return;
    if (!isOpaque32(target.format())) {
        // With a ratio of 1 the painter's coordinates are device pixels, as deviceCellRect gives
        // them. The picture's own ratio is set again once the painter has ended.
        target.setDevicePixelRatio(1);
        QPainter painter(&target);
        painter.setFont(deviceFont_);
        paintCell(painter, deviceCellRect(column, row), ch, fg, bg);
        painter.end();
        target.setDevicePixelRatio(devicePixelRatio_);
        return;
    }
    // The pixels are written as they are, without a painter, so alpha is forced to 255 here.
    composeCell(target, column, row, maskFor(ch), fg | ~RGB_MASK, bg | ~RGB_MASK);
    target.setDevicePixelRatio(devicePixelRatio_);
}

void CellRenderer::drawGrid(QImage& target, const Grid& grid, const PaletteColors& colors)
{
    if (!isOpaque32(target.format())) {
        drawGridPlain(target, grid, colors);
        return;
    }
    // Must come before the divisions by the cell's size below.
    if (deviceCellSize_.isEmpty()) {
        drawBorder(target);
        return;
    }
    const QSize cell = deviceCellSize_;
    // Columns are rounded down and rows up: a cut row just gets fewer lines, while a cut column
    // needs its own step below. An image of 100 x 100 with cells of 8 x 15 has 12 whole columns
    // and 7 rows, the last one 10 lines high.
    const int visibleColumns = std::min(kColumns, target.width() / cell.width());
    const int visibleRows = std::min(kRows, (target.height() + cell.height() - 1) / cell.height());
    uchar* bits = target.bits();
    const qsizetype stride = target.bytesPerLine();

    // Row by row across the picture: each line of a row of cells is written left to right in one go.
    std::array<const GlyphMask*, kColumns> masks{};
    std::array<QRgb, kColumns> fgs{};
    std::array<QRgb, kColumns> bgs{};
    std::array<const std::uint8_t*, kColumns> cellBits{};
    std::array<ChunkColors, kColumns> chunkColors;
    const std::size_t chunks = chunkLefts_.size();
    for (int row = 1; row <= visibleRows; ++row) {
        // True while every mask in the row has bits; a single smooth glyph sends the whole row
        // through composeLine.
        bool allBits = chunks > 0;
        // Runs over all columns, not just the whole visible ones, so that the cut column after
        // them has its mask and colours ready too.
        for (int column = 1; column <= kColumns; ++column) {
            const Cell& c = grid.at(column, row);
            const GlyphMask& mask = maskFor(c.ch);
            const int i = column - 1;
            masks[i] = &mask;
            fgs[i] = colors.fg(c.fg) | ~RGB_MASK;
            bgs[i] = colors.bg(c.bg) | ~RGB_MASK;
            chunkColors[i] = ChunkColors(fgs[i], bgs[i]);
            // Points at nothing useful for a smooth mask; it is read only while allBits holds.
            cellBits[i] = mask.bits.data();
            allBits = allBits && !mask.smooth;
        }
        const int top = (row - 1) * cell.height();
        const int lines = std::min(cell.height(), target.height() - top);
        for (int line = 0; line < lines; ++line) {
            // The stride counts bytes, so it is added before the cast to pixels.
            auto* out = reinterpret_cast<QRgb*>(bits + (top + line) * stride);
            if (allBits && chunks == 1) {
                // The common case, cells eight pixels wide: one byte of bits per cell line.
                for (int i = 0; i < visibleColumns; ++i)
                    composeChunk(out + i * kChunk, cellBits[i][line], chunkColors[i]);
            } else if (allBits) {
                // The bytes of one line lie together in a mask, so line n starts at n * chunks,
                // the same for each cell of the row.
                const std::size_t offset = std::size_t(line) * chunks;
                for (int i = 0; i < visibleColumns; ++i, out += cell.width())
                    for (std::size_t k = 0; k < chunks; ++k)
                        composeChunk(out + chunkLefts_[k], cellBits[i][offset + k], chunkColors[i]);
            } else {
                for (int i = 0; i < visibleColumns; ++i, out += cell.width())
                    composeLine(out, *masks[i], line, cell.width(), fgs[i], bgs[i]);
            }
        }
        // A last column cut off by the image's right edge.
        if (visibleColumns < kColumns) {
            // Where the whole columns end. If the image ends there too, pixels is 0 and nothing is
            // drawn.
            const int left = visibleColumns * cell.width();
            const int pixels = std::min(cell.width(), target.width() - left);
            for (int line = 0; line < lines && pixels > 0; ++line) {
                auto* out = reinterpret_cast<QRgb*>(bits + (top + line) * stride) + left;
                composeLine(out, *masks[visibleColumns], line, pixels, fgs[visibleColumns], bgs[visibleColumns]);
            }
        }
    }
    // Also sets the image's device pixel ratio, which the path above leaves alone.
    drawBorder(target);
}

void CellRenderer::drawCells(QImage& target, const Grid& grid, std::span<const CellChange> changes,
                             const PaletteColors& colors)
{
    if (deviceCellSize_.isEmpty()) return;
    if (!isOpaque32(target.format())) {
        for (const CellChange& change : changes) {
            // A change gives only the position; character and colours come from the grid, which
            // must already hold the new content.
            const Cell& cell = grid.at(change.column, change.row);
            drawCell(target, change.column, change.row, cell.ch, colors.fg(cell.fg), colors.bg(cell.bg));
        }
        return;
    }
    // Which cells to draw, so that each row is walked once from the left and runs are found.
    std::array<bool, kCellCount> marked{};
    std::array<bool, kRows> markedRows{};
    for (const CellChange& change : changes) {
        // Positions are not checked, so each must lie inside the grid. A cell listed twice is
        // marked once and drawn once.
        marked[Grid::indexOf(change.column, change.row)] = true;
        markedRows[change.row - 1] = true;
    }
    const int width = deviceCellSize_.width();
    uchar* bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    for (int row = 1; row <= kRows; ++row) {
        if (!markedRows[row - 1]) continue;
        const int top = (row - 1) * deviceCellSize_.height();
        const int lines = std::min(deviceCellSize_.height(), target.height() - top);
        // Later rows lie lower still, so nothing more can be visible.
        if (lines <= 0) break;
        for (int column = 1; column <= kColumns; ++column) {
            if (!marked[Grid::indexOf(column, row)]) continue;
            const Cell& cell = grid.at(column, row);
            const int first = column;
            // A run takes in neighbours that are marked and equal in character and both colours.
            // column moves on to its last cell, so the outer loop goes on after the run.
            while (column < kColumns && marked[Grid::indexOf(column + 1, row)] && grid.at(column + 1, row) == cell)
                ++column;
            const int left = (first - 1) * width;
            if (left >= target.width()) break;
            // The first cell is composed from its mask, and the rest of the run is copied from it.
            composeCell(target, first, row, maskFor(cell.ch), colors.fg(cell.fg) | ~RGB_MASK,
                        colors.bg(cell.bg) | ~RGB_MASK);
            // The run's visible length: columns 3 to 6 with cells 8 wide start at 16 and give 48 -
            // 16 = 32 pixels. If it is no longer than one cell, that cell is already drawn; if it
            // is longer, the first cell is whole and can serve as the pattern.
            const int pixels = std::min(column * width, target.width()) - left;
            if (pixels <= width) continue;
            for (int line = 0; line < lines; ++line)
                repeatAlong(reinterpret_cast<QRgb*>(bits + (top + line) * stride) + left, width, pixels);
        }
    }
    target.setDevicePixelRatio(devicePixelRatio_);
}

void CellRenderer::drawGridPlain(QImage& target, const Grid& grid, const PaletteColors& colors) const
{
    target.setDevicePixelRatio(1);  // the painter works in device pixels
    {
        // The inner block ends the painter before drawBorder changes the ratio and the pixels of
        // the same image.
        QPainter painter(&target);
        painter.setFont(deviceFont_);
        for (int row = 1; row <= kRows; ++row) {
            for (int column = 1; column <= kColumns; ++column) {
                const Cell& cell = grid.at(column, row);
                paintCell(painter, deviceCellRect(column, row), cell.ch, colors.fg(cell.fg), colors.bg(cell.bg));
            }
        }
    }
    drawBorder(target);
}

void CellRenderer::drawBorder(QImage& target) const
{
    target.setDevicePixelRatio(devicePixelRatio_);
    // The first pixel column past the grid, as bottom is the first line below it, so the border
    // covers no cell and redrawing a cell leaves it alone.
    const int right = kColumns * deviceCellSize_.width();
    const int bottom = kRows * deviceCellSize_.height();
    if (!isOpaque32(target.format())) {
        // The image may end before the border does, so each pixel is checked before it is set.
        const QRect bounds = target.rect();
        for (int y = 0; y < bottom; ++y)
            if (bounds.contains(right, y)) target.setPixel(right, y, kBorderColor);
        for (int x = right; x >= 1; --x)
            if (bounds.contains(x, bottom)) target.setPixel(x, bottom, kBorderColor);
        return;
    }
    uchar* bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    // The vertical line stops just above bottom; the corner belongs to the horizontal line. A
    // border outside the image is left out.
    if (right < target.width()) {
        for (int y = 0; y < std::min(bottom, target.height()); ++y)
            reinterpret_cast<QRgb*>(bits + y * stride)[right] = kBorderColor;
    }
    if (bottom < target.height()) {
        auto* line = reinterpret_cast<QRgb*>(bits + bottom * stride);
        // Runs from pixel 1 through right, corner included, and leaves pixel 0 as it is, the same
        // pixels as in the loop for other formats.
        std::fill(line + 1, line + std::min(right + 1, target.width()), kBorderColor);
    }
}

}  // namespace opaltint
