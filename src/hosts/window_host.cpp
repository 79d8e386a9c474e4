#include "window_host.hpp"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <ctime>
#include <unistd.h>
#include <iostream>

#include "app/back_key.hpp"
#include "app/link_notice.hpp"
#include "app/start.hpp"
#include "content/build_settings.hpp"
#include "engine/system_fault.hpp"
#include "hosts/page_drag.hpp"
#include "hosts/url_opener.hpp"
#include "hosts/window_system.hpp"
#include "drawing/cairo_canvas.hpp"
#include "hosts/fault_boundary.hpp"
#include "drawing/frame_compositor.hpp"
#include "text/cairo_handles.hpp"
#include "hosts/page_slide.hpp"
#include "drawing/pictures_ahead.hpp"
#include "drawing/stage_fit.hpp"
#include "drawing/straight_alpha.hpp"
#include "drawing/svg_pictures.hpp"
#include "hosts/pointer_gestures.hpp"
#include "drawing/texture_cache.hpp"
#include "drawing/texture_canvas.hpp"
#include "hosts/touch_zoom.hpp"
#include "hosts/window_zoom_input.hpp"
#include "drawing/zoomed_drawing.hpp"
#include "hosts/window_watch.hpp"

namespace guide::hosts {

namespace {
// The frame rate of every playing clip: the intro's 126 frames last 5.25 seconds.
constexpr double frameMs = 1000.0 / 24;
// While a page slides, frames come as fast as the display takes them.
constexpr double slideFrameMs = 1000.0 / 60;
// The pointer hides when the mouse has rested this long, and at once when a finger touches the glass.
constexpr double cursorIdleMs = 2500;
// The cache's target that keeps the leaving page of a page turn.
constexpr std::size_t leavingSlot = 1;

// Wall-clock milliseconds, comparable with `date +%s%3N` in the measuring script.
double wallMs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return double(now.tv_sec) * 1000 + double(now.tv_nsec) / 1e6;
}

// With GUIDE_REPORT_TIMES set, the host writes when the window was mapped, when the first frame was shown
// and how long each key took to reach the screen, so that start-up and input latency can be measured.
bool reportTimes() {
    static const bool on = std::getenv("GUIDE_REPORT_TIMES") != nullptr;
    return on;
}
// Whether the renderer's pixels are made by the CPU: SDL's own software renderer, or a GL that runs in
// software (as on a machine without a graphics processor, or a virtual display).
bool rendersInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) return true;
    std::string_view name = info.name ? info.name : "";
    if (name.substr(0, 6) != "opengl") return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int glRenderer = 0x1F01;
    const unsigned char* text = getString ? getString(glRenderer) : nullptr;
    if (!text) return false;
    std::string_view gl(reinterpret_cast<const char*>(text));
    for (std::string_view soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (gl.find(soft) != std::string_view::npos) return true;
    return false;
}

// The window's name, in the title bar and the task switcher.
constexpr const char* windowTitle = "راهنمای زیارت";

// Starts SDL's video on a display that shows what is drawn. Where the display does not answer, SDL falls
// back to drawing off screen, a window nobody sees; a display server on a busy machine may refuse a
// connection now and then, so a few tries are made before the display is given up.
bool startVideoOnAScreen() {
    // The window's class is the application's id, the desktop entry's name, so that docks and task
    // switchers match the window to its entry (StartupWMClass); a class the reader set is kept.
    setenv("SDL_VIDEO_X11_WMCLASS", content::settings::appId, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", content::settings::appId, 0);
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (attempt > 0) SDL_Delay(20);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) continue;
        std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (!driver.empty() && driver != "offscreen" && driver != "dummy") return true;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    return false;
}

// On a desktop display with no graphics device at all, GL can only run on the CPU: asking a renderer to
// find that out would spend the start-up's time on setting up a GL that is not used.
bool desktopWithoutGraphicsDevice() {
    std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    return (driver == "x11" || driver == "wayland") && access("/dev/dri", F_OK) != 0;
}

