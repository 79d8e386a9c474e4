#pragma once
#include <memory>
#include <span>
#include <string_view>

#include "text/setup/text_clip.hpp"

namespace guide::content {

// The ten buttons that carry a text label in each of their three states: the nine tomb buttons of the
// shrine plan and the credit button of the about screen.
std::shared_ptr<text::setup::TextButton> makeLabelledButton(std::string_view className);
const text::setup::TextSetup& labelledButtonSetup(std::string_view className);
std::span<const std::string_view> labelledButtonClasses();

}  // namespace guide::content
