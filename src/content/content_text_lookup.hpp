#pragma once
#include <string_view>

#include "content/texts/content_text.hpp"

namespace guide::content {

// The words of a text-bearing class (or of a gate caption, by its block name), from the guide's texts.
const ClipText& textOf(std::string_view className);
// The text of a one-span text.
std::string_view singleTextOf(std::string_view className);

}  // namespace guide::content
