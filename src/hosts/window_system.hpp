#pragma once
// What the window needs to ask of the window system behind SDL: whether a window manager runs (without one
// nobody answers a request to go full screen), and the window's name in the form X's older clients read.
#include <SDL.h>

namespace guide::hosts {

// Whether a window manager looks after the window's display. Where the window system cannot tell, one is
// taken to run, as on every desktop.
bool windowManagerRuns(SDL_Window* window);

// Names the window `title` (UTF-8) in WM_NAME and WM_ICON_NAME as X expects, Latin-1 or compound text,
// beside the UTF-8 name that SDL gives the window managers of today.
void nameWindow(SDL_Window* window, const char* title);

}  // namespace guide::hosts
