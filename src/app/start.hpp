#pragma once
#include "engine/stage.hpp"

namespace guide::app {

// Creates the guide's root on the stage and lets it arrive at its first page.
void startGuide(engine::Stage& stage);

}  // namespace guide::app
