// The options window.
#include "ui/options_window.h"

#include <QClipboard>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include "io/drawing_file.h"
#include "io/export_text.h"
#include "model/brush.h"
#include "model/charset.h"
#include "model/palette.h"
#include "ui/application.h"
#include "ui/draw_window.h"
#include "ui/startup.h"
#include "ui/swatch.h"

namespace {

constexpr int kSwatchSize = 25;
constexpr int kSwatchPitch = 24;  // neighbours share a pixel line, the higher number on top
constexpr int kSwatchLeft = 8;
constexpr int kForegroundTop = 96;
constexpr int kBackgroundTop = 176;
constexpr QSize kButtonSize{75, 25};
const QString kInverseOn = QStringLiteral("Inverse (on)");
const QString kInverseOff = QStringLiteral("Inverse (off)");
const QString kDrawingFilter = QStringLiteral("OpalTint files (*.drw)");
const QString kDrawingSuffix = QStringLiteral("drw");

QFont pixelFont(const QString& family, int pixels, QFont::StyleHint hint)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setStyleHint(hint);
    return font;
}

// Where "MS Sans Serif" is missing, a sans serif of like width keeps the captions inside their buttons.
QFont windowFont()
{
    QFont font = pixelFont(QStringLiteral("MS Sans Serif"), 11, QFont::SansSerif);
    font.setFamilies(
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans")});
    return font;
}

QColor toQColor(opaltint::Rgb c) { return QColor(c.r, c.g, c.b); }

QRect swatchRect(int n, int firstRowTop)
{
    const int column = (n - 1) % opaltint::kRowLength;
    const int row = (n - 1) / opaltint::kRowLength;
    return QRect(kSwatchLeft + kSwatchPitch * column, firstRowTop + kSwatchPitch * row, kSwatchSize, kSwatchSize);
}

// Accepts only characters that a picture cell can hold.
class CharsetValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        for (const char32_t c : input.toUcs4()) {
            if (!opaltint::byteFromUnicode(c)) return Invalid;
        }
        return Acceptable;
    }
};

}  // namespace

