// The window and the headless host show the same pixels for the same state: the window composites the
// rasters as textures, the headless host paints them with cairo, and only the filtering at the edges of
// what is scaled or turned may tell them apart. Runs on a display of its own (xvfb-run).
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "content/build_settings.hpp"
#include "content/page_plan.hpp"
#include "hosts/headless_session.hpp"
#include "hosts/stage_bounds.hpp"
#include "hosts/window_host.hpp"

using namespace guide::hosts;

namespace {

struct Difference {
    double mean = 0;          // mean absolute difference per channel, 0 to 255
    double strayShare = 0;    // share of pixels where some channel differs by more than 32
    int largest = 0;
};

Difference compare(const std::vector<std::uint32_t>& window, int width, int height, cairo_surface_t* shot) {
    Difference d;
    if (window.size() != std::size_t(width) * std::size_t(height) || cairo_image_surface_get_width(shot) != width ||
        cairo_image_surface_get_height(shot) != height) {
        d.mean = 255;
        return d;
    }
    cairo_surface_flush(shot);
    const unsigned char* data = cairo_image_surface_get_data(shot);
    int stride = cairo_image_surface_get_stride(shot);
    double total = 0;
    std::size_t stray = 0;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        for (int x = 0; x < width; ++x) {
            std::uint32_t a = window[std::size_t(y) * std::size_t(width) + std::size_t(x)], b = row[x];
            int worst = 0;
            for (int shift = 0; shift < 24; shift += 8) {
                int delta = std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff));
                total += delta;
                worst = std::max(worst, delta);
            }
            stray += worst > 32;
            d.largest = std::max(d.largest, worst);
        }
    }
    double pixels = double(width) * height;
    d.mean = total / (3 * pixels);
    d.strayShare = double(stray) / pixels;
    return d;
}

// Filtering differs only along the edges of what is turned or scaled: under a level on average, and stray
// pixels on a small share of the picture.
void expectAlike(const Difference& d, const std::string& what) {
    EXPECT_LT(d.mean, 0.5) << what;
    EXPECT_LT(d.strayShare, 0.001) << what;
    std::printf("%s: mean %.3f, stray share %.5f, largest %d\n", what.c_str(), d.mean, d.strayShare, d.largest);
}

// Both ways the window makes its frames: composited from textures, and painted straight into its pixels.
class WindowPixels : public testing::TestWithParam<WindowDrawing> {
protected:
    void SetUp() override {
        if (!displayAvailable()) GTEST_SKIP() << "no display";
        window = std::make_unique<GuideWindow>(WindowOptions{.drawing = GetParam()});
        session = std::make_unique<HeadlessSession>(HeadlessSession::Options{});
    }
    // Both hosts go to the page and tick alike; answers how the window's frame differs from the screenshot.
    Difference at(const std::string& page, int ticks) {
        session->run("page " + page);
        window->stage().root().gotoFrameAndStop(std::stoi(page));
        for (int i = 0; i < ticks; ++i) {
            session->stage().advance();
            window->stage().advance();
        }
        int w = 0, h = 0;
        auto pixels = window->drawAndRead(0, w, h);
        return compare(pixels, w, h, session->screenshot().get());
    }
    std::unique_ptr<GuideWindow> window;
    std::unique_ptr<HeadlessSession> session;
};

int frameOf(const char* label) {
    for (const auto& l : guide::content::pageLabels())
        if (l.name == label) return l.frame;
    return 0;
}

}  // namespace

