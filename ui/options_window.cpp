// The options window.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options_window.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QValidator>
#include <algorithm>

#include "document/shared_brush.h"
#include "model/charset.h"
#include "model/palette.h"
#include "render/cell_renderer.h"
#include "render/shared_look.h"
#include "tools/character_name.h"
#include "tools/paint_tool.h"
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
constexpr int kWindowFontPixels = 11;
// The brush character as large as the box leaves room for, inside its frame.
constexpr int kCharacterBoxPixels = 20;
// A button's caption fits when this much room is left on each side of it, across and down.
constexpr int kButtonTextMarginX = 4;
constexpr int kButtonTextMarginY = 3;
// A click that activates the window hands the keys back to the window that had them, when the
// activation comes this soon before or after the press.
constexpr int kClickActivationMs = 500;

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
    QPoint characterName{160, 40};  // beside the box: the name of a character that shows nothing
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
    QFont font = pixelFont(QStringLiteral("MS Sans Serif"), kWindowFontPixels, QFont::SansSerif);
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

// A blank, and a character without a glyph, shows by its name beside the box.
QString characterNameShown(unsigned char ch)
{
    if (ch == ' ') return OptionsWindow::tr("blank");
    const QString name = characterName(ch);
    return name.startsWith(QLatin1Char('\'')) ? QString() : name;
}

QFont characterBoxFont(const QFont& drawingFont)
{
    QFont font = drawingFont;
    font.setPixelSize(kCharacterBoxPixels);
    return font;
}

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
        b->installEventFilter(this);
        return b;
    };
    auto swatches = [this](std::array<Swatch*, 16>& row, const QString& prefix, int top, auto pick, int first, int last,
                           auto colorOf) {
        const bool foreground = &row == &foregroundSwatches_;
        for (int n = first; n <= last; ++n) {
            row[n - 1] = new Swatch(this, prefix + QString::number(n), n, swatchRect(n, top), toQColor(colorOf(n)));
            row[n - 1]->setName(foreground ? Swatch::foregroundName(n) : Swatch::backgroundName(n));
            row[n - 1]->installEventFilter(this);
            connect(row[n - 1], &Swatch::picked, this, [this, pick](Swatch* s) { (this->*pick)(s->tag()); });
        }
    };

    // Made in this order, so that where swatches and labels overlap the later one is on top.
    backColorSwatch_ = new Swatch(this, QStringLiteral("backColorSwatch"), 0, kPlaces.backColorSwatch, Qt::black,
                                  Swatch::Kind::Button);
    backColorSwatch_->setName(tr("BackColor: choose the colour around the picture"));
    backColorSwatch_->installEventFilter(this);
    connect(backColorSwatch_, &Swatch::picked, this, [this] { guarded([this] { chooseBackColor(); }); });
    swatches(foregroundSwatches_, QStringLiteral("foregroundSwatch"), kForegroundTop, &OptionsWindow::pickForeground, 1,
             16, foregroundColor);
    brushBackgroundSwatch_ = new Swatch(this, QStringLiteral("brushBackgroundSwatch"), 0, kPlaces.brushBackgroundSwatch,
                                        Qt::black, Swatch::Kind::Display);
    label(QStringLiteral("foregroundHeading"), tr("Foreground"), kPlaces.foregroundHeading);
    label(QStringLiteral("backgroundHeading"), tr("Background"), kPlaces.backgroundHeading);
    swatches(backgroundSwatches_, QStringLiteral("backgroundSwatch"), kBackgroundTop, &OptionsWindow::pickBackground, 1,
             8, backgroundColor);
    brushForegroundSwatch_ = new Swatch(this, QStringLiteral("brushForegroundSwatch"), 0, kPlaces.brushForegroundSwatch,
                                        Qt::white, Swatch::Kind::Display);
    label(QStringLiteral("onCaption"), tr("on"), kPlaces.onCaption);
    label(QStringLiteral("characterCaption"), tr("char"), kPlaces.characterCaption);

    characterBox_ = new QLineEdit(characterText(brush_.get().character()), this);
    characterBox_->setObjectName(QStringLiteral("characterBox"));
    characterBox_->setGeometry(kPlaces.characterBox);
    characterBox_->setFont(pixelFont(QStringLiteral("Courier"), kCharacterBoxPixels, QFont::TypeWriter));
    characterBox_->setAccessibleName(tr("Brush character"));
    characterBox_->setToolTip(tr("The character the brush paints; a key typed in the picture sets it too"));
    characterName_ = label(QStringLiteral("characterName"), QString(), kPlaces.characterName);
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
    brightRowMark_ = label(QStringLiteral("brightRowMark"), tr("(highlighted)"),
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
    statusLine_ = new QLabel(tr("status"), this);
    statusLine_->setObjectName(QStringLiteral("statusLine"));
    statusLine_->setGeometry(kPlaces.statusLine);
    statusLine_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    statusLine_->setAccessibleName(tr("Status"));
    auto* saveButton = button(QStringLiteral("saveButton"), tr("Save..."), kPlaces.saveButton,
                              [](OptionsWindow* w) { emit w->saveRequested(); });
    auto* loadButton = button(QStringLiteral("loadButton"), tr("Load..."), kPlaces.loadButton,
                              [](OptionsWindow* w) { emit w->loadRequested(); });
    auto* clearButton = button(QStringLiteral("clearButton"), tr("Clear Drawing"), kPlaces.clearButton,
                               [](OptionsWindow* w) { emit w->clearRequested(); });

    // Each palette is one stop of Tab, at its marked swatch; the arrow keys walk within.
    QWidget* previous = characterBox_;
    for (auto* row : {&foregroundSwatches_, &backgroundSwatches_}) {
        for (Swatch* s : *row) {
            setTabOrder(previous, s);
            previous = s;
        }
    }
    setTabOrder(previous, fontButton);
    setTabOrder(fontButton, inverseButton_);
    setTabOrder(inverseButton_, backColorSwatch_);
    setTabOrder(backColorSwatch_, setBackButton);
    setTabOrder(setBackButton, copyButton);
    setTabOrder(copyButton, saveButton);
    setTabOrder(saveButton, loadButton);
    setTabOrder(loadButton, clearButton);

    connect(&brush_, &SharedBrush::changed, this, &OptionsWindow::showBrush);
    showBrush();
    followApplicationFont();
    // The window that had the keys before this one, for a click that takes them by activating it.
    connect(qApp, &QApplication::focusChanged, this, [this] {
        QWidget* active = QApplication::activeWindow();
        if (active != nullptr && active != this) keysHome_ = active;
    });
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
    brushForegroundSwatch_->setName(tr("Brush foreground: %1").arg(Swatch::foregroundName(brush.foreground())));
    brushBackgroundSwatch_->setName(tr("Brush background: %1").arg(Swatch::backgroundName(brush.background())));
    inverseButton_->setText(brush.inverse() ? tr("Inverse (on)") : tr("Inverse (off)"));
    for (int n = kFirstIndex; n <= kLastIndex; ++n) {
        foregroundSwatches_[n - 1]->setVisible(brush.offersForeground(n));
        backgroundSwatches_[n - 1]->setVisible(brush.offersBackground(n));
        foregroundSwatches_[n - 1]->setMarked(n == brush.foreground());
        backgroundSwatches_[n - 1]->setMarked(n == brush.background());
    }
    brightRowMark_->move(brightRowMark_->x(), brush.inverse() ? kBrightRowMarkInverseTop : kBrightRowMarkNormalTop);
    const QString character = characterText(brush.character());
    if (characterBox_->text() != character) characterBox_->setText(character);
    characterName_->setText(characterNameShown(brush.character()));
    characterName_->adjustSize();
    characterName_->setVisible(!characterName_->text().isEmpty());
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
    characterBox_->setFont(characterBoxFont(look_.font()));
}

