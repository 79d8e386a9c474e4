#pragma once
#include <SDL.h>

#include <optional>

namespace guide::hosts {

// What the window system can do to the window behind SDL's back: destroy it from outside (another program,
// a killed connection), or give it a size that SDL has not heard of (no window manager to answer a resize).
class WindowWatch {
public:
    explicit WindowWatch(SDL_Window* window);
    ~WindowWatch();
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    // Whether this event says the window was destroyed from outside; from then on the window is gone.
    bool destroyedBy(const SDL_Event& event);
    bool gone() const;
    // The size the window really has on the display, when the window system can tell.
    std::optional<SDL_Point> realSize() const;

private:
    SDL_Window* window_;
};

}  // namespace guide::hosts
