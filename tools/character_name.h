// How a cell's character is named in the program's messages.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace opaltint {

// The character in quotes, as in 'A', or its code where it shows no glyph, as in char 13.
QString characterName(unsigned char byte);

}  // namespace opaltint