// Where the stage stands in a target of this size, in whole pixels.
SDL_Rect stageRect(int pixelWidth, int pixelHeight) {
    drawing::StageFit fit = drawing::StageFit::of(pixelWidth, pixelHeight);
    return {int(fit.x), int(fit.y), int(std::lround(app::stageSize.width * fit.scale)), int(std::lround(app::stageSize.height * fit.scale))};
}

// A copy of pixels kept for a page turn's slide, as cairo reads them.
text::SurfaceHandle copyOf(const SDL_Surface& from) {
    text::SurfaceHandle copy{cairo_image_surface_create(CAIRO_FORMAT_RGB24, from.w, from.h)};
    cairo_surface_flush(copy.get());
    unsigned char* to = cairo_image_surface_get_data(copy.get());
    int stride = cairo_image_surface_get_stride(copy.get());
    for (int y = 0; y < from.h; ++y)
        std::memcpy(to + std::ptrdiff_t(y) * stride, static_cast<const unsigned char*>(from.pixels) + std::ptrdiff_t(y) * from.pitch,
                    std::size_t(from.w) * 4);
    cairo_surface_mark_dirty(copy.get());
    return copy;
}
}  // namespace

class GuideWindow::Host final : public engine::HostServices {
public:
    explicit Host(const WindowOptions& options);
    ~Host() override;
    int run();
    bool handlePending();

    void swipe(int horizontal, double nowMs);
    // Draws into the renderer's back buffer; `present` shows it.
    void draw(double nowMs);
    void present();
    std::vector<std::uint32_t> readBack(int& width, int& height);
    bool composited() const { return !paintsSurface_ && textures_ && textures_->usable(); }
    bool windowGone() const { return watch_ && watch_->gone(); }
    std::uint32_t windowId() const { return SDL_GetWindowID(window_); }

    engine::Stage stage_;
    PointerGestures& pointerAt();

private:
    FaultBoundary faults_{stage_, std::cerr, app::startGuide};
    void enterGestureMode() override { gestures_ = true; }
    // The desktop's opener finds the browser; when it cannot, the page says so for a moment.
    void openUrl(std::string_view url, std::string_view) override {
        openUrlQuietly(std::string(url), [event = linkFailedEvent_] {
            SDL_Event e{};
            e.type = event;
            SDL_PushEvent(&e);
        });
    }
    void closeApplication() override { running_ = false; }

    void handle(const SDL_Event& e);
    void handleKey(const SDL_Keysym& key);
    // The recogniser works in window points, which are device-independent; the stage gets stage units.
    void press(engine::Point p) { pointerAt().press(p, SDL_GetTicks()); }
    void moveTo(engine::Point p) { pointerAt().move(p, SDL_GetTicks()); }
    void release(engine::Point p) { pointerAt().release(p, SDL_GetTicks()); }
    TouchZoom& fingersAt() {
        pointerAt();
        return fingers_;
    }
    void showCursor(bool shown);
    void toggleFullscreen();
    void enterFullScreen(bool shown);
    // How far the page stands from its place when no slide moves it: under the finger, or springing back.
    double pageShift(double nowMs) const { return drag_.shift(pointer_.followed(), nowMs); }
    void followRealSize();
    void drawComposited(double nowMs, int pw, int ph);
    void drawInSoftware(int pw, int ph);
    void paintWindowSurface(double nowMs);
    // Gives the window the guide's icon, for its title bar and the task switcher.
    void showIcon();
    // Aims the pictures made ahead at the page on screen and the window's present size; whether any are to come.
    bool picturesAhead();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<WindowWatch> watch_;
    drawing::SvgPictures pictures_;
    drawing::PicturesAhead ahead_{pictures_};
    std::unique_ptr<drawing::TextureCache> textures_;
    SDL_Texture* softwareFrame_ = nullptr;  // the frame painted by cairo when the renderer cannot composite
    std::unique_ptr<drawing::FrameCompositor> compositor_;
    // Painting straight into the window's pixels: what the last frame listed, the areas to show, the page
    // that slides away.
    bool paintsSurface_ = false;
    bool surfaceValid_ = false;
    std::vector<drawing::DrawItem> surfaceShown_;
    std::vector<SDL_Rect> surfaceAreas_;
    text::SurfaceHandle leavingShot_;
    SDL_Texture* leavingPage_ = nullptr;  // what the screen showed when the page turn began, kept by the cache
    PageSlide slide_;
    // The page under a finger that strays sideways, and where the finger let go of it.
    PageDrag drag_;
    double releasedFrom_ = 0;
    bool shiftShown_ = false;  // the last frame showed the page away from its place
    PointerGestures pointer_{stage_, [this](int horizontal, int) { swipe(horizontal, SDL_GetTicks()); }};
    TouchZoom fingers_{pointer_};
    const Uint32 linkFailedEvent_ = SDL_RegisterEvents(1);
    bool gestures_ = false;
    bool running_ = true;
    bool needsDraw_ = true;
    bool fullscreen_ = false;
    bool coversScreenByGeometry_ = false;
    SDL_Rect windowed_{};
    bool kiosk_ = false;
    bool cursorShown_ = true;
    bool slideWasActive_ = false;
    double lastMouseMs_ = 0;
    bool mapped_ = false;
    bool firstFrameShown_ = false;
    double keyPressedAt_ = 0;
};

