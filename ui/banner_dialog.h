// Tools > Banner Text...: a line of text in large letters of a FIGlet font, previewed as the
// editor draws it.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QImage>
#include <functional>
#include <optional>

#include "io/figlet_font.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace opaltint {

class BannerDialog : public QDialog {
    Q_OBJECT
public:
    using CellsImage = std::function<QImage(const Block&)>;

    // The banner takes pen's colours.
    BannerDialog(Cell pen, CellsImage cellsImage, QWidget* parent = nullptr);

    // The banner the preview shows; nothing while the text shows nothing.
    const std::optional<ImportedCells>& banner() const { return banner_; }
    // Why there is no banner ("the font shows nothing for that text"); empty while there is one.
    const QString& failure() const { return failure_; }

    QLineEdit* textBox() const { return text_; }
    QComboBox* fontBox() const { return font_; }
    QLabel* preview() const { return preview_; }

private:
    void update();

    Cell pen_;
    CellsImage cellsImage_;
    QLineEdit* text_;
    QComboBox* font_;
    QLabel* preview_;
    QPushButton* ok_ = nullptr;
    std::optional<FigletFont> loaded_;
    QString loadedName_;
    std::optional<ImportedCells> banner_;
    QString failure_;
};

}  // namespace opaltint