TEST_P(WindowPixels, TheIntroACaptionPageTheMenuAndASlideLookAsTheirScreenshots) {
    ASSERT_EQ(window->composited(), GetParam() == WindowDrawing::textures);
    struct Moment {
        const char* what;
        int page;
        int ticks;
    } moments[] = {
        {"the intro playing", 1, 40},
        {"a caption page at rest", frameOf("deru") + 1, 130},
        {"the menu playing in", frameOf("main"), 6},
        {"the menu at rest", frameOf("main"), 30},
    };
    for (const Moment& m : moments) expectAlike(at(std::to_string(m.page), m.ticks), m.what);

    // A page turn in the middle of its slide: the window at 60 ms into it, the headless frame of the same moment.
    at(std::to_string(frameOf("deru") + 1), 130);
    window->swipe(-1, 1000);
    int w = 0, h = 0;
    auto pixels = window->drawAndRead(1060, w, h);
    expectAlike(compare(pixels, w, h, session->slideFrame(-1, 60).get()), "a page turn's slide");
}

// Every resting page, drawn by both hosts after the same ticks: where the composited window would differ
// from the screenshots that every page check is made on.
TEST_P(WindowPixels, EveryRestingPageLooksAsItsScreenshot) {
    Difference worst;
    int worstPage = 0;
    for (int frame = 1; frame <= guide::content::rootFrameCount; ++frame) {
        if (guide::content::isRedirectFrame(frame)) continue;
        Difference d = at(std::to_string(frame), frame == 1 ? 90 : 130);
        // At rest nothing is turned (the intro still plays): the two differ by rounding alone.
        if (frame == 1)
            expectAlike(d, "the intro");
        else
            EXPECT_LE(d.largest, 8) << "page " << frame;
        if (d.mean > worst.mean) {
            worst = d;
            worstPage = frame;
        }
    }
    std::printf("largest difference on page %d: mean %.3f, stray share %.5f, largest %d\n", worstPage, worst.mean,
                worst.strayShare, worst.largest);
}

INSTANTIATE_TEST_SUITE_P(BothDrawings, WindowPixels, testing::Values(WindowDrawing::textures, WindowDrawing::software),
                         [](const testing::TestParamInfo<WindowDrawing>& drawing) {
                             return drawing.param == WindowDrawing::textures ? "Textures" : "Painted";
                         });

namespace {
void press(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}
}  // namespace

// The keys that stand for swipes, the arrows both ways, and going back (Escape, the phone's back key) to
// the page the reader came from.
TEST(WindowKeys, ArrowsTurnPagesAsSwipesDoAndBackReturnsWhereTheReaderCameFrom) {
    if (!displayAvailable()) GTEST_SKIP() << "no display";
    GuideWindow window(WindowOptions{});
    auto& root = window.stage().root();
    struct Case {
        SDL_Keycode key;
        int step;
    } cases[] = {{SDLK_LEFT, +1}, {SDLK_RIGHT, -1}, {SDLK_ESCAPE, -1}, {SDLK_AC_BACK, -1}, {SDLK_a, 0}};
    for (const Case& c : cases) {
        root.gotoFrameAndStop(9);
        root.gotoFrameAndStop(30);
        root.gotoFrameAndStop(10);
        const int cameFrom = 30;
        press(c.key);
        if (c.key == SDLK_ESCAPE || c.key == SDLK_AC_BACK) {
            ASSERT_TRUE(window.handlePending());
            EXPECT_EQ(root.frame(), cameFrom) << SDL_GetKeyName(c.key);
            continue;
        }
        ASSERT_TRUE(window.handlePending());
        EXPECT_EQ(root.frame(), 10 + c.step) << SDL_GetKeyName(c.key);
    }
}

namespace {
// The window's size once the display has answered, or after a second.
SDL_Point settledSize(GuideWindow& window, SDL_Point wanted) {
    SDL_Window* sdl = SDL_GetWindowFromID(window.windowId());
    SDL_Point size{};
    for (int i = 0; i < 100; ++i) {
        window.handlePending();
        window.drawFrame(0);
        SDL_GetWindowSize(sdl, &size.x, &size.y);
        if (size.x == wanted.x && size.y == wanted.y) break;
        SDL_Delay(10);
    }
    return size;
}
}  // namespace

