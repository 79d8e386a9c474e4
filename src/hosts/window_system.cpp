#include "hosts/window_system.hpp"

#include <SDL_syswm.h>

namespace guide::hosts {

#if defined(SDL_VIDEO_DRIVER_X11) && defined(GUIDE_HAS_X11)
}  // namespace guide::hosts
#include <X11/Xutil.h>
namespace guide::hosts {
namespace {
bool x11Of(SDL_Window* window, Display*& display, Window& x) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    display = info.info.x11.display;
    x = info.info.x11.window;
    return true;
}

// The window a manager names in _NET_SUPPORTING_WM_CHECK on `on`, if there is one.
Window supportingWindow(Display* display, Window on, Atom check) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    Window found = 0;
    if (XGetWindowProperty(display, on, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &left, &data) == Success &&
        type == XA_WINDOW && format == 32 && count == 1)
        found = *reinterpret_cast<Window*>(data);
    if (data) XFree(data);
    return found;
}
}  // namespace

bool windowManagerRuns(SDL_Window* window) {
    Display* display = nullptr;
    Window x = 0;
    if (!x11Of(window, display, x)) return true;
    // A manager that follows the desktop's conventions names a window of its own on the root, and that
    // window names itself again; a name left behind by a manager that has gone does not.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const Window named = supportingWindow(display, DefaultRootWindow(display), check);
    return named != 0 && supportingWindow(display, named, check) == named;
}

void nameWindow(SDL_Window* window, const char* title) {
    Display* display = nullptr;
    Window x = 0;
    if (!x11Of(window, display, x)) return;
    char* list[] = {const_cast<char*>(title)};
    XTextProperty name{};
    if (Xutf8TextListToTextProperty(display, list, 1, XStdICCTextStyle, &name) < Success) return;
    XSetWMName(display, x, &name);
    XSetWMIconName(display, x, &name);
    XFree(name.value);
}
#else
bool windowManagerRuns(SDL_Window*) { return true; }
void nameWindow(SDL_Window*, const char*) {}
#endif

}  // namespace guide::hosts
