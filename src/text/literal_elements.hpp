#pragma once
// The element names of a block literal: <block><flow><p><span>text</span></p></flow></block>.
#include <string_view>

namespace guide::text::elements {
inline constexpr std::string_view block = "block";
inline constexpr std::string_view flow = "flow";
inline constexpr std::string_view paragraph = "p";
inline constexpr std::string_view span = "span";
}  // namespace guide::text::elements