// F11 covers the screen, also where no window manager answers the request (as on this display), and F11
// again gives the window its size back.
TEST(WindowKeys, F11CoversTheScreenAndGivesTheWindowBack) {
    if (!displayAvailable()) GTEST_SKIP() << "no display";
    GuideWindow window(WindowOptions{});
    SDL_Window* sdl = SDL_GetWindowFromID(window.windowId());
    SDL_Rect screen{};
    ASSERT_EQ(SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(sdl), &screen), 0);
    SDL_Point windowed = settledSize(window, {1024, 640});
    press(SDLK_F11);
    SDL_Point full = settledSize(window, {screen.w, screen.h});
    EXPECT_EQ(full.x, screen.w);
    EXPECT_EQ(full.y, screen.h);
    press(SDLK_F11);
    SDL_Point back = settledSize(window, windowed);
    EXPECT_EQ(back.x, windowed.x);
    EXPECT_EQ(back.y, windowed.y);
}

namespace {
// Hands the window one event of `type` at the middle of the screen; answers whether the pointer shows after.
bool pointerShownAfter(GuideWindow& window, Uint32 type) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_FINGERDOWN) e.tfinger.x = e.tfinger.y = 0.5f;
    if (type == SDL_MOUSEMOTION) e.motion.x = e.motion.y = 100;
    SDL_PushEvent(&e);
    window.handlePending();
    return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE;
}
}  // namespace

// The pointer hides at once when a finger touches the screen and comes back with the mouse; an unattended
// screen never shows it.
TEST(WindowPointer, HidesUnderAFingerAndComesBackWithTheMouse) {
    if (!displayAvailable()) GTEST_SKIP() << "no display";
    {
        GuideWindow window(WindowOptions{});
        // What the display says of the new window (the pointer entering it among them) is heard first.
        settledSize(window, {1024, 640});
        EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
        EXPECT_FALSE(pointerShownAfter(window, SDL_FINGERDOWN));
        EXPECT_TRUE(pointerShownAfter(window, SDL_MOUSEMOTION));
    }
    GuideWindow kiosk(WindowOptions{.kiosk = true});
    EXPECT_FALSE(pointerShownAfter(kiosk, SDL_MOUSEMOTION));
}

namespace {
// One finger event at a stage point of the 1024 by 640 window, where a point is a stage unit.
void finger(Uint32 type, SDL_FingerID id, guide::engine::Point at) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = float(at.x / 1024);
    e.tfinger.y = float(at.y / 640);
    SDL_PushEvent(&e);
}
}  // namespace

namespace {
// One mouse event of the left button at a window point, handled at once.
void mouse(GuideWindow& window, Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = e.motion.x = x;
    e.button.y = e.motion.y = y;
    if (type == SDL_MOUSEMOTION) e.motion.state = SDL_BUTTON_LMASK;
    e.button.windowID = window.windowId();
    SDL_PushEvent(&e);
    window.handlePending();
}
}  // namespace

