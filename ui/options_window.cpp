// The options window.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options_window.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include "document/shared_brush.h"
#include "model/charset.h"
#include "model/palette.h"
#include "render/cell_renderer.h"
#include "render/shared_look.h"
#include "ui/application.h"
#include "ui/swatch.h"

namespace opaltint {

namespace {

constexpr int kSwatchSize = 25;
constexpr int kSwatchPitch = 24;  // neighbours share a pixel line, the higher number on top
constexpr int kSwatchLeft = 8;
constexpr int kForegroundTop = 96;
constexpr int kBackgroundTop = 176;
constexpr QSize kButtonSize{75, 25};

// Where every control of the window stands, in the window's own pixels. A caption takes the size of
// its text from its top left; the swatch rows lay out from kSwatchLeft and their tops above.
struct ControlPlaces {
    QPoint foregroundCaption{8, 8};
    QPoint backgroundCaption{72, 8};
    QRect brushForegroundSwatch{8, 32, 25, 25};
    QPoint onCaption{48, 40};
    QRect brushBackgroundSwatch{72, 32, 25, 25};
    QPoint characterCaption{120, 8};
    QRect characterBox{120, 32, 33, 33};
    QPoint foregroundHeading{8, 72};
    QPoint backgroundHeading{8, 152};
    QRect fontButton{{352, 16}, kButtonSize};
    QPoint fontSample{432, 16};
    QPoint backColorCaption{368, 96};
    QRect backColorSwatch{432, 88, 25, 25};
    QRect setBackButton{464, 88, 81, 25};
    QRect inverseButton{{216, 176}, kButtonSize};
    int brightRowMarkLeft = 216;  // its top follows the mode
    QRect copyToClipButton{{336, 144}, kButtonSize};
    QRect clearButton{{424, 144}, kButtonSize};
    QRect saveButton{{336, 176}, kButtonSize};
    QRect loadButton{{424, 176}, kButtonSize};
    QRect statusLine{24, 240, 233, 25};
};
constexpr ControlPlaces kPlaces;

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

QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

QRect swatchRect(int n, int firstRowTop)
{
    const int column = (n - 1) % kRowLength;
    const int row = (n - 1) / kRowLength;
    return QRect(kSwatchLeft + kSwatchPitch * column, firstRowTop + kSwatchPitch * row, kSwatchSize, kSwatchSize);
}

QString characterText(unsigned char ch) { return QString(QChar(unicodeFromByte(ch))); }

// Accepts only characters that a picture cell can hold.
class CharsetValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        for (const char32_t c : input.toUcs4()) {
            if (!byteFromUnicode(c)) return Invalid;
        }
        return Acceptable;
    }
};

}  // namespace

