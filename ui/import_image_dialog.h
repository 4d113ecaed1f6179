// File > Import Image...: the size in cells, the characters and the dithering, with a live preview
// drawn by the editor's own renderer.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QImage>
#include <QThreadPool>
#include <QTimer>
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
    // How pixels become cells; called on another thread than the dialog's.
    using Convert = std::function<ImportedCells(const RgbaPixels&, const ImageOptions&)>;

    // image is what the reader gave; cellAspect the drawing font's cell width over its height.
    ImportImageDialog(const QImage& image, double cellAspect, CellsImage cellsImage, QWidget* parent = nullptr,
                      Convert convert = importImage);
    ~ImportImageDialog() override;

    ImageOptions options() const;
    // The cells of the current settings that Import puts down, shown in the preview too; when
    // their conversion is still under way, waits for it.
    const ImportedCells& imported();

    void accept() override;

    QRadioButton* fitButton() const { return fit_; }
    QRadioButton* sizeButton() const { return size_; }
    QSpinBox* widthBox() const { return width_; }
    QSpinBox* heightBox() const { return height_; }
    QComboBox* charactersBox() const { return characters_; }
    QComboBox* ditheringBox() const { return dithering_; }
    QLabel* preview() const { return preview_; }

private:
    void settingsChanged();
    void convertInBackground();
    void converted(std::optional<ImportedCells> cells, int generation);
    void showCells(ImportedCells cells, int generation);

    QImage rgba_;
    double cellAspect_;
    CellsImage cellsImage_;
    Convert convert_;
    // Each change of the settings is a new generation; the changes of one pass of the event loop
    // (typing, a held arrow key) are converted once, at their last settings, one at a time.
    QTimer coalesce_;
    QThreadPool worker_;
    int generation_ = 0;
    int shownGeneration_ = -1;
    int inFlight_ = 0;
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
