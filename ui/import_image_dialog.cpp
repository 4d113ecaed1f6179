// The Import Image dialog: each change of a setting imports the image again on a worker thread and
// shows the cells when they come, so that the settings never wait for the conversion.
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
#include <exception>

#include "render/image_file.h"
#include "ui/preview_layout.h"

namespace opaltint {

// Turns an image into character cells and previews them while the settings change. A change raises
// generation_ and starts a timer; its timeout sends one conversion to the worker, whose result
// comes back through the event loop and is shown only if its generation is still the latest. The
// counters and widgets are touched on the dialog's thread alone, so they need no lock. When the
// cells are wanted at once, imported() converts on the calling thread instead.
ImportImageDialog::ImportImageDialog(const QImage& image, double cellAspect, CellsImage cellsImage, QWidget* parent,
                                     Convert convert)
    : QDialog(parent), rgba_(image.convertToFormat(QImage::Format_RGBA8888)), cellAspect_(cellAspect),
      cellsImage_(std::move(cellsImage)), convert_(std::move(convert))
{
    worker_.setMaxThreadCount(1);
    // A single shot of zero length fires when control is back in the event loop, so several
    // changes made before then start one conversion.
    coalesce_.setSingleShot(true);
    coalesce_.setInterval(0);
    connect(&coalesce_, &QTimer::timeout, this, &ImportImageDialog::convertInBackground);
    setWindowTitle(tr("Import Image"));
    const CellCount fitted = fitImage(rgba_.width(), rgba_.height(), cellAspect_);
    fit_ = new QRadioButton(tr("&Fit to %1 x %2").arg(kColumns).arg(kRows), this);
    size_ = new QRadioButton(tr("&Width and height:"), this);
    fit_->setChecked(true);
    width_ = new QSpinBox(this);
    width_->setRange(1, kColumns);
    // Set before the signals are connected below; otherwise filling the boxes would already switch
    // the choice from fit_ to size_.
    width_->setValue(fitted.columns);
    height_ = new QSpinBox(this);
    height_->setRange(1, kRows);
    height_->setValue(fitted.rows);
    characters_ = new QComboBox(this);
    // The enum value travels as item data, which options() reads back, so items can be reordered
    // or translated freely.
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

    // When size_ is already checked, setChecked() emits nothing, hence the direct call. When it
    // does switch, fit_'s toggled signal adds a second generation, which the timer folds into the
    // same conversion.
    for (QSpinBox* box : {width_, height_})
        connect(box, &QSpinBox::valueChanged, this, [this] {
            size_->setChecked(true);
            settingsChanged();
        });
    connect(fit_, &QRadioButton::toggled, this, &ImportImageDialog::settingsChanged);
    connect(characters_, &QComboBox::currentIndexChanged, this, &ImportImageDialog::settingsChanged);
    connect(dithering_, &QComboBox::currentIndexChanged, this, &ImportImageDialog::settingsChanged);
    // generation_ is 0 and shownGeneration_ -1 here, so this converts at once and fills imported_.
    imported();  // the dialog opens with its preview
}

// A conversion under way still reports to the dialog: it ends first.
ImportImageDialog::~ImportImageDialog() { worker_.waitForDone(); }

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

void ImportImageDialog::settingsChanged()
{
    ++generation_;
    coalesce_.start();
}

void ImportImageDialog::convertInBackground()
{
    // If generation 3 is running while the settings reach 5, nothing is queued for 4; converted()
    // drops the result of 3 and comes back here to start 5.
    if (inFlight_ > 0 || shownGeneration_ == generation_) return;  // the one under way reports first
    ++inFlight_;
    // The task works on its own copies, with options() read from the widgets here, on the dialog's
    // thread; it uses this only to address the report.
    worker_.start([this, image = rgba_, options = options(), convert = convert_, generation = generation_] {
        std::optional<ImportedCells> cells;
        try {
            cells = convert(pixelsOf(image), options);
        } catch (const std::exception&) {
            // the settings are the dialog's own and the image was read: the preview stays as it was
        }
        QMetaObject::invokeMethod(
            this, [this, cells = std::move(cells), generation]() mutable { converted(std::move(cells), generation); },
            Qt::QueuedConnection);
    });
}

void ImportImageDialog::converted(std::optional<ImportedCells> cells, int generation)
{
    --inFlight_;
    // The second test drops outdated settings; the third drops a result that imported() has
    // overtaken by converting the same generation itself.
    if (cells && generation == generation_ && generation > shownGeneration_) showCells(std::move(*cells), generation);
    convertInBackground();  // the settings moved on while it ran
}

void ImportImageDialog::showCells(ImportedCells cells, int generation)
{
    imported_ = std::move(cells);
    shownGeneration_ = generation;
    preview_->setPixmap(QPixmap::fromImage(cellsImage_(imported_->block)));
    growToShowPreview(*this, *preview_);
}

const ImportedCells& ImportImageDialog::imported()
{
    if (shownGeneration_ != generation_) {
        // The pending timeout would find nothing left to convert.
        coalesce_.stop();
        showCells(convert_(pixelsOf(rgba_), options()), generation_);
    }
    // The reference is to the dialog's own member, which the next showCells() overwrites.
    return *imported_;
}

void ImportImageDialog::accept()
{
    // Brings imported_ up to the final settings before the dialog closes, even if the timer has
    // not fired yet.
    imported();
    QDialog::accept();
}

}  // namespace opaltint