GuideWindow::Host::Host(const WindowOptions& options) : stage_(*this, options.trace) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // A window that is to cover the screen is shown only once it does, so that its first frame is full screen.
    if (options.hidden || options.fullscreen) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(windowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               int(app::stageSize.width * options.scale), int(app::stageSize.height * options.scale), flags);
    if (!window_) throw engine::SystemFault(std::string("cannot open a window: ") + SDL_GetError());
    nameWindow(window_, windowTitle);
    bool paint = options.drawing == WindowDrawing::software ||
                 (options.drawing == WindowDrawing::automatic && desktopWithoutGraphicsDevice());
    if (!paint) {
        renderer_ = SDL_CreateRenderer(window_, -1,
                                       SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) throw engine::SystemFault(std::string("cannot draw in the window: ") + SDL_GetError());
        paint = options.drawing == WindowDrawing::automatic && rendersInSoftware(renderer_);
    }
    if (paint) {
        // The window's own pixels, painted only where a frame changed, cost the CPU less than a GL in software.
        if (renderer_) SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        paintsSurface_ = surface && (surface->format->format == SDL_PIXELFORMAT_RGB888 ||
                                     surface->format->format == SDL_PIXELFORMAT_ARGB8888);
        if (!paintsSurface_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!paintsSurface_ && !renderer_) throw engine::SystemFault(std::string("cannot draw in the window: ") + SDL_GetError());
    }
    // Watched only now: making the renderer may have put a new window of the display behind ours.
    watch_ = std::make_unique<WindowWatch>(window_);
    if (renderer_) {
        textures_ = std::make_unique<drawing::TextureCache>(renderer_);
        compositor_ = std::make_unique<drawing::FrameCompositor>(*textures_);
    }
    windowed_ = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(app::stageSize.width), int(app::stageSize.height)};
    if (options.fullscreen) {
        enterFullScreen(false);
        followRealSize();
        if (!options.hidden) SDL_ShowWindow(window_);
    }
    lastMouseMs_ = SDL_GetTicks();
    pointer_.setFingerAids(true);
    // An unattended screen shows no cursor at all, not even before the first touch.
    kiosk_ = options.kiosk;
    if (kiosk_) showCursor(false);
    stage_.setOutsideActor("host");
    faults_.guard([&] {
        app::startGuide(stage_);
        if (options.startPage) {
            const std::string& page = *options.startPage;
            if (page.find_first_not_of("0123456789") == std::string::npos)
                stage_.root().gotoFrameAndStop(std::atoi(page.c_str()));
            else
                stage_.root().gotoAndStop(page);
        }
    });
}

