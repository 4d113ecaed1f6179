// Names of cell characters.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/character_name.h"

#include <QCoreApplication>

#include "model/charset.h"

namespace opaltint {

namespace {

// The character names' texts, under their own name in the translations.
struct CharacterNames {
    Q_DECLARE_TR_FUNCTIONS(CharacterNames)
};

}  // namespace

QString characterName(unsigned char byte)
{
    const char32_t c = unicodeFromByte(byte);
    if (!QChar::isPrint(c) || c == U' ' || c == 0xA0) return CharacterNames::tr("char %1").arg(byte);
    return QStringLiteral("'%1'").arg(QString::fromUcs4(&c, 1));
}

}  // namespace opaltint
