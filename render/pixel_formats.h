// What the renderer and the zoom share about pixels: the formats they write 32 bits at a time,
// and whether the processor offers the wide stores they use where it can.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define OPALTINT_AVX2 1
#endif

namespace opaltint {

// Opaque pixels are the same 32 bits in each of these.
inline bool isOpaque32(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
        format == QImage::Format_ARGB32_Premultiplied;
}

#if defined(OPALTINT_AVX2)
// Whether code built for AVX2 (__attribute__((target("avx2")))) may run here; asked once.
inline bool hasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

}  // namespace opaltint
