#pragma once
#include <string_view>

namespace guide::content_tools {

// The headless tour: a short walk through the guide that leaves a screenshot of each stop.
std::string_view tourScript();

}  // namespace guide::content_tools
