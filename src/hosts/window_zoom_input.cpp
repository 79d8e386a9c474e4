#include "window_zoom_input.hpp"

#include <cmath>

namespace guide::hosts {

namespace {
// One key press or one notch of the wheel zooms by a quarter.
constexpr double zoomStep = 1.25;
}  // namespace

bool zoomKey(PointerGestures& pointer, const SDL_Keysym& key) {
    if (!(key.mod & KMOD_CTRL)) return false;
    engine::Size screen = pointer.screen();
    engine::Point middle{screen.width / 2, screen.height / 2};
    switch (key.sym) {
        case SDLK_PLUS:
        case SDLK_EQUALS:
        case SDLK_KP_PLUS: pointer.zoomBy(zoomStep, middle); return true;
        case SDLK_MINUS:
        case SDLK_KP_MINUS: pointer.zoomBy(1 / zoomStep, middle); return true;
        case SDLK_0:
        case SDLK_KP_0: pointer.view().reset(); return true;
        default: return false;
    }
}

void zoomWheel(PointerGestures& pointer, const SDL_MouseWheelEvent& wheel) {
    if (!(SDL_GetModState() & KMOD_CTRL) || wheel.y == 0) return;
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    pointer.zoomBy(std::pow(zoomStep, wheel.y), {double(x), double(y)});
}

}  // namespace guide::hosts
