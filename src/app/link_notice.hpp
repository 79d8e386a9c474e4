#pragma once
// When a link the reader followed cannot be opened (no browser on this machine, say), the page says so in
// Persian for a moment, on a dark band at its foot, and the reader goes on as before: the band takes no taps.
#include "engine/stage.hpp"

namespace guide::app {

// Three seconds of the guide's clock.
inline constexpr int linkNoticeTicks = 72;

void sayLinkDidNotOpen(engine::Stage& stage);

}  // namespace guide::app