GuideWindow::Host::~Host() {
    // Textures belong to the renderer: they go first, and nothing is asked of a window destroyed from outside.
    compositor_.reset();
    textures_.reset();
    if (softwareFrame_) SDL_DestroyTexture(softwareFrame_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_ && !windowGone()) SDL_DestroyWindow(window_);
    watch_.reset();
}

PointerGestures& GuideWindow::Host::pointerAt() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    pointer_.setScreen({double(w), double(h)});
    return pointer_;
}

void GuideWindow::Host::swipe(int horizontal, double nowMs) {
    if (!gestures_) return;
    drag_.stop();
    // The picture that slides away is the page in its place; the slide puts it where the finger left it.
    if (releasedFrom_ != 0 && !watch_->gone()) draw(nowMs);
    slide_.swipe(stage_, horizontal, 0, nowMs, [&] {
        leavingPage_ = nullptr;
        leavingShot_.reset();
        SDL_Surface* surface = paintsSurface_ && surfaceValid_ ? SDL_GetWindowSurface(window_) : nullptr;
        if (surface) leavingShot_ = copyOf(*surface);
        SDL_Texture* shown = composited() ? compositor_->frame() : nullptr;
        if (shown) {
            // The page as it stands now becomes the picture that slides away: only the page, without the
            // letterbox, so that the two pages stand edge to edge.
            int w = 0, h = 0;
            SDL_QueryTexture(shown, nullptr, nullptr, &w, &h);
            SDL_Rect page = stageRect(w, h);
            leavingPage_ = textures_->target(leavingSlot, page.w, page.h);
            if (leavingPage_ && SDL_SetRenderTarget(renderer_, leavingPage_) == 0) {
                SDL_SetTextureBlendMode(shown, SDL_BLENDMODE_NONE);
                SDL_SetTextureScaleMode(shown, SDL_ScaleModeNearest);
                SDL_RenderCopy(renderer_, shown, &page, nullptr);
                SDL_SetTextureBlendMode(shown, drawing::premultipliedOver());
                SDL_SetRenderTarget(renderer_, nullptr);
            } else {
                leavingPage_ = nullptr;
            }
        }
        return leavingPage_ || leavingShot_;
    }, releasedFrom_);
    needsDraw_ = true;
}

void GuideWindow::Host::showCursor(bool shown) {
    if (shown == cursorShown_ || (shown && kiosk_)) return;
    cursorShown_ = shown;
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

// Full screen is asked of the window manager; where none runs, or it did not take the request, the
// window covers the screen by its own geometry, with no border. `shown`: the window is on screen already,
// so that what it was given can be checked.
void GuideWindow::Host::enterFullScreen(bool shown) {
    if (shown) {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    }
    fullscreen_ = true;
    SDL_Rect screen{};
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &screen) != 0) return;
    if (windowManagerRuns(window_)) {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        auto real = watch_->realSize();
        if (!shown || !real || (real->x == screen.w && real->y == screen.h)) return;
        SDL_SetWindowFullscreen(window_, 0);
    }
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, screen.x, screen.y);
    SDL_SetWindowSize(window_, screen.w, screen.h);
    coversScreenByGeometry_ = true;
}

void GuideWindow::Host::toggleFullscreen() {
    if (!fullscreen_) {
        enterFullScreen(true);
    } else {
        if (coversScreenByGeometry_) {
            SDL_SetWindowBordered(window_, SDL_TRUE);
            SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
            SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
            coversScreenByGeometry_ = false;
        } else {
            SDL_SetWindowFullscreen(window_, 0);
        }
        fullscreen_ = false;
    }
    followRealSize();
    needsDraw_ = true;
}

// Without a window manager nobody answers a change of size, and SDL may keep the size it asked for rather
// than the one the window got; the window's real size is what the picture is drawn for.
void GuideWindow::Host::followRealSize() {
    auto real = watch_->realSize();
    if (!real) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (real->x != w || real->y != h) SDL_SetWindowSize(window_, real->x, real->y);
    if (renderer_) SDL_RenderSetViewport(renderer_, nullptr);
}

