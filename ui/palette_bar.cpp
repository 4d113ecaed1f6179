// The palette bar.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/palette_bar.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

#include "document/shared_brush.h"
#include "model/charset.h"
#include "model/palette.h"
#include "render/shared_look.h"
#include "tools/character_name.h"
#include "ui/swatch.h"

namespace opaltint {

namespace {

// Shows the shared brush in a tool bar and lets the user change it. A click on a swatch or on the
// Inverse button edits the brush through SharedBrush::change and leaves the bar's widgets alone;
// showBrush, run on SharedBrush::changed, then copies the brush's state back into them. The bar
// therefore also follows changes made elsewhere. The brush cell keeps no copy and reads brush and
// font anew at each paint.
constexpr int kSwatchSide = 14;
constexpr int kPaletteGap = 6;  // between the two palettes
constexpr int kBrushCharacterPixels = 20;

QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

// The brush as a cell: its character in its colours, in the drawing font.
class BrushCell : public QWidget {
public:
    // Keeps references, not copies, so the brush and the look must outlive the cell.
    BrushCell(const SharedBrush& brush, const SharedLook& look, QWidget* parent)
        : QWidget(parent), brush_(brush), look_(look)
    {
        setObjectName(QStringLiteral("paletteBrush"));
        // Two swatches high, 28 pixels, so the cell matches the two rows of the palettes beside
        // it.
        setFixedSize(2 * kSwatchSide, 2 * kSwatchSide);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const Brush& brush = brush_.get();
        QPainter p(this);
        p.fillRect(rect(), toQColor(backgroundColor(brush.background())));
        // A copy, so the pixel size set next stays out of the shared look. The fixed 20 pixels fit
        // the 28-pixel cell whatever size the drawing font has.
        QFont font = look_.font();
        font.setPixelSize(kBrushCharacterPixels);
        p.setFont(font);
        p.setPen(toQColor(foregroundColor(brush.foreground())));
        const char32_t c = unicodeFromByte(brush.character());
        p.drawText(rect(), Qt::AlignCenter, QString::fromUcs4(&c, 1));
    }

private:
    const SharedBrush& brush_;
    const SharedLook& look_;
};

}  // namespace

PaletteBar::PaletteBar(SharedBrush& brush, const SharedLook& look, QWidget* parent)
    : QToolBar(tr("Palette"), parent), brush_(brush)
{
    setObjectName(QStringLiteral("paletteBar"));
    brushShown_ = new BrushCell(brush, look, this);
    addWidget(brushShown_);
    addSeparator();

    // Both palettes as in the options window, two rows of eight each, side by side.
    auto* palettes = new QWidget(this);
    palettes->setObjectName(QStringLiteral("paletteSwatches"));
    // No layout manages the swatches, so the size is set by hand: with rows of eight, 2 * 8 * 14 +
    // 6 = 230 wide and 28 high.
    palettes->setFixedSize(2 * kRowLength * kSwatchSide + kPaletteGap, 2 * kSwatchSide);
    for (int n = kFirstIndex; n <= kLastIndex; ++n) {
        // Palette indices count from 1, places from 0. With rows of eight, index 10 gives column 1
        // and row 1, so the point (14, 14); its background twin lies 8 * 14 + 6 = 118 further
        // right, at (132, 14).
        const QPoint at(kSwatchSide * ((n - 1) % kRowLength), kSwatchSide * ((n - 1) / kRowLength));
        const QSize size(kSwatchSide, kSwatchSide);
        auto* fg = new Swatch(palettes, QStringLiteral("paletteForeground%1").arg(n), n, QRect(at, size),
                              toQColor(foregroundColor(n)));
        fg->setName(Swatch::foregroundName(n));
        connect(fg, &Swatch::picked, this, [this, n] { brush_.change([n](Brush& b) { b.pickForeground(n); }); });
        foregroundSwatches_[n - 1] = fg;
        auto* bg = new Swatch(palettes, QStringLiteral("paletteBackground%1").arg(n), n,
                              QRect(at + QPoint(kRowLength * kSwatchSide + kPaletteGap, 0), size),
                              toQColor(backgroundColor(n)));
        bg->setName(Swatch::backgroundName(n));
        connect(bg, &Swatch::picked, this, [this, n] { brush_.change([n](Brush& b) { b.pickBackground(n); }); });
        backgroundSwatches_[n - 1] = bg;
    }
    addWidget(palettes);
    addSeparator();

    inverseButton_ = new QToolButton(this);
    inverseButton_->setObjectName(QStringLiteral("paletteInverseButton"));
    inverseButton_->setText(tr("Inverse"));
    inverseButton_->setToolTip(tr("Inverse mode: the bright backgrounds on offer instead of the bright foregrounds"));
    inverseButton_->setCheckable(true);
    // As the swatches: Tab reaches it, a click leaves the keys with the picture.
    inverseButton_->setFocusPolicy(Qt::TabFocus);
    // The click has already flipped the checkable button by itself; showBrush sets it again from
    // the brush, which decides. This cannot loop, because setChecked does not emit clicked.
    connect(inverseButton_, &QToolButton::clicked, this,
            [this] { brush_.change([](Brush& b) { b.toggleInverse(); }); });
    addWidget(inverseButton_);

    connect(&brush_, &SharedBrush::changed, this, &PaletteBar::showBrush);
    // Among the bar's widgets only the cell draws with the drawing font, so a repaint of it is
    // enough.
    connect(&look, &SharedLook::fontChanged, brushShown_, qOverload<>(&QWidget::update));
    // Must come after the swatches, the button and the cell exist, since showBrush uses them all;
    // it gives them their first state before any change is signalled.
    showBrush();
}

void PaletteBar::showBrush()
{
    const Brush& brush = brush_.get();
    for (int n = kFirstIndex; n <= kLastIndex; ++n) {
        // Swatches the mode does not offer leave their place empty, so the others stay put.
        foregroundSwatches_[n - 1]->setVisible(brush.offersForeground(n));
        backgroundSwatches_[n - 1]->setVisible(brush.offersBackground(n));
        foregroundSwatches_[n - 1]->setMarked(n == brush.foreground());
        backgroundSwatches_[n - 1]->setMarked(n == brush.background());
    }
    inverseButton_->setChecked(brush.inverse());
    // A space has nothing to see in the cell, so the text calls it blank.
    const QString character = brush.character() == ' ' ? tr("blank") : characterName(brush.character());
    const QString shown =
        tr("Brush: %1, %2 on %3")
            .arg(character, Swatch::foregroundName(brush.foreground()), Swatch::backgroundName(brush.background()));
    brushShown_->setAccessibleName(shown);
    brushShown_->setToolTip(shown);
    brushShown_->update();
}

}  // namespace opaltint
