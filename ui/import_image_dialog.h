// File > Import Image...: the size in cells, the characters and the dithering, with a live preview
// drawn by the editor's own renderer.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QImage>
#include <functional>
#include <optional>

#include "io/import_image.h"

class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace opaltint {

class ImportImageDialog : public QDialog {
    Q_OBJECT
public:
    using CellsImage = std::function<QImage(const Block&)>;

    // image is what the reader gave; cellAspect the drawing font's cell width over its height.
    ImportImageDialog(const QImage& image, double cellAspect, CellsImage cellsImage, QWidget* parent = nullptr);

    ImageOptions options() const;
    // The cells that Import puts down, as the preview shows them.
    const ImportedCells& imported() const { return *imported_; }

    QRadioButton* fitButton() const { return fit_; }
    QRadioButton* sizeButton() const { return size_; }
    QSpinBox* widthBox() const { return width_; }
    QSpinBox* heightBox() const { return height_; }
    QComboBox* charactersBox() const { return characters_; }
    QComboBox* ditheringBox() const { return dithering_; }
    QLabel* preview() const { return preview_; }

private:
    void update();

    QImage rgba_;
    double cellAspect_;
    CellsImage cellsImage_;
    QRadioButton* fit_;
    QRadioButton* size_;
    QSpinBox* width_;
    QSpinBox* height_;
    QComboBox* characters_;
    QComboBox* dithering_;
    QLabel* preview_;
    std::optional<ImportedCells> imported_;
};

}  // namespace opaltint