void GuideWindow::Host::handleKey(const SDL_Keysym& key) {
    if (zoomKey(pointerAt(), key)) return;
    switch (key.sym) {
        case SDLK_F11: toggleFullscreen(); break;
        // The arrow keys stand for swipes toward the left and toward the right; going back (Escape, the
        // phone's back key) returns to the page the reader came from.
        case SDLK_LEFT: swipe(-1, SDL_GetTicks()); break;
        case SDLK_RIGHT: swipe(1, SDL_GetTicks()); break;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            slide_.finish();
            app::goBack(stage_);
            break;
        default: break;
    }
}

void GuideWindow::Host::handle(const SDL_Event& e) {
    if (watch_->destroyedBy(e)) {
        running_ = false;
        return;
    }
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const drawing::ViewTransform viewBefore = pointer_.view();
    if (e.type == linkFailedEvent_) {
        app::sayLinkDidNotOpen(stage_);
        needsDraw_ = true;
        return;
    }
    const std::optional<double> heldBefore = pointer_.followed();
    // A finger lifted from a page it had taken sideways: a swipe slides on from there, anything else springs back.
    const bool lifted = e.type == SDL_MOUSEBUTTONUP || e.type == SDL_FINGERUP;
    if (lifted) releasedFrom_ = heldBefore.value_or(0);
    switch (e.type) {
        case SDL_QUIT: running_ = false; break;
        case SDL_WINDOWEVENT:
            needsDraw_ = true;
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
                followRealSize();
                surfaceValid_ = false;
            }
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) surfaceValid_ = false;
            if (!mapped_ && (e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_EXPOSED)) {
                mapped_ = true;
                if (reportTimes()) std::fprintf(stderr, "guide-time mapped %.1f\n", wallMs());
            }
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            keyPressedAt_ = wallMs();
            handleKey(e.key.keysym);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) press({double(e.button.x), double(e.button.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) release({double(e.button.x), double(e.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            lastMouseMs_ = SDL_GetTicks();
            showCursor(true);
            moveTo({double(e.motion.x), double(e.motion.y)});
            break;
        case SDL_MOUSEWHEEL: zoomWheel(pointerAt(), e.wheel); break;
        // One finger drives the pointer; a second one makes a pinch.
        case SDL_FINGERDOWN:
            showCursor(false);
            fingersAt().down(e.tfinger.fingerId, {double(e.tfinger.x) * w, double(e.tfinger.y) * h}, SDL_GetTicks());
            break;
        case SDL_FINGERMOTION:
            fingersAt().move(e.tfinger.fingerId, {double(e.tfinger.x) * w, double(e.tfinger.y) * h}, SDL_GetTicks());
            break;
        case SDL_FINGERUP:
            fingersAt().up(e.tfinger.fingerId, {double(e.tfinger.x) * w, double(e.tfinger.y) * h}, SDL_GetTicks());
            break;
        default: break;
    }
    if (lifted) {
        const double now = SDL_GetTicks();
        if (heldBefore && !slide_.active(now)) drag_.springBack(*heldBefore, now);
        releasedFrom_ = 0;
    }
    if (pointer_.followed() != heldBefore) needsDraw_ = true;
    // Taps and swipes change the page at once; the new page is drawn without waiting for the next tick.
    if (e.type == SDL_MOUSEBUTTONUP || e.type == SDL_FINGERUP || e.type == SDL_KEYDOWN) needsDraw_ = true;
    if (!(pointer_.view() == viewBefore)) needsDraw_ = true;
}

void GuideWindow::Host::drawComposited(double nowMs, int pw, int ph) {
    bool sliding = slide_.active(nowMs) && leavingPage_;
    drawing::TextureCanvas canvas(textures_.get(), pictures_, pw, ph, sliding ? slide_.arrivingShift(nowMs) : pageShift(nowMs),
                                  &pointer_.view());
    stage_.draw(canvas);
    SDL_Rect stage = stageRect(pw, ph);
    if (sliding) {
        // The leaving page stands one stage width beside the new one, copied pixel for pixel.
        double scale = drawing::StageFit::of(pw, ph).scale;
        PageSlide::Placement placed = slide_.placement(nowMs, scale);
        canvas.drawTexture(leavingPage_, {(placed.leaving - placed.arriving) / scale, 0, stage.w / scale, stage.h / scale});
    }
    compositor_->compose(canvas.take(), pw, ph, stage);
    textures_->endFrame();
}

void GuideWindow::Host::drawInSoftware(int pw, int ph) {
    int tw = 0, th = 0;
    if (softwareFrame_) SDL_QueryTexture(softwareFrame_, nullptr, nullptr, &tw, &th);
    if (!softwareFrame_ || tw != pw || th != ph) {
        if (softwareFrame_) SDL_DestroyTexture(softwareFrame_);
        softwareFrame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pw, ph);
        if (!softwareFrame_) return;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(softwareFrame_, nullptr, &pixels, &pitch) != 0) return;
    {
        // Unlocked and released when drawing is done, also when it meets a fault of the content.
        std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> locked(softwareFrame_, SDL_UnlockTexture);
        const text::SurfaceHandle surface{
            cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32, pw, ph, pitch)};
        text::ContextHandle cr{cairo_create(surface.get())};
        drawing::fitStage(cr.get(), pw, ph);
        drawing::CairoCanvas canvas(cr.get(), pictures_);
        drawing::showView(cr.get(), pw, ph, pointer_.view());
        canvas.setZoom(pointer_.view().scale());
        stage_.draw(canvas);
        cr.reset();
        cairo_surface_flush(surface.get());
    }
    SDL_RenderCopy(renderer_, softwareFrame_, nullptr, nullptr);
}

void GuideWindow::Host::paintWindowSurface(double nowMs) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    bool sliding = slide_.active(nowMs) && leavingShot_;
    const double held = sliding ? 0 : pageShift(nowMs);
    double shift = sliding ? slide_.arrivingShift(nowMs) : held;
    drawing::TextureCanvas lister(nullptr, pictures_, surface->w, surface->h, shift, &pointer_.view());
    stage_.draw(lister);
    std::vector<drawing::DrawItem> items = lister.take();
    drawing::StageFit fit = drawing::StageFit::of(surface->w, surface->h);
    SDL_Rect whole{0, 0, surface->w, surface->h};
    SDL_Rect stage = stageRect(surface->w, surface->h);
    // While a page slides everything moves; after it, and after a change of size, the frame is painted whole.
    // So does a page away from its place under the finger, and the frame that puts it back.
    const bool away = held != 0;
    bool paintWhole = !surfaceValid_ || sliding || slideWasActive_ || away || shiftShown_;
    shiftShown_ = away;
    surfaceAreas_.clear();
    if (paintWhole) {
        surfaceAreas_.push_back(whole);
    } else {
        for (SDL_Rect area : drawing::changedAreas(surfaceShown_, items))
            if (SDL_IntersectRect(&area, &stage, &area)) surfaceAreas_.push_back(area);
    }
    surfaceShown_ = std::move(items);
    surfaceValid_ = true;
    if (surfaceAreas_.empty()) return;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    {
        text::SurfaceHandle target{cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface->pixels), CAIRO_FORMAT_RGB24,
                                                                       surface->w, surface->h, surface->pitch)};
        text::ContextHandle cr{cairo_create(target.get())};
        for (const SDL_Rect& a : surfaceAreas_) cairo_rectangle(cr.get(), a.x, a.y, a.w, a.h);
        cairo_clip(cr.get());
        drawing::fitStage(cr.get(), surface->w, surface->h);
        PageSlide::Placement placed = sliding ? slide_.placement(nowMs, fit.scale) : PageSlide::Placement{};
        if (away) placed.arriving = std::round(held * fit.scale);
        cairo_translate(cr.get(), placed.arriving / fit.scale, 0);
        {
            drawing::CairoCanvas canvas(cr.get(), pictures_);
            drawing::showView(cr.get(), surface->w, surface->h, pointer_.view());
            canvas.setZoom(pointer_.view().scale());
            stage_.draw(canvas);
        }
        if (sliding) {
            // Of the picture that leaves, only its page: the two pages stand edge to edge.
            cairo_identity_matrix(cr.get());
            cairo_rectangle(cr.get(), stage.x + placed.leaving, stage.y, stage.w, stage.h);
            cairo_clip(cr.get());
            cairo_set_source_surface(cr.get(), leavingShot_.get(), placed.leaving, 0);
            cairo_paint(cr.get());
        }
        cr.reset();
        cairo_surface_flush(target.get());
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

