#pragma once
#include <SDL.h>

#include "hosts/pointer_gestures.hpp"

namespace guide::hosts {

// The desktop's ways to zoom: Ctrl with + or − zooms in or out about the middle of the window, Ctrl with 0
// brings it back to 1×; whether the key was one of them.
bool zoomKey(PointerGestures& pointer, const SDL_Keysym& key);
// Ctrl with the wheel zooms about the mouse; the wheel alone does nothing.
void zoomWheel(PointerGestures& pointer, const SDL_MouseWheelEvent& wheel);

}  // namespace guide::hosts