OptionsWindow::OptionsWindow(SharedBrush& brush, SharedLook& look, QWidget* parent)
    : QWidget(parent), brush_(brush), look_(look)
{
    setWindowTitle(tr("Options"));
    setFont(windowFont());
    setAttribute(Qt::WA_QuitOnClose, false);  // closing only hides it; the drawing window rules
    move(kPosition);
    setFixedSize(kSize);  // the controls stand at fixed places: a smaller window would cut them off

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
        // Tab reaches it, but a click leaves the keys where they were: a key typed next is the brush
        // character, not a press of this button.
        b->setFocusPolicy(Qt::TabFocus);
        connect(b, &QPushButton::clicked, this, [this, handler] { guarded([this, handler] { handler(this); }); });
        return b;
    };
    auto swatches = [this](std::array<Swatch*, 16>& row, const QString& prefix, int top, auto pick, int first, int last,
                           auto colorOf) {
        for (int n = first; n <= last; ++n) {
            row[n - 1] = new Swatch(this, prefix + QString::number(n), n, swatchRect(n, top), toQColor(colorOf(n)));
            connect(row[n - 1], &Swatch::clicked, this, [this, pick](Swatch* s) { (this->*pick)(s->tag()); });
        }
    };

    // Made in this order, so that where swatches and labels overlap the later one is on top.
    backColorSwatch_ = new Swatch(this, QStringLiteral("backColorSwatch"), 0, kPlaces.backColorSwatch, Qt::black);
    connect(backColorSwatch_, &Swatch::clicked, this, [this] { guarded([this] { chooseBackColor(); }); });
    swatches(foregroundSwatches_, QStringLiteral("foregroundSwatch"), kForegroundTop, &OptionsWindow::pickForeground, 1,
             16, foregroundColor);
    brushBackgroundSwatch_ =
        new Swatch(this, QStringLiteral("brushBackgroundSwatch"), 0, kPlaces.brushBackgroundSwatch, Qt::black);
    label(QStringLiteral("foregroundHeading"), tr("Foreground"), kPlaces.foregroundHeading);
    label(QStringLiteral("backgroundHeading"), tr("Background"), kPlaces.backgroundHeading);
    swatches(backgroundSwatches_, QStringLiteral("backgroundSwatch"), kBackgroundTop, &OptionsWindow::pickBackground, 1,
             8, backgroundColor);
    brushForegroundSwatch_ =
        new Swatch(this, QStringLiteral("brushForegroundSwatch"), 0, kPlaces.brushForegroundSwatch, Qt::white);
    label(QStringLiteral("onCaption"), QStringLiteral("on"), kPlaces.onCaption);
    label(QStringLiteral("characterCaption"), QStringLiteral("char"), kPlaces.characterCaption);

    characterBox_ = new QLineEdit(characterText(brush_.get().character()), this);
    characterBox_->setObjectName(QStringLiteral("characterBox"));
    characterBox_->setGeometry(kPlaces.characterBox);
    characterBox_->setFont(pixelFont(QStringLiteral("Courier"), 11, QFont::TypeWriter));
    characterBox_->setMaxLength(1);
    characterBox_->setValidator(new CharsetValidator(characterBox_));
    connect(characterBox_, &QLineEdit::textChanged, this, [this] { keepOneCharacter(); });
    characterBox_->installEventFilter(this);

    auto* fontButton =
        button(QStringLiteral("fontButton"), tr("Font:"), kPlaces.fontButton, std::mem_fn(&OptionsWindow::chooseFont));
    fontSample_ = label(QStringLiteral("fontSample"), tr("sample text"), kPlaces.fontSample);
    fontSample_->setFont(pixelFont(QStringLiteral("Courier"), 13, QFont::TypeWriter));
    fontSample_->adjustSize();

    inverseButton_ = button(QStringLiteral("inverseButton"), tr("Inverse (off)"), kPlaces.inverseButton,
                            std::mem_fn(&OptionsWindow::toggleInverse));
    brightRowMark_ = label(QStringLiteral("brightRowMark"), QStringLiteral("(highlighted)"),
                           {kPlaces.brightRowMarkLeft, kBrightRowMarkNormalTop});
    swatches(backgroundSwatches_, QStringLiteral("backgroundSwatch"), kBackgroundTop, &OptionsWindow::pickBackground, 9,
             16, backgroundColor);
    label(QStringLiteral("backColorCaption"), tr("BackColor:"), kPlaces.backColorCaption);
    auto* setBackButton = button(QStringLiteral("setBackButton"), tr("Set to BG color"), kPlaces.setBackButton,
                                 std::mem_fn(&OptionsWindow::setBackToBrushBackground));
    label(QStringLiteral("foregroundCaption"), tr("FG"), kPlaces.foregroundCaption);
    label(QStringLiteral("backgroundCaption"), tr("BG"), kPlaces.backgroundCaption);
    auto* copyButton = button(QStringLiteral("copyToClipButton"), tr("Copy to Clip"), kPlaces.copyToClipButton,
                              [](OptionsWindow* w) { emit w->copyToClipRequested(); });
    statusLine_ = new QLabel(QStringLiteral("status"), this);
    statusLine_->setObjectName(QStringLiteral("statusLine"));
    statusLine_->setGeometry(kPlaces.statusLine);
    statusLine_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* saveButton = button(QStringLiteral("saveButton"), tr("Save..."), kPlaces.saveButton,
                              [](OptionsWindow* w) { emit w->saveRequested(); });
    auto* loadButton = button(QStringLiteral("loadButton"), tr("Load..."), kPlaces.loadButton,
                              [](OptionsWindow* w) { emit w->loadRequested(); });
    auto* clearButton = button(QStringLiteral("clearButton"), tr("Clear Drawing"), kPlaces.clearButton,
                               [](OptionsWindow* w) { emit w->clearRequested(); });

    setTabOrder(characterBox_, fontButton);
    setTabOrder(fontButton, inverseButton_);
    setTabOrder(inverseButton_, setBackButton);
    setTabOrder(setBackButton, copyButton);
    setTabOrder(copyButton, saveButton);
    setTabOrder(saveButton, loadButton);
    setTabOrder(loadButton, clearButton);

    connect(&brush_, &SharedBrush::changed, this, &OptionsWindow::showBrush);
    showBrush();
    // The sample and the box keep their own faces until a font is chosen.
    connect(&look_, &SharedLook::fontChanged, this, &OptionsWindow::showDrawingFont);
}

void OptionsWindow::setStatusText(const QString& text) { statusLine_->setText(text); }

