#pragma once
// The back key (Escape, a phone's back button, the browser's back), the same in every host: it answers an
// open exit prompt with «انصراف», opens the exit prompt on the contents menu as a phone's back does at an
// app's root, and elsewhere returns to the page the reader came from (the contents menu when there is none).
#include "engine/stage.hpp"

namespace guide::app {

void goBack(engine::Stage& stage);

}  // namespace guide::app
