#pragma once
#include <optional>

#include "engine/display_object.hpp"
#include "engine/geometry.hpp"

namespace guide::hosts {

// The stage rectangle of an instance's drawn content, if it has any: where a script or a test taps it.
std::optional<engine::Rect> stageBounds(const engine::DisplayObject& object);

}  // namespace guide::hosts
