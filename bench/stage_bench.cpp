// The engine's tick and arrival on the guide's own pages, headless: what a settled page costs per frame,
// and what arriving at a caption page costs.
#include <benchmark/benchmark.h>

#include "hosts/headless_session.hpp"

namespace {

guide::hosts::HeadlessSession& settledOn(const char* page) {
    static guide::hosts::HeadlessSession session({});
    session.run(std::string("page ") + page);
    session.run("tick 120");
    return session;
}

// One tick of a page that has finished playing in: the main page, with its menu.
void SettledMainPageTick(benchmark::State& state) {
    auto& stage = settledOn("main").stage();
    for (auto _ : state) benchmark::DoNotOptimize(stage.advance());
}
BENCHMARK(SettledMainPageTick)->Unit(benchmark::kMicrosecond);

// One tick of a caption page whose text is on screen.
void SettledCaptionPageTick(benchmark::State& state) {
    auto& stage = settledOn("4").stage();
    for (auto _ : state) benchmark::DoNotOptimize(stage.advance());
}
BENCHMARK(SettledCaptionPageTick)->Unit(benchmark::kMicrosecond);

// Arriving at a caption page and playing its lead-in, from the page before.
void CaptionPageArrival(benchmark::State& state) {
    auto& session = settledOn("4");
    int page = 4;
    for (auto _ : state) {
        page = page == 4 ? 5 : 4;
        session.run("page " + std::to_string(page));
        session.run("tick 24");
    }
}
BENCHMARK(CaptionPageArrival)->Unit(benchmark::kMicrosecond);

}  // namespace