// The page follows the finger while it drags, and what the window shows is the page moved by as much; let go
// without a swipe, it springs back to its place and nothing turns; flung, it turns as a swipe does.
TEST_P(WindowPixels, ThePageFollowsTheFingerAndSpringsBackOrTurns) {
    const int page = frameOf("deru") + 1;
    at(std::to_string(page), 130);
    if (SDL_Point size = settledSize(*window, {1024, 640}); size.x != 1024 || size.y != 640)
        GTEST_SKIP() << "the window was not given the stage's own size";
    mouse(*window, SDL_MOUSEBUTTONDOWN, 700, 300);
    mouse(*window, SDL_MOUSEMOTION, 640, 300);
    mouse(*window, SDL_MOUSEMOTION, 600, 300);
    int w = 0, h = 0;
    auto held = window->drawAndRead(SDL_GetTicks(), w, h);
    expectAlike(compare(held, w, h, session->screenshot(-100).get()), "held 100 units to the left");
    // A slow let-go is no swipe: the page springs back, the same page.
    SDL_Delay(150);
    mouse(*window, SDL_MOUSEMOTION, 600, 300);
    mouse(*window, SDL_MOUSEBUTTONUP, 600, 300);
    EXPECT_EQ(window->stage().root().frame(), page);
    const double lifted = SDL_GetTicks();
    auto springing = window->drawAndRead(lifted + 60, w, h);
    EXPECT_GT(compare(springing, w, h, session->screenshot().get()).mean, 0.5) << "on its way back";
    auto back = window->drawAndRead(lifted + 400, w, h);
    expectAlike(compare(back, w, h, session->screenshot().get()), "back in its place");
    // Flung: the swipe rule turns the page.
    mouse(*window, SDL_MOUSEBUTTONDOWN, 700, 300);
    mouse(*window, SDL_MOUSEMOTION, 500, 300);
    mouse(*window, SDL_MOUSEBUTTONUP, 300, 300);
    EXPECT_EQ(window->stage().root().frame(), page + 1);
}

// Fingers on the window's glass zoom and pan it as on a phone, and the zoomed frame is the zoomed screenshot.
TEST_P(WindowPixels, APinchAndAPanShowWhatTheZoomedScreenshotShows) {
    const std::string menu = std::to_string(frameOf("main"));
    at(menu, 30);
    if (SDL_Point size = settledSize(*window, {1024, 640}); size.x != 1024 || size.y != 640)
        GTEST_SKIP() << "the window was not given the stage's own size";
    const guide::engine::Point middle{700, 300};
    finger(SDL_FINGERDOWN, 1, {middle.x - 40, middle.y});
    finger(SDL_FINGERDOWN, 2, {middle.x + 40, middle.y});
    finger(SDL_FINGERMOTION, 1, {middle.x - 80, middle.y});
    finger(SDL_FINGERMOTION, 2, {middle.x + 80, middle.y});
    finger(SDL_FINGERUP, 1, {middle.x - 80, middle.y});
    finger(SDL_FINGERUP, 2, {middle.x + 80, middle.y});
    ASSERT_TRUE(window->handlePending());
    EXPECT_NEAR(window->view().scale(), 2, 1e-4);
    session->run("zoom " + std::to_string(window->view().scale()) + " 700 300");
    int w = 0, h = 0;
    auto pixels = window->drawAndRead(0, w, h);
    expectAlike(compare(pixels, w, h, session->screenshot().get()), "the menu pinched to twice its size");

    // One quick finger across the glass, a swipe at 1×: zoomed, it pans and the page stays.
    finger(SDL_FINGERDOWN, 3, {600, 300});
    finger(SDL_FINGERMOTION, 3, {500, 320});
    finger(SDL_FINGERUP, 3, {450, 330});
    ASSERT_TRUE(window->handlePending());
    EXPECT_EQ(window->stage().root().frame(), frameOf("main"));
    session->run("pan -150 30");
    pixels = window->drawAndRead(0, w, h);
    expectAlike(compare(pixels, w, h, session->screenshot().get()), "the zoomed menu panned");

    // A double tap on the shrine's picture, which takes no taps, shows the page whole again.
    for (int tap = 0; tap < 2; ++tap) {
        finger(SDL_FINGERDOWN, 4, {250, 300});
        finger(SDL_FINGERUP, 4, {250, 300});
    }
    ASSERT_TRUE(window->handlePending());
    EXPECT_FALSE(window->view().zoomed());
}

