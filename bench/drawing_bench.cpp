// What a frame costs to draw: in the window, where the rasters are composited as textures and only what
// changed is composited again, and headless, where cairo paints the whole screenshot. The window's
// benchmarks need a display: run them under xvfb-run -a -s "-screen 0 2560x1600x24". Their CPU time is the
// whole process's, since a renderer in software draws on threads of its own.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "content/page_plan.hpp"
#include "hosts/headless_session.hpp"
#include "hosts/window_host.hpp"

using namespace guide::hosts;

namespace {

int frameOf(const char* label) {
    for (const auto& l : guide::content::pageLabels())
        if (l.name == label) return l.frame;
    return 1;
}

// One window per size and way of drawing, as the benchmark's two arguments say (the window's size in stage
// sizes; 0 composited from textures, 1 painted into the window's pixels), kept for the whole run: opening a
// window is not what is measured.
GuideWindow* windowFor(benchmark::State& state) {
    double scale = double(state.range(0));
    static std::map<std::pair<double, long>, std::unique_ptr<GuideWindow>> windows;
    if (!displayAvailable()) {
        state.SkipWithError("no display: run under xvfb-run");
        return nullptr;
    }
    long painted = state.range(1);
    auto& w = windows[{scale, painted}];
    if (!w)
        w = std::make_unique<GuideWindow>(WindowOptions{
            .scale = scale, .vsync = false, .drawing = painted ? WindowDrawing::software : WindowDrawing::textures});
    return w.get();
}

// Rests on the shrine's first caption page once its caption has played in.
void restOnFirstCaption(guide::engine::Stage& stage) {
    stage.root().gotoFrameAndStop(frameOf("deru") + 1);
    for (int i = 0; i < 130; ++i) stage.advance();
}

// Leaves the page and comes back, so that its clips play in anew.
void reenter(guide::engine::Stage& stage, int page) {
    stage.root().gotoFrameAndStop(page == 3 ? 4 : 3);
    stage.root().gotoFrameAndStop(page);
}

// A frame of the intro playing: one tick and the frame it needs, shown. Between runs of the intro the
// page is entered again, untimed.
void IntroFrameInWindow(benchmark::State& state) {
    GuideWindow* window = windowFor(state);
    if (!window) return;
    auto& stage = window->stage();
    reenter(stage, 1);
    double now = 0;
    for (auto _ : state) {
        if (stage.root().frame() != 1 || stage.ticks() % 120 == 0) {
            state.PauseTiming();
            reenter(stage, 1);
            state.ResumeTiming();
        }
        stage.advance();
        window->drawFrame(now += 1000.0 / 24);
    }
}
BENCHMARK(IntroFrameInWindow)->ArgsProduct({{1, 2}, {0, 1}})->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// A frame of the contents menu playing in on the main page.
void MenuEntranceFrameInWindow(benchmark::State& state) {
    GuideWindow* window = windowFor(state);
    if (!window) return;
    auto& stage = window->stage();
    const int main = frameOf("main");
    int played = 15;
    double now = 0;
    for (auto _ : state) {
        if (played++ == 15) {
            state.PauseTiming();
            reenter(stage, main);
            window->drawFrame(now);
            played = 1;
            state.ResumeTiming();
        }
        stage.advance();
        window->drawFrame(now += 1000.0 / 24);
    }
}
BENCHMARK(MenuEntranceFrameInWindow)->ArgsProduct({{1}, {0, 1}})->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// A frame of a page turn's slide between two caption pages at rest, at 60 frames a second; each turn
// itself (the swipe, the new page's arrival) is untimed.
void SlideFrameInWindow(benchmark::State& state) {
    GuideWindow* window = windowFor(state);
    if (!window) return;
    auto& stage = window->stage();
    restOnFirstCaption(stage);
    double now = 0, turnedAt = 0;
    int direction = -1;
    window->drawFrame(now);
    for (auto _ : state) {
        if (now - turnedAt >= 190) {
            state.PauseTiming();
            now += 1000;
            window->drawFrame(now);
            window->swipe(direction, now);
            direction = -direction;
            turnedAt = now;
            state.ResumeTiming();
        }
        window->drawFrame(now += 1000.0 / 60);
    }
}
BENCHMARK(SlideFrameInWindow)->ArgsProduct({{1}, {0, 1}})->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// A frame of a finger panning a caption page zoomed to nearly twice its size: the finger's move, and the frame it
// needs, shown. The window's size stands in for its points: a finger's place is a share of it.
void ZoomedPanFrameInWindow(benchmark::State& state) {
    GuideWindow* window = windowFor(state);
    if (!window) return;
    auto& stage = window->stage();
    restOnFirstCaption(stage);
    auto finger = [](Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = 7;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    };
    // Ctrl with + three times zooms to nearly 2× (1.25³); the finger then goes down and strays, so that it pans.
    for (int key = 0; key < 3; ++key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_PLUS;
        e.key.keysym.mod = KMOD_LCTRL;
        SDL_PushEvent(&e);
    }
    finger(SDL_FINGERDOWN, 0.5f, 0.5f);
    finger(SDL_FINGERMOTION, 0.45f, 0.5f);
    window->handlePending();
    if (!window->view().zoomed()) {
        state.SkipWithError("the keys did not zoom");
        return;
    }
    window->drawFrame(0);
    int step = 0;
    for (auto _ : state) {
        // Back and forth by a twentieth of the window, so the view never stops at the stage's edges.
        finger(SDL_FINGERMOTION, (step++ % 2) ? 0.45f : 0.5f, 0.5f);
        window->handlePending();
        window->drawFrame(0);
    }
    finger(SDL_FINGERUP, 0.5f, 0.5f);
    window->handlePending();
}
BENCHMARK(ZoomedPanFrameInWindow)->ArgsProduct({{1, 2}, {0, 1}})->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

namespace {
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

// A frame of a caption page held by the finger as it drags sideways, the page moved a few points each
// frame at 60 frames a second; pressing and letting go again every so often is untimed.
void DragFrameInWindow(benchmark::State& state) {
    GuideWindow* window = windowFor(state);
    if (!window) return;
    auto& stage = window->stage();
    restOnFirstCaption(stage);
    double now = 0;
    int x = 0, frames = 0;
    for (auto _ : state) {
        if (frames++ % 40 == 0) {
            state.PauseTiming();
            if (x != 0) mouse(*window, SDL_MOUSEBUTTONUP, x, 300);
            now += 1000;
            window->drawFrame(now);
            x = 700;
            mouse(*window, SDL_MOUSEBUTTONDOWN, x, 300);
            state.ResumeTiming();
        }
        x -= 3;
        mouse(*window, SDL_MOUSEMOTION, x, 300);
        window->drawFrame(now += 1000.0 / 60);
    }
    mouse(*window, SDL_MOUSEBUTTONUP, x, 300);
}
BENCHMARK(DragFrameInWindow)->ArgsProduct({{1}, {0, 1}})->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The headless host's screenshot of the intro playing: the whole screen painted by cairo.
void IntroScreenshotHeadless(benchmark::State& state) {
    HeadlessSession session({.scale = double(state.range(0))});
    session.run("page 1");
    for (auto _ : state) {
        if (session.stage().root().frame() != 1 || session.stage().ticks() % 120 == 0) {
            state.PauseTiming();
            reenter(session.stage(), 1);
            state.ResumeTiming();
        }
        session.stage().advance();
        benchmark::DoNotOptimize(session.screenshot());
    }
}
BENCHMARK(IntroScreenshotHeadless)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