void GuideWindow::Host::showIcon() {
    constexpr double side = 64, drawn = 256;
    cairo_surface_t* raster = pictures_.raster("icon", {drawn, drawn}, side / drawn);
    if (!raster) return;
    cairo_surface_flush(raster);
    int w = cairo_image_surface_get_width(raster), h = cairo_image_surface_get_height(raster);
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> icon(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888),
                                                              SDL_FreeSurface);
    if (!icon) return;
    const unsigned char* from = cairo_image_surface_get_data(raster);
    int stride = cairo_image_surface_get_stride(raster);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(from + std::ptrdiff_t(y) * stride);
        auto* to = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(icon->pixels) + std::ptrdiff_t(y) * icon->pitch);
        for (int x = 0; x < w; ++x) to[x] = drawing::straightArgb(row[x]);
    }
    SDL_SetWindowIcon(window_, icon.get());
}

bool GuideWindow::Host::picturesAhead() {
    int w = 0, h = 0;
    if (paintsSurface_) {
        if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) {
            w = surface->w;
            h = surface->h;
        }
    } else {
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    }
    if (w <= 0 || h <= 0) return false;
    ahead_.restOn(stage_.root().definition(), stage_.root().frame(), drawing::StageFit::of(w, h).scale);
    return ahead_.pending();
}

