#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace guide::hosts {

// Pictures are made into textures for the browser at every quarter step from 1 to 3, the steps at which
// the native program rasterises them, so that a screen that fetches its step shows the native pixels.
inline constexpr int firstTextureQuarter = 4, lastTextureQuarter = 12;

// The quarter step at which a picture drawn at `scale` is rasterised.
inline int quarterStepOf(double scale) { return std::max(1, static_cast<int>(std::ceil(scale * 4 - 1e-6))); }

// "1", "1.25", "1.5", "1.75", "2": as the page's script writes the same numbers.
inline std::string quarterText(int quarters) {
    static constexpr std::string_view fractions[] = {"", ".25", ".5", ".75"};
    return std::to_string(quarters / 4) + std::string(fractions[quarters % 4]);
}

inline std::string textureFileName(std::string_view picture, int quarters) {
    return std::string(picture) + "@" + quarterText(quarters) + "x.webp";
}

}  // namespace guide::hosts
