// The Characters window.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/characters_window.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QScreen>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "document/shared_brush.h"
#include "messages/io_messages.h"
#include "model/brush.h"
#include "model/charset.h"
#include "render/shared_look.h"
#include "tools/character_name.h"
#include "ui/kept_character_sets.h"

namespace opaltint {

namespace {

// Shows every byte's glyph in a square table where a click or an arrow key picks the brush
// character, and a context menu puts a character in a slot of the current set. A pick only changes
// the shared brush; its changed signal then repaints the table and rewrites the label below.
// prepareGlyphs draws the glyphs ahead and sets box_, from which boxOf, byteAt and sizeHint take
// their geometry, so it must run before any of them. describeByte words a byte for the tool tips
// and the label.
constexpr int kPadding = 4;  // between a box's edge and its glyph; the mark sits in it
constexpr int kGap = 1;  // the grid line between boxes
constexpr int kMarkSize = 6;
constexpr int kLegibleCellHeight = 24;  // small drawing fonts are shown larger, by a whole factor
constexpr int kTextsHeight = 200;  // what the window holds beside the table, and its frame
constexpr QRgb kGridLine = 0xff505050;
constexpr int kLastByte = 255;

// Built at the first call and shared from then on, so that painting does not make the palette
// again for each box.
const PaletteColors& colors()
{
    static const PaletteColors standard = PaletteColors::standard();
    return standard;
}
QRgb glyphColor() { return colors().fg(kStartFGIndex); }
QRgb boxColor() { return colors().bg(kStartBGIndex); }

// A byte gets one mark at most, and the order decides which: a blank comes before the Latin-1
// test, and that before the UTF-8 one.
std::optional<QRgb> markOf(CharacterCaveat caveat)
{
    if (sentAsBlank(caveat)) return CharacterTable::kBlankMark;
    if (notShownOnLatin1(caveat)) return CharacterTable::kLatin1Mark;
    if (caveat == CharacterCaveat::DroppedOnUtf8) return CharacterTable::kUtf8Mark;
    return std::nullopt;
}

// The drawing font, enlarged by a whole factor while its cells are smaller than legible, as far as
// a table of them still leaves the window's texts room on a screen roomHeight high.
QFont tableFont(const QFont& drawingFont, int roomHeight)
{
    const int height = std::max(1, CellRenderer(drawingFont).deviceCellSize().height());
    const int legible = (kLegibleCellHeight + height - 1) / height;
    // Undoes the sum in sizeHint for one row: the room without the texts is split among the rows,
    // then grid line and padding come off. With 16 rows, a room of 1000 and cells 16 high, 800 /
    // 16 = 50, less 9 is 41, and 41 / 16 gives factor 2.
    const int fitting = ((roomHeight - kTextsHeight) / CharacterTable::kSide - kGap - 2 * kPadding) / height;
    // On a low screen fitting can be zero or negative; the font then keeps its own size, even if
    // the window gets higher than the screen.
    return fontAtDeviceRatio(drawingFont, std::max(1, std::min(legible, fitting)));
}

int screenHeight(const QWidget& widget)
{
    const QScreen* screen = widget.screen() ? widget.screen() : QGuiApplication::primaryScreen();
    // Without a screen the height is practically unlimited, so that tableFont goes by legibility
    // alone.
    return screen ? screen->availableGeometry().height() : std::numeric_limits<int>::max() / 2;
}

// Pads but never cuts: 10 with two digits is 0A, and a code point above FFFF keeps its fifth
// digit.
QString hex(unsigned value, int digits) { return QString::number(value, 16).toUpper().rightJustified(digits, '0'); }

QString markSpan(QRgb color)
{
    // The triangle has its right angle at the top right, like the marks in the boxes. As HTML it
    // needs a label with rich text.
    return QStringLiteral("<span style=\"color:%1\">\u25E5</span>").arg(QColor(color).name());
}

}  // namespace

QString describeByte(unsigned char byte)
{
    const char32_t c = unicodeFromByte(byte);
    const QString character = QString::fromUcs4(&c, 1);
    QString text = CharactersWindow::tr("Byte %1 (0x%2)").arg(byte).arg(hex(byte, 2));
    // Control characters and the space would leave nothing to see after the colon, so only their
    // numbers are given.
    if (character.at(0).isPrint() && c != U' ') text += QStringLiteral(": ") + character;
    text += QStringLiteral(", U+%1").arg(hex(unsigned(c), 4));
    const QString reason = caveatReasonText(caveatOf(byte));
    // The reason goes on a line of its own, with its first letter made a capital. at(0) needs a
    // text that is not empty.
    if (!reason.isEmpty()) text += QLatin1Char('\n') + reason.at(0).toUpper() + reason.mid(1);
    return text;
}

CharacterTable::CharacterTable(SharedBrush& brush, const SharedLook& look, KeptCharacterSets& sets, QWidget* parent)
    : QWidget(parent), brush_(brush), look_(look), sets_(sets), renderer_(look.font())
{
    setObjectName(QStringLiteral("characterTable"));
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background, so paintEvent has to cover the whole widget; its first
    // fillRect does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    prepareGlyphs();
    connect(&brush_, &SharedBrush::changed, this, qOverload<>(&QWidget::update));
    connect(&look_, &SharedLook::fontChanged, this, &CharacterTable::showDrawingFont);
}

void CharacterTable::showDrawingFont()
{
    // First, as it sets box_: the new size hint that updateGeometry announces is computed from it.
    prepareGlyphs();
    updateGeometry();
    update();
}

// All 256 glyphs are drawn once per font and screen; a paint only copies them.
void CharacterTable::prepareGlyphs()
{
    renderer_.setFont(tableFont(look_.font(), screenHeight(*this)), devicePixelRatioF());
    glyphs_ = QImage(renderer_.deviceCellSize() * kSide, CellRenderer::kFormat);
    // The renderer counts cells from 1, hence the + 1: with 16 to a side, byte 17 is in column 2
    // of row 2.
    for (int byte = 0; byte <= kLastByte; ++byte)
        renderer_.drawCell(glyphs_, byte % kSide + 1, byte / kSide + 1, static_cast<unsigned char>(byte), glyphColor(),
                           boxColor());
    pickedGlyph_ = QImage(renderer_.deviceCellSize(), CellRenderer::kFormat);
    // The new image holds no glyph yet; an empty byte makes the next paintEvent draw it.
    pickedGlyphByte_.reset();
    box_ = renderer_.cellSize() + QSize(2 * kPadding, 2 * kPadding);
}

QRect CharacterTable::boxOf(unsigned char byte) const
{
    const int column = byte % kSide;
    const int row = byte / kSide;
    // A grid line comes before each box: with boxes 24 wide, column 2 starts at 1 + 2 * 25 = 51.
    return {kGap + column * (box_.width() + kGap), kGap + row * (box_.height() + kGap), box_.width(), box_.height()};
}

std::optional<unsigned char> CharacterTable::byteAt(QPoint at) const
{
    if (at.x() < 0 || at.y() < 0) return std::nullopt;
    const int column = at.x() / (box_.width() + kGap);
    const int row = at.y() / (box_.height() + kGap);
    if (column >= kSide || row >= kSide) return std::nullopt;
    const auto byte = static_cast<unsigned char>(row * kSide + column);
    // The division counts a grid line to the box after it: with boxes 24 wide, x = 50 gives column
    // 2, but that box starts at 51.
    if (!boxOf(byte).contains(at)) return std::nullopt;  // on a grid line
    return byte;
}

QSize CharacterTable::sizeHint() const
{
    // One grid line more than there are boxes, to close the far side: 16 boxes of 24 take 1 + 16 *
    // 25 = 401.
    return {kGap + kSide * (box_.width() + kGap), kGap + kSide * (box_.height() + kGap)};
}

bool CharacterTable::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    if (const auto byte = byteAt(help->pos())) {
        // With the box's rectangle given, the tip goes away once the pointer leaves that box, and
        // the next box gets its own.
        QToolTip::showText(help->globalPos(), describeByte(*byte), this, boxOf(*byte));
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

void CharacterTable::paintEvent(QPaintEvent*)
{
    // Catches a move to a screen with another pixel ratio, for which the glyphs must be drawn
    // anew.
    if (renderer_.devicePixelRatio() != devicePixelRatioF()) prepareGlyphs();
    const unsigned char picked = brush_.get().character();
    // An empty pickedGlyphByte_ is unequal to every byte, so this also holds after prepareGlyphs.
    // The picked glyph has its two colours swapped and cannot be copied from glyphs_.
    if (pickedGlyphByte_ != picked) {
        renderer_.drawCell(pickedGlyph_, 1, 1, picked, boxColor(), glyphColor());
        pickedGlyphByte_ = picked;
    }

    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(kGridLine));
    // Kept as a fraction, so that each image pixel meets one device pixel: 25 of them at ratio 1.5
    // are 16.67 units, and rounding would rescale the glyph.
    const QSizeF cell = QSizeF(renderer_.deviceCellSize()) / renderer_.devicePixelRatio();
    for (int byte = 0; byte <= kLastByte; ++byte) {
        const auto ch = static_cast<unsigned char>(byte);
        const QRect box = boxOf(ch);
        const QRectF glyph(QPointF(box.topLeft() + QPoint(kPadding, kPadding)), cell);
        if (ch == picked) {
            painter.fillRect(box, QColor::fromRgb(glyphColor()));
            painter.drawImage(glyph, pickedGlyph_);
        } else {
            painter.fillRect(box, QColor::fromRgb(boxColor()));
            painter.drawImage(glyph, glyphs_, QRectF(renderer_.deviceCellRect(byte % kSide + 1, byte / kSide + 1)));
        }
        if (const auto mark = markOf(caveatOf(ch))) {
            const QPoint corner = box.topRight();
            // topRight() is the last pixel inside, so the + 1 reaches the box's edge. From a
            // corner at (74, 1) the points are (69, 1), (75, 1) and (75, 6).
            const QPolygon triangle(
                {corner + QPoint(1 - kMarkSize, 0), corner + QPoint(1, 0), corner + QPoint(1, kMarkSize - 1)});
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor::fromRgb(*mark));
            painter.drawPolygon(triangle);
        }
    }
}