Toptions::Toptions()
{
    options = this;
    setWindowTitle(QStringLiteral("Options"));
    setFont(windowFont());
    setAttribute(Qt::WA_QuitOnClose, false);  // closing only hides it; the drawing window rules
    move(kPosition);
    resize(kSize);

    auto label = [this](const QString& name, const QString& text, QPoint at) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        l->move(at);
        l->adjustSize();
        return l;
    };
    auto button = [this](const QString& name, const QString& text, QRect geometry, auto handler) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setGeometry(geometry);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
        return b;
    };
    auto swatches = [this](std::array<Swatch*, 16>& row, const QString& prefix, int top,
                           void (Toptions::*handler)(Swatch*), int first, int last) {
        for (int n = first; n <= last; ++n) {
            row[n - 1] = new Swatch(this, prefix + QString::number(n), n, swatchRect(n, top), Qt::white);
            connect(row[n - 1], &Swatch::clicked, this, [this, handler](Swatch* s) { (this->*handler)(s); });
        }
    };

    BackColorSwatch = new Swatch(this, QStringLiteral("BackColorSwatch"), 0, QRect(432, 88, 25, 25), Qt::black);
    connect(BackColorSwatch, &Swatch::clicked, this,
            [this](Swatch* s) { guarded([this, s] { BackColorSwatchClick(s); }); });
    ColorDialog1 = new QColorDialog(this);
    ColorDialog1->setOption(QColorDialog::DontUseNativeDialog);
    confirmedColor_ = Qt::black;
    swatches(Labels, QStringLiteral("Label"), kForegroundTop, &Toptions::colorhandle, 1, 16);
    brush = new Swatch(this, QStringLiteral("brush"), 0, QRect(72, 32, 25, 25), Qt::black);
    Label18 = label(QStringLiteral("Label18"), QStringLiteral("Foreground"), {8, 72});
    Label21 = label(QStringLiteral("Label21"), QStringLiteral("Background"), {8, 152});
    swatches(backs, QStringLiteral("back"), kBackgroundTop, &Toptions::back1Click, 1, 8);
    brushf = new Swatch(this, QStringLiteral("brushf"), 0, QRect(8, 32, 25, 25), Qt::white);
    Label22 = label(QStringLiteral("Label22"), QStringLiteral("on"), {48, 40});
    Label23 = label(QStringLiteral("Label23"), QStringLiteral("char"), {120, 8});

    charbox = new QLineEdit(QString(QLatin1Char(opaltint::kStartChar)), this);
    charbox->setObjectName(QStringLiteral("charbox"));
    charbox->setGeometry(120, 32, 33, 33);
    charbox->setFont(pixelFont(QStringLiteral("Courier"), 11, QFont::TypeWriter));
    charbox->setMaxLength(1);
    charbox->setValidator(new CharsetValidator(charbox));
    connect(charbox, &QLineEdit::textChanged, this, [this] { charboxChange(); });

    fontbtn = button(QStringLiteral("fontbtn"), QStringLiteral("Font:"), QRect({352, 16}, kButtonSize),
                     &Toptions::fontbtnClick);
    fontsample = label(QStringLiteral("fontsample"), QStringLiteral("sample text"), {432, 16});
    fontsample->setFont(pixelFont(QStringLiteral("Courier"), 13, QFont::TypeWriter));
    fontsample->adjustSize();
    FontDialog1 = new QFontDialog(this);
    FontDialog1->setOption(QFontDialog::DontUseNativeDialog);
    confirmedFont_ = windowFont();

    inversebtn = new QPushButton(kInverseOff, this);
    inversebtn->setObjectName(QStringLiteral("inversebtn"));
    inversebtn->setGeometry(QRect({216, 176}, kButtonSize));
    inversebtn->setAutoDefault(false);
    connect(inversebtn, &QPushButton::clicked, this, [this] { inversebtnClick(inversebtn); });
    Label19 = label(QStringLiteral("Label19"), QStringLiteral("(highlighted)"), {216, kLabel19NormalTop});
    swatches(backs, QStringLiteral("back"), kBackgroundTop, &Toptions::back1Click, 9, 16);
    for (int n = 9; n <= 16; ++n) back(n)->hide();
    Label20 = label(QStringLiteral("Label20"), QStringLiteral("BackColor:"), {368, 96});
    setback = button(QStringLiteral("setback"), QStringLiteral("Set to BG color"), QRect(464, 88, 81, 25),
                     &Toptions::setbackClick);
    Label17 = label(QStringLiteral("Label17"), QStringLiteral("FG"), {8, 8});
    Label24 = label(QStringLiteral("Label24"), QStringLiteral("BG"), {72, 8});
    Button1 = button(QStringLiteral("Button1"), QStringLiteral("Copy to Clip"), QRect({336, 144}, kButtonSize),
                     &Toptions::Button1Click);
    status = new QLabel(QStringLiteral("status"), this);
    status->setObjectName(QStringLiteral("status"));
    status->setGeometry(24, 240, 233, 25);
    status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Button2 = button(QStringLiteral("Button2"), QStringLiteral("Save..."), QRect({336, 176}, kButtonSize),
                     &Toptions::Button2Click);
    Button3 = button(QStringLiteral("Button3"), QStringLiteral("Load..."), QRect({424, 176}, kButtonSize),
                     &Toptions::Button3Click);

    OpenDialog1 = new QFileDialog(this, QStringLiteral("Open OpalTint File..."), QString(), kDrawingFilter);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog1->setFileMode(QFileDialog::AnyFile);  // a typed name need not exist
    SaveDialog1 = new QFileDialog(this, QStringLiteral("Save OpalTint File.."), QString(), kDrawingFilter);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1->setOption(QFileDialog::DontConfirmOverwrite);
    for (QFileDialog* dialog : {OpenDialog1, SaveDialog1}) {
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->setDefaultSuffix(kDrawingSuffix);
    }

    Button4 = button(QStringLiteral("Button4"), QStringLiteral("Clear Drawing"), QRect({424, 144}, kButtonSize),
                     &Toptions::Button4Click);

    setTabOrder(charbox, fontbtn);
    setTabOrder(fontbtn, inversebtn);
    setTabOrder(inversebtn, setback);
    setTabOrder(setback, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, Button4);

    guarded([this] { FormCreate(); });
}

void Toptions::FormCreate()
{
    for (int n = opaltint::kFirstIndex; n <= opaltint::kLastIndex; ++n) {
        Label(n)->setColor(toQColor(opaltint::foregroundColor(n)));
        back(n)->setColor(toQColor(opaltint::backgroundColor(n)));
    }
    FGIndex = opaltint::kStartFGIndex;
    BGIndex = opaltint::kStartBGIndex;
    BackIndex = opaltint::kStartBackIndex;
}

QColor Toptions::FGColor(std::int32_t index) const { return Label(opaltint::clampIndex(index))->color(); }
QColor Toptions::BGColor(std::int32_t index) const { return back(opaltint::clampIndex(index))->color(); }