// Ctrl with + and − zooms about the middle of the window, and Ctrl with 0 brings it back.
TEST(WindowKeys, CtrlPlusMinusAndZeroZoom) {
    if (!displayAvailable()) GTEST_SKIP() << "no display";
    GuideWindow window(WindowOptions{});
    window.stage().root().gotoFrameAndStop(frameOf("main"));
    auto key = [&](SDL_Keycode sym) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = KMOD_LCTRL;
        SDL_PushEvent(&e);
        window.handlePending();
        return window.view().scale();
    };
    EXPECT_NEAR(key(SDLK_EQUALS), 1.25, 1e-9);
    EXPECT_NEAR(key(SDLK_PLUS), 1.5625, 1e-9);
    EXPECT_NEAR(key(SDLK_MINUS), 1.25, 1e-9);
    EXPECT_EQ(key(SDLK_0), 1);
    EXPECT_EQ(window.stage().root().frame(), frameOf("main"));
}

// The window system's own header last: its macros would clash with the test framework's names.
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11) && defined(GUIDE_HAS_X11)
#include <X11/Xutil.h>
// Another program destroys the guide's window: the guide ends as if closed, and taking it down afterwards
// raises no X error (which would end this test program with it).
TEST(WindowKeys, AWindowDestroyedFromOutsideEndsTheGuideQuietly) {
    if (!displayAvailable()) GTEST_SKIP() << "no display";
    auto window = std::make_unique<GuideWindow>(WindowOptions{});
    window->drawFrame(0);
    SDL_Window* sdl = SDL_GetWindowFromID(window->windowId());
    ASSERT_NE(sdl, nullptr);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(sdl, &info) || info.subsystem != SDL_SYSWM_X11)
        GTEST_SKIP() << "the window's X11 id cannot be had here: " << SDL_GetError();
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    XDestroyWindow(other, info.info.x11.window);
    XSync(other, False);
    XCloseDisplay(other);
    bool running = true;
    for (int i = 0; i < 200 && running; ++i) {
        running = window->handlePending();
        window->drawFrame(0);
        if (running) SDL_Delay(5);
    }
    EXPECT_FALSE(running);
    window.reset();
}

// The window carries the guide's icon, as the installed program's icon shows it, once its first frame is up.
TEST(WindowIcon, IsTheGuidesOwnOnceTheFirstFrameIsUp) {
    if (!displayAvailable()) GTEST_SKIP() << "no display";
    GuideWindow window(WindowOptions{});
    window.drawFrame(0);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(SDL_GetWindowFromID(window.windowId()), &info) || info.subsystem != SDL_SYSWM_X11)
        GTEST_SKIP() << "the window's X11 id cannot be had here: " << SDL_GetError();
    Display* display = info.info.x11.display;
    XFlush(display);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    ASSERT_EQ(XGetWindowProperty(display, info.info.x11.window, XInternAtom(display, "_NET_WM_ICON", False), 0, 2, False,
                                 AnyPropertyType, &type, &format, &count, &left, &data),
              Success);
    ASSERT_EQ(count, 2u);
    const auto* side = reinterpret_cast<const long*>(data);
    EXPECT_EQ(side[0], 64);
    EXPECT_EQ(side[1], 64);
    XFree(data);
}

namespace {
// A text property of the window, as an old client of X reads it.
std::string textProperty(Display* display, Window window, Atom property) {
    XTextProperty text{};
    if (!XGetTextProperty(display, window, &text, property) || !text.value) return {};
    char** list = nullptr;
    int count = 0;
    std::string out;
    if (Xutf8TextPropertyToTextList(display, &text, &list, &count) >= Success && count > 0) out = list[0];
    if (list) XFreeStringList(list);
    XFree(text.value);
    return out;
}
}  // namespace