void CharacterTable::mousePressEvent(QMouseEvent* event)
{
    // Any button picks, so a right click also makes the character the brush's.
    if (const auto byte = byteAt(event->position().toPoint())) pick(*byte);
}

// The arrows move the brush character through the table.
void CharacterTable::keyPressEvent(QKeyEvent* event)
{
    // An int, so that a step can leave the range and pick can clamp it: Up from byte 5 gives a
    // negative number and ends at 0. Left and Right run on into the neighbouring row.
    const int at = brush_.get().character();
    switch (event->key()) {
    case Qt::Key_Left:
        pick(at - 1);
        break;
    case Qt::Key_Right:
        pick(at + 1);
        break;
    case Qt::Key_Up:
        pick(at - kSide);
        break;
    case Qt::Key_Down:
        pick(at + kSide);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

// From the keyboard (the menu key), for the brush character, whose box is the one shown picked.
void CharacterTable::contextMenuEvent(QContextMenuEvent* event)
{
    const bool byKeyboard = event->reason() == QContextMenuEvent::Keyboard;
    const auto byte = byKeyboard ? std::optional(brush_.get().character()) : byteAt(event->pos());
    if (!byte) return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("putInSlotMenu"));
    menu.addSection(tr("Set %1: %2").arg(sets_.current() + 1).arg(sets_.currentName()));
    for (int slot = 0; slot < kSlotsPerSet; ++slot) {
        QAction* put = menu.addAction(
            tr("Put in Slot &%1 (now %2)").arg(slotKeyDigit(slot)).arg(characterName(sets_.character(slot))));
        // The byte is captured by value, so a brush change while the menu is open does not alter
        // what is put in the slot.
        connect(put, &QAction::triggered, this, [this, slot, ch = *byte] { sets_.putInSlot(slot, ch); });
    }
    menu.exec(byKeyboard ? mapToGlobal(boxOf(*byte).center()) : event->globalPos());
}

void CharacterTable::pick(int byte)
{
    // Clamped before the cast, which would otherwise turn -1 into 255 and send the pick to the
    // other end.
    const auto ch = static_cast<unsigned char>(std::clamp(byte, 0, kLastByte));
    brush_.change([ch](Brush& b) { b.setCharacter(ch); });
}

CharactersWindow::CharactersWindow(SharedBrush& brush, const SharedLook& look, KeptCharacterSets& sets, QWidget* parent)
    : QWidget(parent, Qt::Tool), brush_(brush)
{
    setObjectName(QStringLiteral("charactersWindow"));
    setWindowTitle(tr("Characters"));

    table_ = new CharacterTable(brush, look, sets, this);
    brushCharacter_ = new QLabel(this);
    brushCharacter_->setObjectName(QStringLiteral("brushCharacterLabel"));
    auto* legend = new QLabel(this);
    legend->setObjectName(QStringLiteral("markLegend"));
    legend->setTextFormat(Qt::RichText);
    legend->setText(tr("%1 sent as a blank<br>%2 not shown as it is by a Latin-1 connection<br>"
                       "%3 dropped by a UTF-8 connection")
                        .arg(markSpan(CharacterTable::kBlankMark), markSpan(CharacterTable::kLatin1Mark),
                             markSpan(CharacterTable::kUtf8Mark)));

    auto* slotsHint = new QLabel(tr("Right-click a character to put it in a slot of the current character set: "
                                    "Alt+1..Alt+0 type the slots, and View > Character Sets Bar shows them."),
                                 this);
    slotsHint->setObjectName(QStringLiteral("slotsHint"));
    slotsHint->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    // Holds the window at its size hint, so that it grows and shrinks with the table when the
    // drawing font changes.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(table_);
    layout->addWidget(brushCharacter_);
    layout->addWidget(legend);
    layout->addWidget(slotsHint);

    connect(&brush_, &SharedBrush::changed, this, &CharactersWindow::showBrushCharacter);
    // The signal comes only with later changes, so the label is filled once by hand.
    showBrushCharacter();
}

void CharactersWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys that the focused table does not use arrive here, since QWidget's handler ignores them
    // and Qt passes them on to the parent.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        close();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void CharactersWindow::showBrushCharacter()
{
    brushCharacter_->setText(tr("Brush character: %1").arg(describeByte(brush_.get().character())));
}

}  // namespace opaltint
