#pragma once
// A page as people name it on the command line or in a script: its number on the root, or a label of it.
#include <optional>
#include <string>
#include <string_view>

#include "engine/clip_definition.hpp"

namespace guide::hosts {

// Why `page` names no frame of `root`, or nothing when it names one.
std::optional<std::string> pageProblem(std::string_view page, const engine::ClipDefinition& root);

// The same, of the guide's own root.
std::optional<std::string> guidePageProblem(std::string_view page);

}  // namespace guide::hosts
