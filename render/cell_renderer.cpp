// The cell renderer. A cell is painted once per character and colour pair and then copied
// line by line, which keeps a full redraw within a few fills of the whole image.
#include "render/cell_renderer.h"

#include <QFontMetrics>
#include <QPainter>
#include <cstring>

#include "model/charset.h"
#include "model/palette.h"

namespace opaltint {
namespace {

constexpr std::size_t kCacheLimitPixels = 8u << 20;  // 32 MiB of finished cells
constexpr QRgb kBorderColor = 0xFFFFFFFF;

QRgb toQRgb(Rgb c) { return qRgb(c.r, c.g, c.b); }

}  // namespace

QFont startDrawingFont()
{
    constexpr int kStartFontPixels = 13;
    QFont font(QStringLiteral("Courier"));
    font.setPixelSize(kStartFontPixels);
    font.setStyleHint(QFont::TypeWriter);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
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

QRgb PaletteColors::fg(std::int32_t index) const { return foreground[clampIndex(index) - 1]; }
QRgb PaletteColors::bg(std::int32_t index) const { return background[clampIndex(index) - 1]; }

CellRenderer::CellRenderer(const QFont& font) { setFont(font); }

void CellRenderer::setFont(const QFont& font)
{
    font_ = font;
    // Measured as painted: on an image, so a point size resolves with the image's resolution.
    const QImage probe(1, 1, kFormat);
    const QFontMetrics metrics(font_, &probe);
    cellSize_ = QSize(metrics.horizontalAdvance(QStringLiteral("M")), metrics.ascent() + metrics.descent());
    ascent_ = metrics.ascent();
    atlas_.clear();
    pairs_.clear();
}

void CellRenderer::trimCache()
{
    if (atlas_.size() < kCacheLimitPixels) return;
    atlas_.clear();
    pairs_.clear();
}

QRect CellRenderer::cellRect(int column, int row) const
{
    return QRect(cellSize_.width() * (column - 1), cellSize_.height() * (row - 1), cellSize_.width(),
                 cellSize_.height());
}

void CellRenderer::paintCell(QPainter& painter, QRect cell, unsigned char ch, QRgb fg, QRgb bg) const
{
    painter.setClipRect(cell);
    painter.fillRect(cell, QColor(bg));
    painter.setPen(QColor(fg));
    painter.drawText(cell.left(), cell.top() + ascent_, QString(QChar(unicodeFromByte(ch))));
}

CellRenderer::CellOffsets& CellRenderer::offsetsFor(QRgb fg, QRgb bg)
{
    auto& offsets = pairs_[(std::uint64_t(fg & 0xFFFFFF) << 24) | (bg & 0xFFFFFF)];
    if (!offsets) {
        offsets = std::make_unique<CellOffsets>();
        offsets->fill(-1);
    }
    return *offsets;
}

std::int64_t CellRenderer::cellOffset(CellOffsets& offsets, unsigned char ch, QRgb fg, QRgb bg)
{
    if (offsets[ch] >= 0) return offsets[ch];
    QImage image(cellSize_, kFormat);
    {
        QPainter painter(&image);
        painter.setFont(font_);
        paintCell(painter, image.rect(), ch, fg, bg);
    }
    const auto offset = static_cast<std::int64_t>(atlas_.size());
    for (int line = 0; line < image.height(); ++line) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(line));
        atlas_.insert(atlas_.end(), pixels, pixels + image.width());
    }
    offsets[ch] = offset;
    return offset;
}

// Copies a finished cell to its place in target, clipped to target.
void CellRenderer::copyCell(QImage& target, std::int64_t offset, int column, int row) const
{
    const QRect cell = cellRect(column, row);
    const QRect area = cell & target.rect();
    if (area.isEmpty()) return;
    const qsizetype stride = target.bytesPerLine() / qsizetype(sizeof(QRgb));
    const QRgb* from = atlas_.data() + offset + (area.top() - cell.top()) * cell.width() + (area.left() - cell.left());
    QRgb* to = reinterpret_cast<QRgb*>(target.bits()) + area.top() * stride + area.left();
    const std::size_t bytes = std::size_t(area.width()) * sizeof(QRgb);
    for (int line = 0; line < area.height(); ++line, from += cell.width(), to += stride) std::memcpy(to, from, bytes);
}

void CellRenderer::drawCell(QImage& target, int column, int row, unsigned char ch, QRgb fg, QRgb bg)
{
    if (cellSize_.isEmpty()) return;
    trimCache();
    copyCell(target, cellOffset(offsetsFor(fg, bg), ch, fg, bg), column, row);
}

void CellRenderer::drawGrid(QImage& target, const Grid& grid, const PaletteColors& colors)
{
    if (!cellSize_.isEmpty()) {
        trimCache();
        // One look-up per colour pair in use, then a plain index per cell.
        std::array<std::array<CellOffsets*, 16>, 16> pairs{};
        for (int row = 1; row <= kRows; ++row) {
            for (int column = 1; column <= kColumns; ++column) {
                const Cell& cell = grid.at(column, row);
                const int fg = clampIndex(cell.fg) - 1;
                const int bg = clampIndex(cell.bg) - 1;
                CellOffsets*& offsets = pairs[fg][bg];
                if (offsets == nullptr) offsets = &offsetsFor(colors.foreground[fg], colors.background[bg]);
                copyCell(target, cellOffset(*offsets, cell.ch, colors.foreground[fg], colors.background[bg]), column,
                         row);
            }
        }
    }
    drawBorder(target);
}

void CellRenderer::drawGridPlain(QImage& target, const Grid& grid, const PaletteColors& colors) const
{
    {
        QPainter painter(&target);
        painter.setFont(font_);
        for (int row = 1; row <= kRows; ++row) {
            for (int column = 1; column <= kColumns; ++column) {
                const Cell& cell = grid.at(column, row);
                paintCell(painter, cellRect(column, row), cell.ch, colors.fg(cell.fg), colors.bg(cell.bg));
            }
        }
    }
    drawBorder(target);
}

void CellRenderer::drawBorder(QImage& target) const
{
    const int right = kColumns * cellSize_.width();
    const int bottom = kRows * cellSize_.height();
    const QRect bounds = target.rect();
    for (int y = 0; y < bottom; ++y) {
        if (bounds.contains(right, y)) target.setPixel(right, y, kBorderColor);
    }
    for (int x = right; x >= 1; --x) {
        if (bounds.contains(x, bottom)) target.setPixel(x, bottom, kBorderColor);
    }
}

}  // namespace opaltint
