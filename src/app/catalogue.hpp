#pragma once
#include <functional>
#include <string_view>

#include "engine/display_object.hpp"

namespace guide::app {

// The maker of what a page row places: "picture:NAME", "button:FACE" or a clip by its class name; empty for
// a name the guide does not have.
std::function<engine::DisplayObjectPtr()> itemMaker(std::string_view what);
// Makes what a page row places; a name the guide does not have is a content fault.
engine::DisplayObjectPtr makePlacedItem(std::string_view what);
// Whether makePlacedItem knows what to make.
bool knowsItem(std::string_view what);

}  // namespace guide::app
