#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "content/page_plan.hpp"
#include "hosts/headless_session.hpp"
#include "text/setup/text_engine.hpp"

using namespace guide::drawing;
using namespace guide::hosts;
namespace fs = std::filesystem;

// Twice round every page, drawn each time: what the caches of pictures, painted text and shaped runs hold
// stays within their budgets, and the second round ends where the first did instead of growing.
TEST(CacheBudget, ATourOfEveryPageTwiceStaysWithinTheBudgets) {
    const fs::path shot = fs::temp_directory_path() / ("guide-cache-budget-" + std::to_string(getpid()) + ".png");
    HeadlessSession session({.trace = nullptr, .out = nullptr, .scale = 1, .shotDirectory = fs::temp_directory_path()});
    auto& engine = guide::text::setup::TextEngine::shared();
    const auto& text = engine.blocks.rasterBudget();
    std::size_t afterFirstRound = 0;
    for (int round = 0; round < 2; ++round) {
        for (int frame = 2; frame <= guide::content::rootFrameCount; ++frame) {
            if (guide::content::isRedirectFrame(frame)) continue;
            session.run("page " + std::to_string(frame));
            session.run("tick 30");
            session.writeScreenshot(shot);
            ASSERT_LE(session.pictures().rasterBytes(), SvgPictures::defaultRasterBudget) << "page " << frame;
            ASSERT_LE(text.bytes(), text.budget()) << "page " << frame;
            ASSERT_LE(engine.fonts.shapes().size(), engine.fonts.shapes().capacity()) << "page " << frame;
        }
        if (round == 0) afterFirstRound = session.pictures().rasterBytes() + text.bytes();
    }
    EXPECT_LE(session.pictures().rasterBytes() + text.bytes(), afterFirstRound + (1u << 20));
    fs::remove(shot);
}
