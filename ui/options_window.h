// The options window: the palettes, the brush, the modes and the picture commands.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

class QColorDialog;
class QFileDialog;
class QFontDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class Swatch;

class Toptions : public QWidget {
    Q_OBJECT
public:
    static constexpr QPoint kPosition{204, 152};
    static constexpr QSize kSize{560, 300};
    static constexpr int kLabel19NormalTop = 104;
    static constexpr int kLabel19InverseTop = 208;

    Toptions();

    // The controls, in the order they are made.
    Swatch* BackColorSwatch;
    QColorDialog* ColorDialog1;
    std::array<Swatch*, 16> Labels{};  // Label1 .. Label16, the foreground palette
    Swatch* brush;
    QLabel* Label18;
    QLabel* Label21;
    std::array<Swatch*, 16> backs{};  // back1 .. back16, the background palette
    Swatch* brushf;
    QLabel* Label22;
    QLabel* Label23;
    QLineEdit* charbox;
    QPushButton* fontbtn;
    QLabel* fontsample;
    QFontDialog* FontDialog1;
    QPushButton* inversebtn;
    QLabel* Label19;
    QLabel* Label20;
    QPushButton* setback;
    QLabel* Label17;
    QLabel* Label24;
    QPushButton* Button1;
    QLabel* status;
    QPushButton* Button2;
    QPushButton* Button3;
    QFileDialog* OpenDialog1;
    QFileDialog* SaveDialog1;
    QPushButton* Button4;

    // The brush.
    std::int32_t BackIndex = 0;
    std::int32_t BGIndex = 0;
    std::int32_t FGIndex = 0;

    Swatch* Label(int n) const { return Labels[n - 1]; }
    Swatch* back(int n) const { return backs[n - 1]; }

    // The palette colours, as the swatches show them; any index gives a colour (the nearest).
    QColor FGColor(std::int32_t index) const;
    QColor BGColor(std::int32_t index) const;

    // The first character of charbox as a byte of the picture's character set.
    unsigned char currentChar() const;

    // The event handlers.
    void FormCreate();
    void colorhandle(Swatch* sender);
    void back1Click(Swatch* sender);
    void BackColorSwatchClick(QObject* sender);
    void BackColorBtnClick(QObject* sender);
    void setbackClick();
    void fontbtnClick();
    void inversebtnClick(QPushButton* sender);
    void charboxChange();
    void Button4Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();

private:
    std::optional<QString> runFileDialog(QFileDialog* dialog, QString& lastName);

    QColor confirmedColor_;
    QFont confirmedFont_;
    QString openName_;
    QString saveName_;
};
