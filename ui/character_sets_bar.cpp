// The character sets bar and its commands.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/character_sets_bar.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QToolButton>
#include <algorithm>

#include "document/shared_brush.h"
#include "model/brush.h"
#include "render/cell_renderer.h"
#include "render/shared_look.h"
#include "tools/character_name.h"
#include "ui/characters_window.h"
#include "ui/commands.h"
#include "ui/kept_character_sets.h"

namespace opaltint {

namespace {

// Shows the current character set as a row of glyph buttons and registers the commands behind
// them. Buttons and menu entries trigger the same actions, which read sets_ when they run and hand
// the character to type_. A change of set, drawing font or screen ends in showSets, which draws
// every slot anew from sets_ and look_. The actions must exist before the buttons, and the buttons
// before the first showSets.
constexpr int kLegibleGlyphHeight = 24;  // small drawing fonts are shown larger, by a whole factor
constexpr int kLargestGlyphHeight = 48;  // and large ones smaller, so that the bar stays low
const QString kShownKey = QStringLiteral("characterSets/barShown");

QFont glyphFont(const QFont& drawingFont)
{
    // The division below rounds up: a cell 10 high gets (24 + 9) / 10 = 3 and becomes 30 high,
    // while one of 24 or more keeps factor 1. The lower bound of 1 keeps the divisor from being
    // zero.
    const int height = std::max(1, CellRenderer(drawingFont).deviceCellSize().height());
    return fontAtDeviceRatio(drawingFont, std::max(1, (kLegibleGlyphHeight + height - 1) / height));
}

}  // namespace

// The sets, the brush and the look are kept as references, so they must outlive the bar; type is
// moved into type_ and called by the slot commands.
CharacterSetsBar::CharacterSetsBar(KeptCharacterSets& sets, const SharedBrush& brush, const SharedLook& look,
                                   CommandTable& commands, std::function<void(unsigned char)> type, QWidget* parent)
    : QToolBar(tr("Character Sets"), parent), sets_(sets), brush_(brush), look_(look), type_(std::move(type))
{
    setObjectName(QStringLiteral("characterSetsBar"));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Fills previous_, next_ and slotActions_, which the buttons below are tied to, so it has to
    // come first.
    addCommands(commands);

    // A click on the bar leaves the keys with the picture, where typing goes on.
    const auto arrowButton = [this](QAction* action, Qt::ArrowType arrow, const char* name) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(name));
        // The action brings its tool tip and enabled state along, and a click triggers it.
        button->setDefaultAction(action);
        button->setArrowType(arrow);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    addWidget(arrowButton(previous_, Qt::LeftArrow, "previousSetButton"));
    setName_ = new QLabel(this);
    setName_->setObjectName(QStringLiteral("characterSetName"));
    // As wide as the widest name, so that the slots stay where they are as the sets change.
    int widest = 0;
    // Measured with the same text pattern that showSets writes, so a change to one pattern belongs
    // in the other too.
    for (int set = 0; set < kSetCount; ++set) {
        widest = std::max(
            widest,
            setName_->fontMetrics().horizontalAdvance(tr("Set %1: %2").arg(set + 1).arg(translatedSetName(set))));
    }
    setName_->setMinimumWidth(widest);
    setName_->setAlignment(Qt::AlignCenter);
    addWidget(setName_);
    addWidget(arrowButton(next_, Qt::RightArrow, "nextSetButton"));
    addSeparator();
    for (int slot = 0; slot < kSlotsPerSet; ++slot) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("slotButton%1").arg(slot + 1));
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
        // Tied by signal and not as the default action, which would put the action's text and tool
        // tip over those that showSets gives the button.
        connect(button, &QToolButton::clicked, slotActions_[std::size_t(slot)], &QAction::trigger);
        // Makes a right click come as a signal in the button's own coordinates, hence mapToGlobal
        // before the menu opens there.
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(button, &QWidget::customContextMenuRequested, this,
                [this, slot, button](QPoint at) { offerToPutBrushCharacter(slot, button->mapToGlobal(at)); });
        addWidget(button);
        slots_[std::size_t(slot)] = button;
    }
    connect(&sets_, &KeptCharacterSets::changed, this, &CharacterSetsBar::showSets);
    connect(&look_, &SharedLook::fontChanged, this, &CharacterSetsBar::showDrawingFont);
    // The first filling: it sets the icon size and calls showSets, which writes to the label and
    // to each slot button, so all of them must have been made by now.
    showDrawingFont();
}

