// Names of cell characters.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/character_name.h"

#include "model/charset.h"

namespace opaltint {

QString characterName(unsigned char byte)
{
    const char32_t c = unicodeFromByte(byte);
    if (!QChar::isPrint(c) || c == U' ' || c == 0xA0) return QStringLiteral("char %1").arg(byte);
    return QStringLiteral("'%1'").arg(QString::fromUcs4(&c, 1));
}

}  // namespace opaltint