void GuideWindow::Host::draw(double nowMs) {
    if (watch_->gone()) return;
    if (paintsSurface_) {
        paintWindowSurface(nowMs);
        return;
    }
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    if (pw <= 0 || ph <= 0) return;
    // Drawn at the window's pixel size, so that HiDPI screens get sharp pictures.
    if (composited())
        drawComposited(nowMs, pw, ph);
    else
        drawInSoftware(pw, ph);
}

void GuideWindow::Host::present() {
    if (watch_->gone()) return;
    if (!paintsSurface_)
        SDL_RenderPresent(renderer_);
    else if (!surfaceAreas_.empty())
        SDL_UpdateWindowSurfaceRects(window_, surfaceAreas_.data(), int(surfaceAreas_.size()));
    if (reportTimes()) {
        if (!firstFrameShown_) std::fprintf(stderr, "guide-time first-frame %.1f\n", wallMs());
        if (keyPressedAt_ > 0) std::fprintf(stderr, "guide-time key-to-frame %.1f\n", wallMs() - keyPressedAt_);
    }
    // The icon is not on the first frame's way.
    if (!firstFrameShown_) showIcon();
    firstFrameShown_ = true;
    keyPressedAt_ = 0;
}

std::vector<std::uint32_t> GuideWindow::Host::readBack(int& width, int& height) {
    if (paintsSurface_) {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        width = surface ? surface->w : 0;
        height = surface ? surface->h : 0;
        std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height));
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(surface->pixels) +
                                                                     std::ptrdiff_t(y) * surface->pitch);
            for (int x = 0; x < width; ++x) pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] = row[x] | 0xff000000u;
        }
        return pixels;
    }
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0) pixels.clear();
    return pixels;
}

bool GuideWindow::Host::handlePending() {
    SDL_Event e;
    while (running_ && SDL_PollEvent(&e)) {
        if (!faults_.guard([&] { handle(e); })) needsDraw_ = true;
        faults_.resume();
    }
    return running_;
}

