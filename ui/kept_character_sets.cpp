// The character sets as the settings keep them.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kept_character_sets.h"

#include <QCoreApplication>
#include <QSettings>

namespace opaltint {

namespace {

// Loads the character sets and the current choice from the settings over built-in defaults, and
// writes each change back before emitting changed(). Every set has its own key, numbered from 1,
// while the current set is stored as an index from 0.
const QString kCurrentKey = QStringLiteral("characterSets/current");
constexpr int kDigits = 10;

QString setKey(int set) { return QStringLiteral("characterSets/set%1").arg(set + 1); }

}  // namespace

// Slot 0 gives 1, slot 8 gives 9, and slot 9 wraps to 0.
int slotKeyDigit(int slot) { return (slot + 1) % kDigits; }

const std::array<const char*, kSetCount> kSetNamesToTranslate{
    QT_TRANSLATE_NOOP("CharacterSets", "Shading"), QT_TRANSLATE_NOOP("CharacterSets", "Lines"),
    QT_TRANSLATE_NOOP("CharacterSets", "Corners"), QT_TRANSLATE_NOOP("CharacterSets", "Arrows"),
    QT_TRANSLATE_NOOP("CharacterSets", "Signs 1"), QT_TRANSLATE_NOOP("CharacterSets", "Signs 2"),
    QT_TRANSLATE_NOOP("CharacterSets", "Signs 3"), QT_TRANSLATE_NOOP("CharacterSets", "User 1"),
    QT_TRANSLATE_NOOP("CharacterSets", "User 2"),  QT_TRANSLATE_NOOP("CharacterSets", "User 3"),
};

QString translatedSetName(int set)
{
    return QCoreApplication::translate("CharacterSets", kSetNamesToTranslate[std::size_t(set)]);
}

KeptCharacterSets::KeptCharacterSets(QObject* parent) : QObject(parent), sets_(defaultCharacterSets())
{
    const QSettings settings;
    for (int set = 0; set < kSetCount; ++set) {
        const QString text = settings.value(setKey(set)).toString();
        if (const auto kept = characterSetFromText(text.toStdString())) sets_[std::size_t(set)] = *kept;
    }
    bool isNumber = false;
    const int current = settings.value(kCurrentKey).toInt(&isNumber);
    // A missing, non-numeric or out-of-range value leaves the first set current, so current_ can
    // index sets_ unchecked.
    if (isNumber && current >= 0 && current < kSetCount) current_ = current;
}

QString KeptCharacterSets::currentName() const { return translatedSetName(current_); }

void KeptCharacterSets::step(int steps)
{
    // The remainder of a negative number is negative in C++, so kSetCount is added before the
    // second one: with ten sets, a step of -1 from 0 gives -1, then 9.
    current_ = ((current_ + steps) % kSetCount + kSetCount) % kSetCount;
    QSettings().setValue(kCurrentKey, current_);
    emit changed();
}

void KeptCharacterSets::putInSlot(int slot, unsigned char byte)
{
    unsigned char& kept = sets_[std::size_t(current_)][std::size_t(slot)];
    // An unchanged byte causes neither a write nor a signal.
    if (kept == byte) return;
    kept = byte;
    // The whole set is stored as one text, so kept must be assigned first.
    QSettings().setValue(setKey(current_), QString::fromStdString(characterSetText(currentSet())));
    emit changed();
}

}  // namespace opaltint
