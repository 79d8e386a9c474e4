#pragma once
#include <span>
#include <string_view>

#include <functional>
#include <string>

#include "engine/clip_definition.hpp"
#include "engine/display_object.hpp"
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

// Makes a built-in picture at its natural size, for a placement.
std::function<engine::DisplayObjectPtr()> pictureMaker(std::string name);
// A clip of one frame that shows one picture (and whatever its class adds, such as text blocks).
engine::ClipDefinition onePictureClip(std::string className, std::string pictureName);

}  // namespace guide::content
