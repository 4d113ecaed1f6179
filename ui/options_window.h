// The options window: the two palettes, the brush on show, the inverse mode, the drawing font, the
// back colour, the status line and the picture commands.
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>
#include <array>

class QColorDialog;
class QFontDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class Swatch;

namespace opaltint {
class SharedBrush;
}

class OptionsWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr QPoint kPosition{204, 152};
    static constexpr QSize kSize{560, 300};
    static constexpr int kBrightRowMarkNormalTop = 104;
    static constexpr int kBrightRowMarkInverseTop = 208;

    explicit OptionsWindow(opaltint::SharedBrush& brush, QWidget* parent = nullptr);

    // The status line, which reports each painted cell.
    void setStatusText(const QString& text);

signals:
    void copyToClipRequested();
    void saveRequested();
    void loadRequested();
    void clearRequested();
    void backColorChosen(QColor color);
    void fontChosen(const QFont& font);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showBrush();
    void pickForeground(int index);
    void pickBackground(int index);
    void chooseBackColor();
    void setBackToBrushBackground();
    void chooseFont();
    void toggleInverse();
    void keepOneCharacter();

    opaltint::SharedBrush& brush_;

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
    QColorDialog* backColorDialog_ = nullptr;
    QFontDialog* fontDialog_ = nullptr;
    QColor confirmedColor_;
    QFont confirmedFont_;
};