int GuideWindow::Host::run() {
    double nextTick = SDL_GetTicks() + frameMs;
    while (running_) {
        double now = SDL_GetTicks();
        const bool moving = slide_.active(now) || drag_.springing(now);
        double due = moving ? std::min(nextTick, now + slideFrameMs) : nextTick;
        int wait = now < due ? int(due - now) : 0;
        // Between ticks, while no page slides, the pictures of the pages a swipe leads to are made one at a
        // time, each between looks at the input, and never where it could make the next tick late.
        bool aheadWork = !needsDraw_ && !slide_.active(now) && due - now > frameMs / 2 && picturesAhead();
        SDL_Event e;
        bool input = aheadWork ? SDL_PollEvent(&e) != 0 : SDL_WaitEventTimeout(&e, std::max(wait, 1)) != 0;
        if (input) {
            do {
                // A fault in the content is reported and answered with the fault page; it never takes the
                // reader's session down.
                if (!faults_.guard([&] { handle(e); })) needsDraw_ = true;
                faults_.resume();
            } while (running_ && SDL_PollEvent(&e));
        }
        if (!running_) break;
        now = SDL_GetTicks();
        if (now >= nextTick) {
            nextTick += frameMs;
            if (now > nextTick + 10 * frameMs) nextTick = now + frameMs;  // after a stall, do not race
            faults_.guard([&] {
                if (stage_.advance()) needsDraw_ = true;
            });
        }
        if (cursorShown_ && now - lastMouseMs_ > cursorIdleMs) showCursor(false);
        // A slide draws every frame it is under way, and once more when it has settled.
        bool sliding = slide_.active(now) || drag_.springing(now);
        if (sliding || slideWasActive_) needsDraw_ = true;
        slideWasActive_ = sliding;
        if (needsDraw_) {
            needsDraw_ = false;
            // Text is laid out when it is first drawn, so drawing may meet a fault of the content too.
            if (faults_.guard([&] { draw(now); }))
                present();
            else
                needsDraw_ = true;
        } else if (aheadWork && !input) {
            faults_.guard([&] { ahead_.prepareNext(); });
        }
    }
    return 0;
}

GuideWindow::GuideWindow(const WindowOptions& options) {
    // Where the renderer's GL is the CPU's own, a frame of a few textured quads costs less on two threads
    // than spread over every core; a setting of the reader's own is kept.
    setenv("LP_NUM_THREADS", "2", 0);
    if (!startVideoOnAScreen()) throw engine::SystemFault(std::string("cannot reach the display: ") + SDL_GetError());
    // The display goes down again if the window cannot be made.
    struct VideoUntilTheHost {
        bool kept = false;
        ~VideoUntilTheHost() {
            if (!kept) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    } video;
    host_ = std::make_unique<Host>(options);
    video.kept = true;
}

GuideWindow::~GuideWindow() {
    bool gone = host_->windowGone();
    host_.reset();
    // Taking the display down after its window was destroyed from outside would answer SDL's last requests
    // on that window with X errors, which end the process badly; the process is ending anyway.
    if (!gone) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int GuideWindow::run() { return host_->run(); }
bool GuideWindow::handlePending() { return host_->handlePending(); }
std::uint32_t GuideWindow::windowId() const { return host_->windowId(); }
engine::Stage& GuideWindow::stage() { return host_->stage_; }
bool GuideWindow::composited() const { return host_->composited(); }
void GuideWindow::swipe(int horizontal, double nowMs) { host_->swipe(horizontal, nowMs); }
drawing::ViewTransform GuideWindow::view() { return host_->pointerAt().view(); }

void GuideWindow::drawFrame(double nowMs) {
    host_->draw(nowMs);
    host_->present();
}

std::vector<std::uint32_t> GuideWindow::drawAndRead(double nowMs, int& width, int& height) {
    host_->draw(nowMs);
    auto pixels = host_->readBack(width, height);
    host_->present();
    return pixels;
}

bool displayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x || !*x) && (!wayland || !*wayland)) return false;
    if (!startVideoOnAScreen()) return false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

int runWindow(const WindowOptions& options) {
    // One tap is one click: no mouse events made up from touches, nor touches from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    int status = 0;
    try {
        GuideWindow window(options);
        status = window.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "guide: %s\n", e.what());
        status = 1;
    }
    return status;
}

}  // namespace guide::hosts