// Everything the window shows of the brush comes from the brush itself.
void OptionsWindow::showBrush()
{
    const Brush& brush = brush_.get();
    brushForegroundSwatch_->setColor(toQColor(foregroundColor(brush.foreground())));
    brushBackgroundSwatch_->setColor(toQColor(backgroundColor(brush.background())));
    inverseButton_->setText(brush.inverse() ? tr("Inverse (on)") : tr("Inverse (off)"));
    for (int n = kFirstIndex; n <= kLastIndex; ++n) {
        foregroundSwatches_[n - 1]->setVisible(brush.offersForeground(n));
        backgroundSwatches_[n - 1]->setVisible(brush.offersBackground(n));
    }
    brightRowMark_->move(brightRowMark_->x(), brush.inverse() ? kBrightRowMarkInverseTop : kBrightRowMarkNormalTop);
    const QString character = characterText(brush.character());
    if (characterBox_->text() != character) characterBox_->setText(character);
}

void OptionsWindow::pickForeground(int index)
{
    brush_.change([index](Brush& brush) { brush.pickForeground(index); });
}

void OptionsWindow::pickBackground(int index)
{
    brush_.change([index](Brush& brush) { brush.pickBackground(index); });
}

void OptionsWindow::toggleInverse()
{
    brush_.change([](Brush& brush) { brush.toggleInverse(); });
}

// The back colour swatch shows the brush background, which becomes the receiver's own background.
void OptionsWindow::setBackToBrushBackground()
{
    brush_.change([](Brush& brush) { brush.takeBackgroundAsBackIndex(); });
    backColorSwatch_->setColor(toQColor(backgroundColor(brush_.get().backIndex())));
}

// Any colour for the swatch and the drawing window's background; the back index stays.
void OptionsWindow::chooseBackColor()
{
    // Both dialogs are made at their first use, which keeps them out of the start.
    if (backColorDialog_ == nullptr) {
        backColorDialog_ = new QColorDialog(this);
        backColorDialog_->setObjectName(QStringLiteral("backColorDialog"));
        backColorDialog_->setOption(QColorDialog::DontUseNativeDialog);
    }
    backColorDialog_->setCurrentColor(look_.backColor());
    if (backColorDialog_->exec() != QDialog::Accepted) return;
    const QColor chosen = backColorDialog_->selectedColor();
    backColorSwatch_->setColor(chosen);
    look_.setBackColor(chosen);
}

void OptionsWindow::chooseFont()
{
    // The dialog lists installed families in points: show it the face and size the font resolves to.
    const QFontInfo resolved(look_.font());
    QFont preset = look_.font();
    preset.setFamilies({resolved.family()});
    preset.setPointSizeF(resolved.pointSizeF());
    if (fontDialog_ == nullptr) {
        fontDialog_ = new QFontDialog(this);
        fontDialog_->setObjectName(QStringLiteral("fontDialog"));
        fontDialog_->setOption(QFontDialog::DontUseNativeDialog);
    }
    fontDialog_->setCurrentFont(preset);
    for (;;) {
        if (fontDialog_->exec() != QDialog::Accepted) return;
        const QFont chosen = fontDialog_->selectedFont();
        if (look_.setFont(chosen)) return;
        const int cellHeight = SharedLook::cellHeightOf(chosen);
        showMessageBox(tr("This font makes cells %1 pixels high. Choose one whose cells are %2 to %3 pixels high.")
                           .arg(cellHeight)
                           .arg(kSmallestCellHeight)
                           .arg(kLargestCellHeight),
                       kProgramName);
        fontDialog_->setCurrentFont(chosen);  // back to the choice, to be made smaller or larger
    }
}

void OptionsWindow::showDrawingFont()
{
    fontSample_->setFont(look_.font());
    fontSample_->adjustSize();
    characterBox_->setFont(look_.font());
}

// A character typed into the box replaces the one it holds, wherever the cursor stands.
bool OptionsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == characterBox_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        const bool typed = !key->text().isEmpty() && key->text().front().isPrint() &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (typed) characterBox_->selectAll();
    } else if (watched == characterBox_ && event->type() == QEvent::InputMethod) {
        if (!static_cast<const QInputMethodEvent*>(event)->commitString().isEmpty()) characterBox_->selectAll();
    }
    return QWidget::eventFilter(watched, event);
}

// The box always holds exactly one character: emptied, it holds a blank.
void OptionsWindow::keepOneCharacter()
{
    if (characterBox_->text().isEmpty()) {
        characterBox_->setText(QStringLiteral(" "));
        return;
    }
    const auto byte = byteFromUnicode(characterBox_->text().toUcs4().value(0, U' '));
    brush_.change([&](Brush& brush) { brush.setCharacter(byte.value_or(' ')); });
}

}  // namespace opaltint
