#pragma once
#include <cstdint>

namespace guide::drawing {

// Cairo keeps its pixels as premultiplied native-endian ARGB words; image files and window icons want the
// colour straight. The straight word for a premultiplied one, in the same layout.
constexpr std::uint32_t straightArgb(std::uint32_t premultiplied) {
    const std::uint32_t a = premultiplied >> 24;
    if (a == 0 || a == 255) return premultiplied;
    auto straight = [&](int shift) { return ((((premultiplied >> shift) & 0xffu) * 255 + a / 2) / a) << shift; };
    return a << 24 | straight(16) | straight(8) | straight(0);
}

}  // namespace guide::drawing
