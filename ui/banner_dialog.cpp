// The Banner Text dialog: the banner follows each change of the text or the font.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/banner_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "io/file_access.h"
#include "messages/io_messages.h"
#include "model/charset.h"
#include "ui/preview_layout.h"

namespace opaltint {

namespace {

// The figlet package's fonts are under 100 KB; a font a hundred times that is no font.
constexpr std::size_t kFontReadLimit = 8 * 1024 * 1024;
// When no font of this name is in the list, setCurrentText() changes nothing and the first font
// added stays chosen.
const QString kStartFont = QStringLiteral("standard");

}  // namespace

// The signals are connected after the font list is filled and the preview and OK button exist,
// because update() uses all of them. The call at the end gives the empty text box its first state.
BannerDialog::BannerDialog(Cell pen, CellsImage cellsImage, QWidget* parent)
    : QDialog(parent), pen_(pen), cellsImage_(std::move(cellsImage))
{
    setWindowTitle(tr("Banner Text"));
    text_ = new QLineEdit(this);
    font_ = new QComboBox(this);
    for (const std::string& name : figletFontNames()) font_->addItem(QString::fromStdString(name));
    font_->setCurrentText(kStartFont);
    auto* form = new QFormLayout;
    form->addRow(tr("&Text:"), text_);
    form->addRow(tr("&Font:"), font_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    preview_ = layOutWithPreview(*this, form, buttons);
    connect(text_, &QLineEdit::textChanged, this, &BannerDialog::update);
    connect(font_, &QComboBox::currentTextChanged, this, &BannerDialog::update);
    update();
}

// Each run starts with neither banner nor failure, so a result of the previous text cannot outlast
// a failed attempt.
void BannerDialog::update()
{
    banner_.reset();
    failure_.clear();
    try {
        // The font is kept by name, so typing does not read its file again. loaded_ is emptied
        // before the read: if that throws, the next call tries the file again although loadedName_
        // already matches.
        if (!loaded_ || loadedName_ != font_->currentText()) {
            loaded_.reset();
            loadedName_ = font_->currentText();
            const std::string path = figletFontPath(loadedName_.toStdString());
            loaded_ = readFigletFont(readFile(path, kFontReadLimit));
        }
        const auto text = bytesFromUtf8(text_->text().toStdString());
        // Thrown here to be caught below, so that this refusal reaches failure_ the same way as
        // those of the functions called.
        if (!text) throw ImportRefused(tr("the text holds a character no picture cell can hold").toStdString());
        banner_ = bannerBlock(*loaded_, *text, pen_);
    } catch (const ImportRefused& failure) {
        failure_ = importRefusedText(failure);
    } catch (const FileError& failure) {
        failure_ = fileErrorText(failure);
    } catch (const FigletFontError& failure) {
        failure_ = figletFontErrorText(failure);
    } catch (const std::exception& failure) {
        // Handlers are tried in order, so this general one has to stay last.
        failure_ = QString::fromUtf8(failure.what());
    }
    ok_->setEnabled(banner_.has_value());
    if (banner_) {
        preview_->setPixmap(QPixmap::fromImage(cellsImage_(banner_->block)));
    } else {
        // An empty text box shows an empty preview rather than a complaint, while failure() still
        // gives the reason. Setting a text also removes the pixmap of an earlier banner.
        preview_->setText(text_->text().isEmpty() ? QString() : failure_);
    }
    growToShowPreview(*this, *preview_);
}

}  // namespace opaltint