// Docks match the window to the desktop entry by its class, and tools that read the old name read it whole.
TEST(WindowNames, TheClassIsTheDesktopEntrysAndTheOldNameReadsAsPersian) {
    if (!displayAvailable()) GTEST_SKIP() << "no display";
    GuideWindow window(WindowOptions{});
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(SDL_GetWindowFromID(window.windowId()), &info) || info.subsystem != SDL_SYSWM_X11)
        GTEST_SKIP() << "the window's X11 id cannot be had here: " << SDL_GetError();
    Display* display = info.info.x11.display;
    XClassHint hint{};
    ASSERT_TRUE(XGetClassHint(display, info.info.x11.window, &hint));
    EXPECT_STREQ(hint.res_class, guide::content::settings::appId);
    XFree(hint.res_name);
    XFree(hint.res_class);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    ASSERT_EQ(XGetWindowProperty(display, info.info.x11.window, XA_WM_NAME, 0, 1024, False, AnyPropertyType, &type, &format,
                                 &count, &left, &data),
              Success);
    EXPECT_EQ(type, XInternAtom(display, "COMPOUND_TEXT", False)) << "not raw UTF-8 under an old name";
    if (data) XFree(data);
    EXPECT_EQ(textProperty(display, info.info.x11.window, XA_WM_NAME), "راهنمای زیارت");
}

namespace {
// The size the window has on the display, which SDL may not know: without a window manager nobody tells it.
SDL_Point sizeOnTheDisplay(GuideWindow& window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(SDL_GetWindowFromID(window.windowId()), &info) || info.subsystem != SDL_SYSWM_X11) return {};
    XWindowAttributes attributes{};
    XSync(info.info.x11.display, False);
    XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes);
    return {attributes.width, attributes.height};
}
}  // namespace
#else
namespace {
SDL_Point sizeOnTheDisplay(GuideWindow&) { return {}; }
}  // namespace
#endif

// With no window manager (as on this display, of whatever size xvfb-run gives it), full screen covers the
// screen from the very first frame: the page is drawn at the screen's scale into a window of the screen's
// size, the page is the screenshot at that scale, taps land where the buttons are drawn, and the first
// F11 gives the window its own size back.
TEST(WindowFullScreen, CoversTheScreenFromTheFirstFrameWithoutAWindowManager) {
    if (!displayAvailable()) GTEST_SKIP() << "no display";
    for (bool kiosk : {false, true}) {
        GuideWindow window(WindowOptions{.fullscreen = true, .kiosk = kiosk, .drawing = WindowDrawing::software});
        SDL_Window* sdl = SDL_GetWindowFromID(window.windowId());
        SDL_Rect screen{};
        ASSERT_EQ(SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(sdl), &screen), 0);
        auto& root = window.stage().root();
        root.gotoAndStop("main");
        HeadlessSession session({.scale = std::min(screen.w / 1024.0, screen.h / 640.0)});
        session.run("page main");
        for (int i = 0; i < 30; ++i) {
            window.stage().advance();
            session.stage().advance();
        }
        int w = 0, h = 0;
        auto pixels = window.drawAndRead(0, w, h);
        EXPECT_EQ(w, screen.w);
        EXPECT_EQ(h, screen.h);
        if (SDL_Point real = sizeOnTheDisplay(window); real.x > 0) {
            EXPECT_EQ(real.x, screen.w) << "the window itself, not only SDL's idea of it, covers the screen";
            EXPECT_EQ(real.y, screen.h);
        }
        if (screen.w * 640 == screen.h * 1024) expectAlike(compare(pixels, w, h, session.screenshot().get()), "full screen menu");

        // The exit button, tapped where the screen shows it, opens the prompt.
        auto exit = stageBounds(*window.stage().find("btnexit"));
        ASSERT_TRUE(exit);
        const double scale = std::min(w / 1024.0, h / 640.0);
        const int x = int((w - 1024 * scale) / 2 + exit->centre().x * scale), y = int((h - 640 * scale) / 2 + exit->centre().y * scale);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            e.button.windowID = window.windowId();
            SDL_PushEvent(&e);
        }
        window.handlePending();
        EXPECT_TRUE(window.stage().find("tuv")->visible()) << "a tap at " << x << "," << y;
        if (kiosk) continue;
        press(SDLK_F11);
        SDL_Point back = settledSize(window, {1024, 640});
        EXPECT_EQ(back.x, 1024);
        EXPECT_EQ(back.y, 640);
    }
}
