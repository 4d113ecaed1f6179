// Draws picture cells and the grid's border into an image, from a cache of finished cell images.
#pragma once

#include <QFont>
#include <QImage>
#include <QSize>
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "model/grid.h"

class QPainter;

namespace opaltint {

// The 16 colours of each palette as a renderer needs them, looked up by any index (see clampIndex).
struct PaletteColors {
    std::array<QRgb, 16> foreground{};
    std::array<QRgb, 16> background{};

    static PaletteColors standard();  // the model's palettes
    QRgb fg(std::int32_t index) const;
    QRgb bg(std::int32_t index) const;
};

// The font pictures are drawn in until the user picks another: "Courier" at 13 pixels, or the
// monospace face that stands in for it, drawn without smoothing so cells show exact colours.
QFont startDrawingFont();

class CellRenderer {
public:
    static constexpr QImage::Format kFormat = QImage::Format_RGB32;

    explicit CellRenderer(const QFont& font);

    // The drawing font; the cell size is measured from it: the width of "M", ascent plus descent.
    void setFont(const QFont& font);
    const QFont& font() const { return font_; }
    QSize cellSize() const { return cellSize_; }
    QRect cellRect(int column, int row) const;

    // One cell, its background filling the cell and its character drawn in the foreground colour
    // with its top-left corner at the cell's, nothing outside the cell.
    void drawCell(QImage& target, int column, int row, unsigned char ch, QRgb fg, QRgb bg);

    // Every cell of the grid, row by row, then the border; pixels beyond them are left alone.
    void drawGrid(QImage& target, const Grid& grid, const PaletteColors& colors);

    // The same as drawGrid with a painter for every cell and no cache: the reference for drawGrid.
    void drawGridPlain(QImage& target, const Grid& grid, const PaletteColors& colors) const;

    // White lines just right of and below the grid: x = 80w for y < 40h, and y = 40h for 0 < x <= 80w.
    void drawBorder(QImage& target) const;

private:
    // Where each character's finished cell starts in the atlas, for one pair of colours; -1: not yet drawn.
    using CellOffsets = std::array<std::int64_t, 256>;

    void paintCell(QPainter& painter, QRect cell, unsigned char ch, QRgb fg, QRgb bg) const;
    CellOffsets& offsetsFor(QRgb fg, QRgb bg);
    std::int64_t cellOffset(CellOffsets& offsets, unsigned char ch, QRgb fg, QRgb bg);
    void copyCell(QImage& target, std::int64_t offset, int column, int row) const;
    void trimCache();

    QFont font_;
    QSize cellSize_;
    int ascent_ = 0;
    std::vector<QRgb> atlas_;  // finished cells, each cellSize_ pixels, rows packed
    std::unordered_map<std::uint64_t, std::unique_ptr<CellOffsets>> pairs_;
};

}  // namespace opaltint
