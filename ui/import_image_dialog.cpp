// The Import Image dialog: each change of a setting imports the image again and shows the cells.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/import_image_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "render/image_file.h"
#include "ui/preview_layout.h"

namespace opaltint {

ImportImageDialog::ImportImageDialog(const QImage& image, double cellAspect, CellsImage cellsImage, QWidget* parent)
    : QDialog(parent), rgba_(image.convertToFormat(QImage::Format_RGBA8888)), cellAspect_(cellAspect),
      cellsImage_(std::move(cellsImage))
{
    setWindowTitle(tr("Import Image"));
    const CellCount fitted = fitImage(rgba_.width(), rgba_.height(), cellAspect_);
    fit_ = new QRadioButton(tr("&Fit to %1 x %2").arg(kColumns).arg(kRows), this);
    size_ = new QRadioButton(tr("&Width and height:"), this);
    fit_->setChecked(true);
    width_ = new QSpinBox(this);
    width_->setRange(1, kColumns);
    width_->setValue(fitted.columns);
    height_ = new QSpinBox(this);
    height_->setRange(1, kRows);
    height_->setValue(fitted.rows);
    characters_ = new QComboBox(this);
    characters_->addItem(tr("ASCII only"), int(ImageCharacters::Ascii));
    characters_->addItem(tr("With Latin-1"), int(ImageCharacters::Latin1));
    characters_->addItem(tr("Blanks only: colour blocks"), int(ImageCharacters::Blank));
    dithering_ = new QComboBox(this);
    dithering_->addItem(tr("None"), int(Dithering::None));
    dithering_->addItem(tr("Ordered"), int(Dithering::Ordered));
    dithering_->addItem(tr("Diffusion"), int(Dithering::Diffusion));

    auto* size = new QHBoxLayout;
    size->addWidget(size_);
    size->addWidget(width_);
    size->addWidget(new QLabel(QStringLiteral("x"), this));
    size->addWidget(height_);
    size->addStretch();
    auto* form = new QFormLayout;
    form->addRow(tr("Size in cells:"), fit_);
    form->addRow(QString(), size);
    form->addRow(tr("&Characters:"), characters_);
    form->addRow(tr("&Dithering:"), dithering_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    buttons->addButton(tr("&Import"), QDialogButtonBox::AcceptRole)->setDefault(true);
    preview_ = layOutWithPreview(*this, form, buttons);

    for (QSpinBox* box : {width_, height_})
        connect(box, &QSpinBox::valueChanged, this, [this] {
            size_->setChecked(true);
            update();
        });
    connect(fit_, &QRadioButton::toggled, this, &ImportImageDialog::update);
    connect(characters_, &QComboBox::currentIndexChanged, this, &ImportImageDialog::update);
    connect(dithering_, &QComboBox::currentIndexChanged, this, &ImportImageDialog::update);
    update();
}

ImageOptions ImportImageDialog::options() const
{
    ImageOptions options;
    const CellCount cells = fit_->isChecked() ? fitImage(rgba_.width(), rgba_.height(), cellAspect_)
                                              : CellCount{width_->value(), height_->value()};
    options.columns = cells.columns;
    options.rows = cells.rows;
    options.characters = static_cast<ImageCharacters>(characters_->currentData().toInt());
    options.dithering = static_cast<Dithering>(dithering_->currentData().toInt());
    return options;
}

void ImportImageDialog::update()
{
    imported_ = importImage(pixelsOf(rgba_), options());
    preview_->setPixmap(QPixmap::fromImage(cellsImage_(imported_->block)));
}

}  // namespace opaltint
