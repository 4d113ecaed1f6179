// 8-bit text for Qt.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/byte_text.h"

#include <array>

#include "model/charset.h"

namespace opaltint {

// Straight from the bytes: as Latin-1, which the character set is outside 0x80..0x9F, with those
// bytes mended afterwards.
QString textOfBytes(std::string_view bytes)
{
    constexpr unsigned kFirstMended = 0x80;
    constexpr unsigned kMended = 0x20;
    static const std::array<char16_t, kMended> mended = [] {
        std::array<char16_t, kMended> table{};
        for (unsigned i = 0; i < kMended; ++i)
            table[i] = char16_t(unicodeFromByte(static_cast<unsigned char>(kFirstMended + i)));
        return table;
    }();
    QString text = QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned offset = unsigned(in[i]) - kFirstMended;
        if (offset < kMended) out[i] = mended[offset];
    }
    return text;
}

}  // namespace opaltint
