// Draws picture cells and the grid's border into a back buffer, each cell from its glyph mask and two colours.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "model/cell_change.h"
#include "model/grid.h"
#include "render/picture_geometry.h"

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

// The cell heights a drawing font may make, in pixels: beyond them the picture no longer fits a
// screen, its border stays behind, and a click takes seconds to draw.
inline constexpr int kSmallestCellHeight = 6;
inline constexpr int kLargestCellHeight = 72;

// The font pictures are drawn in until the user picks another: "Courier" at 13 pixels, or the
// monospace face that stands in for it, drawn without smoothing so cells show exact colours.
QFont startDrawingFont();

// The font a renderer draws with at a device pixel ratio: the same face at ratio times its size.
QFont fontAtDeviceRatio(const QFont& font, qreal devicePixelRatio);

// Renders at device pixels. Each character's glyph is drawn once per font and ratio into a mask:
// one bit per pixel where the font draws without smoothing, a byte of coverage per colour channel
// where it smooths. A cell is then composed from its mask and its two colours.
class CellRenderer {
public:
    static constexpr QImage::Format kFormat = QImage::Format_RGB32;

    explicit CellRenderer(const QFont& font, qreal devicePixelRatio = 1);

    // The drawing font and the device pixel ratio of the screen it is shown on. The glyphs are drawn
    // from fontAtDeviceRatio(font, ratio), so they are as sharp as the window's own text; the cell
    // size is measured from that font: the width of "M", ascent plus descent, in device pixels.
    void setFont(const QFont& font, qreal devicePixelRatio = 1);
    const QFont& font() const { return font_; }
    qreal devicePixelRatio() const { return devicePixelRatio_; }

    // The cell in device pixels: what the back buffer's layout is made of.
    QSize deviceCellSize() const { return deviceCellSize_; }
    QRect deviceCellRect(int column, int row) const;
    // The grid and its border in device pixels: 80 w + 1 by 40 h + 1.
    QSize devicePictureSize() const;

    // The same in logical pixels, rounded outward where the ratio does not divide the device size, so
    // the rectangle always covers the cell (what to update). At ratio 1 both are the device values.
    QSize cellSize() const;
    QRect cellRect(int column, int row) const;
    QSize pictureSize() const;

    // A black back buffer of the picture's device size, carrying the device pixel ratio.
    QImage makeBackBuffer() const;

    // Where the cells lie on screen at a zoom of the back buffer, at this cell size and ratio.
    PictureGeometry geometry(int zoom = kActualSize) const { return {deviceCellSize_, devicePixelRatio_, zoom}; }

    // One cell, its background filling the cell and its character drawn in the foreground colour
    // with its top-left corner at the cell's, nothing outside the cell. The target's coordinates are
    // device pixels; drawing gives it this renderer's device pixel ratio.
    void drawCell(QImage& target, int column, int row, unsigned char ch, QRgb fg, QRgb bg);

    // Every cell of the grid, then the border; pixels beyond them are left alone.
    void drawGrid(QImage& target, const Grid& grid, const PaletteColors& colors);

    // The cells that the changes touched, each as the grid now holds it and as drawCell draws it.
    // Equal cells side by side are composed once and copied along the row, so a fill of thousands of
    // cells costs little more than writing their pixels.
    void drawCells(QImage& target, const Grid& grid, std::span<const CellChange> changes, const PaletteColors& colors);

    // The same as drawGrid with a painter for every cell and no masks: the reference for drawGrid.
    void drawGridPlain(QImage& target, const Grid& grid, const PaletteColors& colors) const;

    // White lines one device pixel wide just right of and below the grid, with w and h the device
    // cell size: x = 80w for y < 40h, and y = 40h for 0 < x <= 80w.
    void drawBorder(QImage& target) const;

private:
    // A character's glyph as drawn in the cell: white where it covers the cell, black elsewhere.
    struct GlyphMask {
        bool drawn = false;
        bool smooth = false;  // some pixel is partly covered, so the cell blends from coverage
        // Unsmoothed: for each line, one byte per 8-pixel chunk (see chunkLefts_), bit i for pixel i.
        std::vector<std::uint8_t> bits;
        // Smoothed: for each pixel, the coverage of red, green and blue in the bytes of a QRgb.
        std::vector<QRgb> coverage;
    };

    void paintCell(QPainter& painter, QRect cell, unsigned char ch, QRgb fg, QRgb bg) const;
    const GlyphMask& maskFor(unsigned char ch);
    void drawMask(unsigned char ch);
    void composeLine(QRgb* out, const GlyphMask& mask, int line, int pixels, QRgb fg, QRgb bg) const;
    void composeCell(QImage& target, int column, int row, const GlyphMask& mask, QRgb fg, QRgb bg) const;

    QFont font_;
    QFont deviceFont_;
    qreal devicePixelRatio_ = 1;
    QSize deviceCellSize_;
    int deviceAscent_ = 0;
    // Where each 8-pixel chunk of a cell line starts; the last ends at the cell's right edge, so
    // chunks may overlap but never reach past the cell. Empty when a cell is narrower than a chunk.
    std::vector<int> chunkLefts_;
    std::array<GlyphMask, 256> masks_;
};

}  // namespace opaltint
