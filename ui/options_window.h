// The options window: the two palettes, the brush on show, the inverse mode, the drawing font, the
// back colour, the status line and the picture commands.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QPointer>
#include <QWidget>
#include <array>

class QColorDialog;
class QFontDialog;
class QLabel;
class QLineEdit;
class QPushButton;

namespace opaltint {

class Swatch;

class SharedBrush;
class SharedLook;

class OptionsWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr QPoint kPosition{204, 152};
    static constexpr QSize kSize{560, 300};
    static constexpr int kBrightRowMarkNormalTop = 104;
    static constexpr int kBrightRowMarkInverseTop = 208;

    // The window changes the brush and the look.
    OptionsWindow(SharedBrush& brush, SharedLook& look, QWidget* parent = nullptr);

    // The status line, which reports each painted cell.
    void setStatusText(const QString& text);

signals:
    void copyToClipRequested();
    void saveRequested();
    void loadRequested();
    void clearRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void showBrush();
    void pickForeground(int index);
    void pickBackground(int index);
    void chooseBackColor();
    void setBackToBrushBackground();
    void chooseFont();
    void showDrawingFont();
    void toggleInverse();
    void keepOneCharacter();
    void followApplicationFont();
    // A click on a control that takes no keys leaves them with the window that had them.
    void noteClick(bool takesNoKeys);
    void handBackKeys();

    SharedBrush& brush_;
    SharedLook& look_;

    std::array<Swatch*, 16> foregroundSwatches_{};
    std::array<Swatch*, 16> backgroundSwatches_{};
    Swatch* brushForegroundSwatch_;
    Swatch* brushBackgroundSwatch_;
    Swatch* backColorSwatch_;
    QLineEdit* characterBox_;
    QPushButton* inverseButton_;
    QLabel* brightRowMark_;
    QLabel* fontSample_;
    QLabel* statusLine_;
    QLabel* characterName_;
    QPointer<QWidget> keysHome_;  // the last other window of the program that held the keys
    QPointer<QWidget> keysToHandBack_;  // set by a press that may have taken them by activating this one
    QElapsedTimer clickedAt_;
    QElapsedTimer activatedAt_;  // since this window became active, until a press or a key in it
    QColorDialog* backColorDialog_ = nullptr;
    QFontDialog* fontDialog_ = nullptr;
};

}  // namespace opaltint