// A character typed into the box replaces the one it holds, wherever the cursor stands. A click on a
// swatch or a button that activated the window hands the keys back to the window that had them.
bool OptionsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        noteClick(watched != characterBox_);
    } else if (event->type() == QEvent::MouseButtonRelease && watched != characterBox_) {
        if (isActiveWindow()) handBackKeys();
    } else if (event->type() == QEvent::KeyPress) {
        activatedAt_.invalidate();  // keys typed here: the window holds them on purpose
    }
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

// A press on a control that takes no keys, in a window that is not active yet or only just became
// active (a window manager may activate it before the press arrives), took the keys by activating it.
void OptionsWindow::noteClick(bool takesNoKeys)
{
    const bool justActivated = activatedAt_.isValid() && activatedAt_.elapsed() < kClickActivationMs;
    activatedAt_.invalidate();
    keysToHandBack_ = nullptr;
    if (!takesNoKeys || (isActiveWindow() && !justActivated)) return;
    keysToHandBack_ = keysHome_;
    clickedAt_.start();
}

void OptionsWindow::handBackKeys()
{
    QPointer<QWidget> home = keysToHandBack_;
    keysToHandBack_ = nullptr;
    if (home && home->isVisible()) home->activateWindow();
}

void OptionsWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        if (keysToHandBack_ && clickedAt_.elapsed() < kClickActivationMs) {
            // Activated by the press just seen: once the activation is through, give the keys back.
            QTimer::singleShot(0, this, [this] { handBackKeys(); });
        } else {
            keysToHandBack_ = nullptr;
            activatedAt_.start();
        }
    }
    QWidget::changeEvent(event);
}

