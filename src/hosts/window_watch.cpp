#include "window_watch.hpp"

#include <SDL_syswm.h>

#include <cstdio>
#include <cstdlib>

namespace guide::hosts {

#if defined(SDL_VIDEO_DRIVER_X11) && defined(GUIDE_HAS_X11)
namespace {
// Xlib's handlers are process-wide; one window is watched at a time.
Display* watchedDisplay = nullptr;
Window watchedWindow = 0;
bool windowGone = false;
XErrorHandler previousErrorHandler = nullptr;
XIOErrorHandler previousIOErrorHandler = nullptr;

// Requests on a window that someone else destroyed fail as asking for a window (or a drawable) that is not
// there; that is the end of the window, not a fault. Any other refusal (focus asked for a window not yet
// shown, say) leaves the window as it is.
int onError(Display* display, XErrorEvent* error) {
    bool missing = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (windowGone || (watchedWindow && error->resourceid == watchedWindow && missing)) {
        windowGone = true;
        return 0;
    }
    return previousErrorHandler ? previousErrorHandler(display, error) : 0;
}

// The connection itself was closed from outside (the window's client was killed): nothing is left to show,
// and Xlib allows no return from here.
[[noreturn]] int onIOError(Display*) {
    std::fflush(nullptr);
    std::_Exit(0);
}
}  // namespace

WindowWatch::WindowWatch(SDL_Window* window) : window_(window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window_, &info) || info.subsystem != SDL_SYSWM_X11) return;
    watchedDisplay = info.info.x11.display;
    watchedWindow = info.info.x11.window;
    windowGone = false;
    previousErrorHandler = XSetErrorHandler(onError);
    previousIOErrorHandler = XSetIOErrorHandler(onIOError);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

WindowWatch::~WindowWatch() {
    if (!watchedDisplay) return;
    // The answers to what was still asked of a window destroyed from outside are taken in quietly here,
    // before SDL puts the default handler back, which would end the process on them.
    XSync(watchedDisplay, False);
    if (windowGone) return;
    XSetErrorHandler(previousErrorHandler);
    XSetIOErrorHandler(previousIOErrorHandler);
    watchedDisplay = nullptr;
    watchedWindow = 0;
}

bool WindowWatch::destroyedBy(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
    const XEvent& x = event.syswm.msg->msg.x11.event;
    if (x.type == DestroyNotify && x.xdestroywindow.window == watchedWindow) windowGone = true;
    return windowGone;
}

bool WindowWatch::gone() const { return windowGone; }

std::optional<SDL_Point> WindowWatch::realSize() const {
    if (!watchedDisplay || windowGone) return std::nullopt;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(watchedDisplay, watchedWindow, &attributes) || windowGone) return std::nullopt;
    return SDL_Point{attributes.width, attributes.height};
}
#else
WindowWatch::WindowWatch(SDL_Window* window) : window_(window) {}
WindowWatch::~WindowWatch() = default;
bool WindowWatch::destroyedBy(const SDL_Event&) { return false; }
bool WindowWatch::gone() const { return false; }
std::optional<SDL_Point> WindowWatch::realSize() const { return std::nullopt; }
#endif

}  // namespace guide::hosts
