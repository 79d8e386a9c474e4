#pragma once
// The multi-word names of the content that a line never ends inside and that no rule of the text room finds
// by itself (text/held_names.hpp holds those in guillemets and the Arabic constructs).
#include <span>
#include <string_view>

namespace guide::content {

std::span<const std::u16string_view> heldNames();

}  // namespace guide::content
