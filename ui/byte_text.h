// 8-bit text, the export's and the cells', as the characters its bytes stand for.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string_view>

namespace opaltint {

// As utf8FromBytes read as UTF-8, without the UTF-8 between: the whole picture's text is made at
// every Copy.
QString textOfBytes(std::string_view bytes);

}  // namespace opaltint
