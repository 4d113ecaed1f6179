// The character sets bar of the drawing window: the current set's ten slots with their keys, the
// set's number and name, and the buttons to the previous and next set; and the commands that type a
// slot's character (Alt+1..Alt+0) and switch sets (Alt+Left, Alt+Right).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QToolBar>
#include <array>
#include <functional>

#include "model/character_sets.h"

class QLabel;
class QToolButton;

namespace opaltint {

class CommandTable;
class KeptCharacterSets;
class SharedBrush;
class SharedLook;

class CharacterSetsBar : public QToolBar {
    Q_OBJECT
public:
    // type does what typing a character does; the commands go in Edit > Character Sets. A slot's
    // menu puts the brush character in it.
    CharacterSetsBar(KeptCharacterSets& sets, const SharedBrush& brush, const SharedLook& look, CommandTable& commands,
                     std::function<void(unsigned char)> type, QWidget* parent = nullptr);

    QToolButton* slotButton(int slot) const { return slots_[std::size_t(slot)]; }

protected:
    bool event(QEvent* event) override;

private:
    void addCommands(CommandTable& commands);
    void showSets();
    void showDrawingFont();
    void offerToPutBrushCharacter(int slot, QPoint at);

    KeptCharacterSets& sets_;
    const SharedBrush& brush_;
    const SharedLook& look_;
    std::function<void(unsigned char)> type_;
    QLabel* setName_;
    std::array<QToolButton*, kSlotsPerSet> slots_{};
    std::array<QAction*, kSlotsPerSet> slotActions_{};
    QAction* previous_ = nullptr;
    QAction* next_ = nullptr;
};

}  // namespace opaltint
