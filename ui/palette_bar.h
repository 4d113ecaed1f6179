// The palette bar: the two palettes, the brush and the Inverse switch as a compact tool bar of the
// drawing window, for screens where the options window does not fit beside it. It shows and changes
// the same brush as the options window.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QToolBar>
#include <array>

class QToolButton;

namespace opaltint {

class SharedBrush;
class SharedLook;
class Swatch;

class PaletteBar : public QToolBar {
    Q_OBJECT
public:
    PaletteBar(SharedBrush& brush, const SharedLook& look, QWidget* parent);

private:
    void showBrush();

    SharedBrush& brush_;
    std::array<Swatch*, 16> foregroundSwatches_{};
    std::array<Swatch*, 16> backgroundSwatches_{};
    QWidget* brushShown_;
    QToolButton* inverseButton_;
};

}  // namespace opaltint
