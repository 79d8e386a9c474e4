#pragma once
// The one range of scales every command takes, screenshots, tours, pages and text blocks alike: from a
// quarter of the stage's size, where the smallest text still has pixels to stand on, to eight times it.
#include <optional>
#include <string_view>

#include "text/attribute_values.hpp"

namespace guide::hosts {

inline constexpr double minScale = 0.25;
inline constexpr double maxScale = 8;
inline constexpr const char* scaleRange = "a number from 0.25 to 8";

// A scale written as a plain decimal within the range, or nothing.
inline std::optional<double> parseScale(std::string_view text) {
    auto value = text::parseNumber(text);
    if (!value || !(*value >= minScale && *value <= maxScale)) return std::nullopt;
    return value;
}

}  // namespace guide::hosts