void CharacterSetsBar::addCommands(CommandTable& commands)
{
    previous_ = commands.add({.name = "previousCharacterSetAction",
                              .text = tr("&Previous Set"),
                              .keys = {QKeySequence(Qt::ALT | Qt::Key_Left)},
                              .part = MenuPart::OwnSubmenu,
                              .run = [this] { sets_.step(-1); }});
    next_ = commands.add({.name = "nextCharacterSetAction",
                          .text = tr("&Next Set"),
                          .keys = {QKeySequence(Qt::ALT | Qt::Key_Right)},
                          .part = MenuPart::OwnSubmenu,
                          .run = [this] { sets_.step(1); }});
    // Drops the mnemonic mark and appends the shortcut, as in "Previous Set (Alt+Left)"; the arrow
    // buttons show this text as they have no other.
    for (QAction* action : {previous_, next_})
        action->setToolTip(tr("%1 (%2)").arg(action->text().remove(QLatin1Char('&')),
                                             action->shortcut().toString(QKeySequence::NativeText)));
    // Indexed by slot and therefore in slot order, with at least kSlotsPerSet names.
    constexpr const char* kSlotActionNames[] = {
        "typeSlot1Action", "typeSlot2Action", "typeSlot3Action", "typeSlot4Action", "typeSlot5Action",
        "typeSlot6Action", "typeSlot7Action", "typeSlot8Action", "typeSlot9Action", "typeSlot10Action",
    };
    // Indexed by the digit on the key and not by the slot: the tenth slot is typed with Alt+0 and
    // so takes the first entry.
    constexpr Qt::Key kDigitKeys[] = {Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4,
                                      Qt::Key_5, Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9};
    for (int slot = 0; slot < kSlotsPerSet; ++slot) {
        const int digit = slotKeyDigit(slot);
        // The functions capture the slot and not its character, so after a change of set the same
        // action types, and names, what the slot holds then.
        slotActions_[std::size_t(slot)] =
            commands.add({.name = kSlotActionNames[slot],
                          .text = tr("Type Slot &%1").arg(digit),
                          .keys = {QKeySequence(Qt::ALT | kDigitKeys[digit])},
                          .part = MenuPart::OwnSubmenu,
                          .run = [this, slot] { type_(sets_.character(slot)); },
                          .textNow =
                              [this, slot, digit] {
                                  return tr("Type Slot &%1: %2").arg(digit).arg(characterName(sets_.character(slot)));
                              },
                          .listedAsNow = true});
    }
    // Lists the actions made above instead of new ones, so menu, shortcut and bar button all run
    // the same command.
    commands.add({.name = "characterSetsMenu",
                  .text = tr("Character &Sets"),
                  .part = MenuPart::EditCharacters,
                  .fillsSubmenu = [this](QMenu* menu) {
                      menu->addAction(previous_);
                      menu->addAction(next_);
                      menu->addSeparator();
                      for (QAction* action : slotActions_) menu->addAction(action);
                  }});
    // The slot commands' texts name the characters in the slots, so they go stale whenever the
    // sets change.
    connect(&sets_, &KeptCharacterSets::changed, &commands, [&commands] { commands.refresh(); });

    // Hidden at first: a row of its own takes height that a small screen gives the picture.
    setVisible(QSettings().value(kShownKey, false).toBool());
    // isHidden tells whether the bar itself is switched off; isVisible would also be false while
    // only the window around it is not shown.
    commands.add({.name = "characterSetsBarAction",
                  .text = tr("Character &Sets Bar"),
                  .part = MenuPart::ViewWindows,
                  .checkedWhen = [this] { return !isHidden(); },
                  .setOn = [this](bool on) { setVisible(on); }});
    // Also when the tool bars' own menu shows or hides it.
    connect(this, &QToolBar::visibilityChanged, &commands, [this, &commands] {
        // Stores the same test that the check mark uses, so that the menu and the next start
        // agree.
        QSettings().setValue(kShownKey, !isHidden());
        commands.refresh();
    });
}

void CharacterSetsBar::offerToPutBrushCharacter(int slot, QPoint at)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("slotMenu"));
    // Read once before the menu opens and captured by value, so the character put in the slot is
    // the one the entry names, even if the brush changes meanwhile.
    const unsigned char byte = brush_.get().character();
    connect(menu.addAction(tr("Put the Brush Character %1 Here").arg(characterName(byte))), &QAction::triggered, this,
            [this, slot, byte] { sets_.putInSlot(slot, byte); });
    menu.exec(at);
}

// Drawn again at the device pixels of a new screen.
bool CharacterSetsBar::event(QEvent* event)
{
    // Show counts too, because a bar that was hidden may come up on a screen with another pixel
    // ratio than its icons were drawn for.
    if (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show) showSets();
    return QToolBar::event(event);
}

void CharacterSetsBar::showDrawingFont()
{
    const QSize cell = CellRenderer(glyphFont(look_.font())).deviceCellSize();
    // Fits the cell into 48 by 48, but never enlarges it: 40x80 becomes 24x48, while 16x32 would
    // scale to 24x48 and is bounded back to 16x32.
    setIconSize(cell.scaled(QSize(kLargestGlyphHeight, kLargestGlyphHeight), Qt::KeepAspectRatio).boundedTo(cell));
    showSets();
}

void CharacterSetsBar::showSets()
{
    setName_->setText(tr("Set %1: %2").arg(sets_.current() + 1).arg(sets_.currentName()));
    const qreal ratio = devicePixelRatioF();
    // Drawn at the screen's own ratio so that the icons are not scaled up: at ratio 2 a 16x32 cell
    // gives a 32x64 image, which setDevicePixelRatio below makes count as 16x32 again.
    CellRenderer renderer(glyphFont(look_.font()), ratio);
    const PaletteColors colors = PaletteColors::standard();
    for (int slot = 0; slot < kSlotsPerSet; ++slot) {
        const unsigned char byte = sets_.character(slot);
        QImage glyph(renderer.deviceCellSize(), CellRenderer::kFormat);
        // The image holds a single cell and cells count from 1. The colours are the standard
        // starting pair, whatever the brush has.
        renderer.drawCell(glyph, 1, 1, byte, colors.fg(kStartFGIndex), colors.bg(kStartBGIndex));
        glyph.setDevicePixelRatio(ratio);
        QToolButton* button = slots_[std::size_t(slot)];
        button->setIcon(QIcon(QPixmap::fromImage(glyph)));
        const QString key = slotActions_[std::size_t(slot)]->shortcut().toString(QKeySequence::NativeText);
        button->setText(QString::number(slotKeyDigit(slot)));
        button->setToolTip(tr("%1 types %2").arg(key, describeByte(byte)));
        // The button's text is only a digit and its glyph a picture, so a screen reader gets the
        // character's name from here.
        button->setAccessibleName(tr("Slot %1: %2").arg(slotKeyDigit(slot)).arg(characterName(byte)));
    }
}

}  // namespace opaltint
