// What a reader waits for when a page is first reached and when it is reached again, and what a tour of
// every page costs in memory: headless, drawn with cairo exactly as the screenshots are.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <fstream>
#include <memory>
#include <string>

#include "app/start.hpp"
#include "content/page_plan.hpp"
#include "drawing/cairo_canvas.hpp"
#include "hosts/headless_session.hpp"
#include "program/memory_policy.hpp"
#include "drawing/pictures_ahead.hpp"
#include "drawing/svg_pictures.hpp"
#include "text/cairo_handles.hpp"
#include "text/setup/text_engine.hpp"

namespace {

using guide::hosts::HeadlessSession;
using guide::drawing::SvgPictures;

// As the program does before anything is drawn.
[[maybe_unused]] const bool memoryPolicy = (guide::program::returnLargeBuffersToTheSystem(), true);

// One drawn frame of the stage at `scale`, into a surface kept by the caller.
struct Screen {
    explicit Screen(double scale)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(guide::app::stageSize.width * scale),
                                           int(guide::app::stageSize.height * scale))) {}
    void draw(HeadlessSession& session) {
        guide::text::ContextHandle cr{cairo_create(surface.get())};
        guide::drawing::fitStage(cr.get(), cairo_image_surface_get_width(surface.get()),
                                  cairo_image_surface_get_height(surface.get()));
        guide::drawing::CairoCanvas canvas(cr.get(), pictures);
        session.stage().draw(canvas);
    }
    guide::text::SurfaceHandle surface;
    SvgPictures pictures;
};

// Goes to a page, lets it play in until nothing moves, and draws it.
void arriveAndDraw(HeadlessSession& session, Screen& screen, const std::string& page) {
    session.run("page " + page);
    for (int tick = 0; tick < 130 && session.stage().advance(); ++tick) {
    }
    screen.draw(session);
}

// The busiest pages: the about page, and a biography on the plan of the shrine's run.
const char* const busyPages[] = {"dar", "145"};

// The first visit in a fresh process: nothing laid out, painted or rasterised yet.
void PageArrivalCold(benchmark::State& state) {
    const std::string page = busyPages[state.range(0)];
    state.SetLabel(page);
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<guide::text::setup::TextEngine>();
        auto use = std::make_unique<guide::text::setup::TextEngine::Use>(*engine);
        auto session = std::make_unique<HeadlessSession>(HeadlessSession::Options{});
        auto screen = std::make_unique<Screen>(1.0);
        state.ResumeTiming();
        arriveAndDraw(*session, *screen, page);
        state.PauseTiming();
        screen.reset();
        session.reset();
        use.reset();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(PageArrivalCold)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// The page reached again, from its neighbour: its layout and pictures are kept.
void PageArrivalWarm(benchmark::State& state) {
    const std::string page = busyPages[state.range(0)];
    state.SetLabel(page);
    HeadlessSession session({});
    Screen screen(1.0);
    arriveAndDraw(session, screen, page);
    for (auto _ : state) {
        state.PauseTiming();
        session.run("page " + std::to_string(page == "dar" ? 141 : 146));
        state.ResumeTiming();
        arriveAndDraw(session, screen, page);
    }
}
BENCHMARK(PageArrivalWarm)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// A swipe to a page not seen before, the golden iwan's picture (20) from the caption page before it, and
// the first frame of its slide drawn at twice the stage's size: what the reader waits for between the swipe
// and the new page on screen. Second argument 1: the window has made the pictures of the pages beside
// ready while the reader rested, as it does; 0: it has not.
void FirstVisitPageTurn(benchmark::State& state) {
    const bool madeAhead = state.range(0) == 1;
    constexpr double scale = 2;
    for (auto _ : state) {
        state.PauseTiming();
        HeadlessSession session({});
        auto screen = std::make_unique<Screen>(scale);
        session.run("page 19");
        screen->draw(session);
        if (madeAhead) {
            guide::drawing::PicturesAhead ahead(screen->pictures);
            ahead.restOn(session.stage().root().definition(), 19, scale);
            while (ahead.pending()) ahead.prepareNext();
        }
        state.ResumeTiming();
        session.run("swipe -1");
        screen->draw(session);
        state.PauseTiming();
        screen.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(FirstVisitPageTurn)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

long residentPeakKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// Every resting page at twice the stage's size, twice over; the process's peak resident memory is the
// counter (run alone, with --benchmark_filter=TourPeakMemory, for a figure of the tour by itself).
void TourPeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        HeadlessSession session({});
        Screen screen(2.0);
        for (int round = 0; round < 2; ++round)
            for (int frame = 1; frame <= guide::content::rootFrameCount; ++frame) {
                if (guide::content::isRedirectFrame(frame)) continue;
                arriveAndDraw(session, screen, std::to_string(frame));
            }
    }
    state.counters["peak_MB"] = double(residentPeakKilobytes()) / 1024;
}
BENCHMARK(TourPeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