unsigned char Toptions::currentChar() const
{
    const auto byte = opaltint::byteFromUnicode(charbox->text().toUcs4().value(0, U' '));
    return byte.value_or(' ');
}

void Toptions::colorhandle(Swatch* sender)
{
    brushf->setColor(sender->color());
    FGIndex = sender->tag();
}

void Toptions::back1Click(Swatch* sender)
{
    brush->setColor(sender->color());
    BGIndex = sender->tag();
}

void Toptions::BackColorSwatchClick(QObject* sender) { BackColorBtnClick(sender); }

void Toptions::BackColorBtnClick(QObject*)
{
    ColorDialog1->setCurrentColor(confirmedColor_);
    if (ColorDialog1->exec() != QDialog::Accepted) return;
    confirmedColor_ = ColorDialog1->selectedColor();
    BackColorSwatch->setColor(confirmedColor_);
    draw->setBackgroundColor(confirmedColor_);
}

void Toptions::setbackClick()
{
    BackColorSwatch->setColor(brush->color());
    BackIndex = BGIndex;
}

void Toptions::fontbtnClick()
{
    // The dialog lists installed families in points: show it the face and size the font resolves to.
    const QFontInfo resolved(confirmedFont_);
    QFont preset = confirmedFont_;
    preset.setFamilies({resolved.family()});
    preset.setPointSizeF(resolved.pointSizeF());
    FontDialog1->setCurrentFont(preset);
    if (FontDialog1->exec() != QDialog::Accepted) return;
    confirmedFont_ = FontDialog1->selectedFont();
    fontsample->setFont(confirmedFont_);
    fontsample->adjustSize();
    charbox->setFont(confirmedFont_);
    draw->setDrawingFont(confirmedFont_);
}

void Toptions::inversebtnClick(QPushButton* sender)
{
    if (sender->text() != kInverseOn) {
        sender->setText(kInverseOn);
        for (int n = 9; n <= 16; ++n) back(n)->show();
        for (int n = 1; n <= 8; ++n) Label(n)->hide();
        Label19->move(Label19->x(), kLabel19InverseTop);
        if (FGIndex <= opaltint::kRowLength) {
            FGIndex += opaltint::kRowLength;
            brushf->setColor(FGColor(FGIndex));
        }
    } else {
        sender->setText(kInverseOff);
        for (int n = 9; n <= 16; ++n) back(n)->hide();
        for (int n = 1; n <= 8; ++n) Label(n)->show();
        Label19->move(Label19->x(), kLabel19NormalTop);
        if (BGIndex > opaltint::kRowLength) {
            BGIndex -= opaltint::kRowLength;
            brush->setColor(BGColor(BGIndex));
        }
    }
}

void Toptions::charboxChange()
{
    if (charbox->text().isEmpty()) charbox->setText(QStringLiteral(" "));
}

void Toptions::Button4Click()
{
    draw->Grid.clear();
    draw->RedrawAll();
}

void Toptions::Button1Click()
{
    const auto text = opaltint::exportText(draw->Grid, BackIndex);
    if (!text) {
        showMessageBox(QString::fromUtf8(opaltint::kSanityCheckFailed), QStringLiteral("Opaltint"));
        return;
    }
    QGuiApplication::clipboard()->setText(QString::fromUtf8(opaltint::utf8FromBytes(*text)));
}

std::optional<QString> Toptions::runFileDialog(QFileDialog* dialog, QString& lastName)
{
    if (!lastName.isEmpty()) dialog->selectFile(lastName);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
    lastName = dialog->selectedFiles().constFirst();
    return lastName;
}

void Toptions::Button2Click()
{
    const auto path = runFileDialog(SaveDialog1, saveName_);
    if (!path) return;
    opaltint::saveDrawingFile(QFile::encodeName(*path).toStdString(), draw->Grid);
}

void Toptions::Button3Click()
{
    const auto path = runFileDialog(OpenDialog1, openName_);
    if (!path) return;
    opaltint::Grid loaded;
    try {
        loaded = opaltint::loadDrawingFile(QFile::encodeName(*path).toStdString());
    } catch (const opaltint::DrawingReadError& failure) {
        if (failure.kind != opaltint::DrawingReadError::Kind::Format) throw;
        showMessageBox(QString::fromUtf8(opaltint::kNotADrawing), QStringLiteral("OpalTint Error"));
        return;
    }
    // Only a file read whole and found sound replaces the picture.
    draw->Grid = loaded;
    draw->RedrawAll();
}
