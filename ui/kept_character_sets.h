// The ten character sets of the keys Alt+1..Alt+0 and which of them is in use, kept in the settings
// so that a slot the user fills is there at the next start.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <array>

#include "model/character_sets.h"

namespace opaltint {

class KeptCharacterSets : public QObject {
    Q_OBJECT
public:
    // The sets as the settings hold them; a set they lack, or hold damaged, is the default one.
    explicit KeptCharacterSets(QObject* parent = nullptr);

    const CharacterSets& sets() const { return sets_; }
    int current() const { return current_; }  // 0..kSetCount - 1
    const CharacterSet& currentSet() const { return sets_[std::size_t(current_)]; }
    unsigned char character(int slot) const { return currentSet()[std::size_t(slot)]; }
    // The current set's name, as in "Shading".
    QString currentName() const;

    // The set that many steps on, going round from the last to the first.
    void step(int steps);
    // Puts the byte in that slot of the current set (slot 0..kSlotsPerSet - 1).
    void putInSlot(int slot, unsigned char byte);

signals:
    void changed();

private:
    void keep() const;

    CharacterSets sets_;
    int current_ = 0;
};

// The digit of the key that types a slot: 1..9, then 0 for the tenth, as on the keyboard.
int slotKeyDigit(int slot);

// The sets' names as the translations find them, in the order of characterSetName's; the model
// knows no translation, so they are written out here once more, and a test holds the two alike.
extern const std::array<const char*, kSetCount> kSetNamesToTranslate;
// A set's name in the user's language, as in "Shading".
QString translatedSetName(int set);  // set 0..kSetCount - 1

}  // namespace opaltint
