#pragma once
#include <span>
#include <string_view>

#include "engine/geometry.hpp"

namespace guide::content {

// The natural size of each built-in picture, in stage units; the same as the width and height its SVG declares.
engine::Size pictureSize(std::string_view name);

struct PictureEntry {
    std::string_view name;
    engine::Size size;
};
// Every picture the guide draws.
std::span<const PictureEntry> pictures();

}  // namespace guide::content
