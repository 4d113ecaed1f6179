// The character sets as the settings keep them.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kept_character_sets.h"

#include <QCoreApplication>
#include <QSettings>

namespace opaltint {

namespace {

const QString kCurrentKey = QStringLiteral("characterSets/current");
constexpr int kDigits = 10;

QString setKey(int set) { return QStringLiteral("characterSets/set%1").arg(set + 1); }

}  // namespace

int slotKeyDigit(int slot) { return (slot + 1) % kDigits; }

KeptCharacterSets::KeptCharacterSets(QObject* parent) : QObject(parent), sets_(defaultCharacterSets())
{
    const QSettings settings;
    for (int set = 0; set < kSetCount; ++set) {
        const QString text = settings.value(setKey(set)).toString();
        if (const auto kept = characterSetFromText(text.toStdString())) sets_[std::size_t(set)] = *kept;
    }
    bool isNumber = false;
    const int current = settings.value(kCurrentKey).toInt(&isNumber);
    if (isNumber && current >= 0 && current < kSetCount) current_ = current;
}

QString KeptCharacterSets::currentName() const
{
    const std::string_view name = characterSetName(current_);
    return QCoreApplication::translate("CharacterSets", QByteArray(name.data(), qsizetype(name.size())).constData());
}

void KeptCharacterSets::step(int steps)
{
    current_ = ((current_ + steps) % kSetCount + kSetCount) % kSetCount;
    QSettings().setValue(kCurrentKey, current_);
    emit changed();
}

void KeptCharacterSets::putInSlot(int slot, unsigned char byte)
{
    unsigned char& kept = sets_[std::size_t(current_)][std::size_t(slot)];
    if (kept == byte) return;
    kept = byte;
    QSettings().setValue(setKey(current_), QString::fromStdString(characterSetText(currentSet())));
    emit changed();
}

}  // namespace opaltint