bool OptionsWindow::event(QEvent* event)
{
    if (event->type() == QEvent::ApplicationFontChange) followApplicationFont();
    return QWidget::event(event);
}

// Tab stops at each palette once, at its marked swatch, and goes on past the palette from inside it.
bool OptionsWindow::focusNextPrevChild(bool next)
{
    QWidget* from = focusWidget();
    if (from == nullptr) return QWidget::focusNextPrevChild(next);
    const auto paletteOf = [this](const QWidget* w) -> const std::array<Swatch*, 16>* {
        for (const auto* row : {&foregroundSwatches_, &backgroundSwatches_})
            if (std::find(row->begin(), row->end(), w) != row->end()) return row;
        return nullptr;
    };
    // A palette's stop: its marked swatch, or its first one shown.
    const auto entryOf = [this](const std::array<Swatch*, 16>& palette) {
        Swatch* first = nullptr;
        for (Swatch* s : palette) {
            if (!s->isVisibleTo(this)) continue;
            if (s->isMarked()) return s;
            if (first == nullptr) first = s;
        }
        return first;
    };
    const auto* fromPalette = paletteOf(from);
    const auto isStop = [&](QWidget* w) {
        if (w->window() != this || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(this))
            return false;
        const auto* palette = paletteOf(w);
        return palette == nullptr || (palette != fromPalette && w == entryOf(*palette));
    };
    QWidget* w = from;
    do w = next ? w->nextInFocusChain() : w->previousInFocusChain();
    while (w != from && !isStop(w));
    if (w == from) return false;
    w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// Each caption and button takes the application's font family, at its size or as near to it as its
// text has room for at its place, and keeps the window's own small font where even that has no
// room: the places stay, and nothing is cut off or comes to overlap.
void OptionsWindow::followApplicationFont()
{
    const QFont appFont = QApplication::font();
    const int appPixels = QFontInfo(appFont).pixelSize();
    const QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const auto textsOf = [this](const QWidget* w) {
        if (w == inverseButton_) return QStringList{tr("Inverse (on)"), tr("Inverse (off)")};
        // The longest report the status line shows, for the room its font needs.
        if (w == statusLine_) return QStringList{paintedCellReport({kColumns, kRows}, kLastIndex, kLastIndex)};
        if (w == characterName_) {
            QStringList names;
            for (int byte = 0; byte <= 255; ++byte) names << characterNameShown(static_cast<unsigned char>(byte));
            return names;
        }
        if (const auto* b = qobject_cast<const QPushButton*>(w)) return QStringList{b->text()};
        if (const auto* l = qobject_cast<const QLabel*>(w)) return QStringList{l->text()};
        return QStringList{};
    };
    // A caption's places: both of the bright row's mark.
    const auto placesOf = [this](const QWidget* w) {
        if (w == brightRowMark_)
            return QList<QPoint>{{w->x(), kBrightRowMarkNormalTop}, {w->x(), kBrightRowMarkInverseTop}};
        return QList<QPoint>{w->pos()};
    };
    const auto fits = [&](QWidget* w, const QFont& font) {
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString& t : textsOf(w)) widest = std::max(widest, metrics.horizontalAdvance(t));
        if (qobject_cast<QPushButton*>(w))
            return widest + 2 * kButtonTextMarginX <= w->width() &&
                metrics.height() + 2 * kButtonTextMarginY <= w->height();
        if (w == statusLine_) return widest <= w->width() && metrics.height() <= w->height();
        for (const QPoint at : placesOf(w)) {
            const QRect needed(at, QSize(widest, metrics.height()));
            const QRect own(at, w->size());
            if (!rect().contains(needed)) return false;
            for (const QWidget* other : controls) {
                // What it already lies on in the window's font it may keep.
                if (other != w && needed.intersects(other->geometry()) && !own.intersects(other->geometry()))
                    return false;
            }
        }
        return true;
    };
    QList<QWidget*> captioned;
    for (QWidget* w : controls) {
        if (w == characterBox_ || w == fontSample_ || textsOf(w).isEmpty()) continue;
        captioned << w;
        w->setFont(QFont());  // the window's own
        if (w != statusLine_ && qobject_cast<QLabel*>(w)) w->adjustSize();
    }
    for (QWidget* w : captioned) {
        for (int pixels = appPixels; pixels > kWindowFontPixels; --pixels) {
            QFont font = appFont;
            font.setPixelSize(pixels);
            if (!fits(w, font)) continue;
            w->setFont(font);
            if (w != statusLine_ && qobject_cast<QLabel*>(w)) w->adjustSize();
            break;
        }
    }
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
