#include <gtest/gtest.h>

#include <queue>
#include <set>

#include "app/guide_session.hpp"
#include "content/page_plan.hpp"

using guide::testing::frameOf;
using guide::testing::GuideSession;

namespace {

TEST(Intro, HandsOverToMainByItselfExactlyOnce) {
    GuideSession g;
    g.run("tick 124");
    EXPECT_EQ(g.frame(), 1);
    g.run("tick 1");
    EXPECT_EQ(g.frame(), frameOf("main"));
    EXPECT_EQ(g.count("goto main play Symbol6_1"), 1u);
    EXPECT_EQ(g.count("remove Symbol6_1 Symbol6_1"), 1u);
    EXPECT_EQ(g.count("action root 2"), 1u);
    g.run("tick 300");
    EXPECT_EQ(g.count("goto main play Symbol6_1"), 1u);
}

TEST(Intro, LeftEarlyItIsRemovedAndNeverPullsTheRootBack) {
    struct Case {
        const char* leave;
        int lands;
    };
    const Case cases[] = {{"tap feh1", frameOf("main")}, {"tap button_21", frameOf("setar")}, {"swipe -1", 2}};
    for (const Case& c : cases) {
        GuideSession g;
        g.run("tick 40\n" + std::string(c.leave));
        EXPECT_EQ(g.frame(), c.lands) << c.leave;
        EXPECT_EQ(g.count("remove Symbol6_1 Symbol6_1"), 1u) << c.leave;
        g.run("tick 200");
        EXPECT_EQ(g.frame(), c.lands) << c.leave;
        EXPECT_EQ(g.count("goto main play Symbol6_1"), 0u) << c.leave;
    }
}

TEST(Swipes, WalkTheRunsAndBounceOffRedirectFrames) {
    struct Case {
        int from;
        int offset;
        int rests;
    };
    const int main = frameOf("main"), yame = frameOf("yame");
    const Case cases[] = {
        {1, +1, 1},        {1, 0, 1},         {2, +1, 1},         {3, -1, 4},         {4, +1, 3},
        {143, -1, yame},   {145, +1, yame},   {157, -1, main},    {159, -1, main},    {159, +1, main},
        {161, -1, main},   {161, +1, main},   {50, 0, 50},
    };
    for (const Case& c : cases) {
        GuideSession g;
        g.restOn(std::to_string(c.from));
        g.run("swipe " + std::to_string(c.offset));
        EXPECT_EQ(g.frame(), c.rests) << "swipe " << c.offset << " on " << c.from;
        EXPECT_FALSE(g.session.stage().root().playing());
        if (c.offset == 0 || (c.from == 1 && c.offset == 1)) {
            EXPECT_TRUE(g.trace.lines.empty() || g.trace.lines == std::vector<std::string>{"step prev"} ||
                        g.trace.lines == std::vector<std::string>{"step next"})
                << "nothing arrives and no action runs for swipe " << c.offset << " on " << c.from;
        }
    }
}

TEST(Swipes, RedirectFramesAreNeverShown) {
    GuideSession g;
    g.restOn("143");
    g.run("swipe -1");
    EXPECT_EQ(g.count("arrive 144 null"), 1u);
    EXPECT_EQ(g.frame(), frameOf("yame"));
}

// The back key walks the reader's own way back: through the pages swiped, across a go-to from the menu,
// past a redirect to the page before it, and to the menu where the way is not known.
TEST(BackKey, ReturnsToThePageTheReaderCameFrom) {
    const int main = frameOf("main"), deru = frameOf("deru");
    GuideSession g;
    g.restOn("main");
    g.run("tap mvifeh_14.btnemamderu\nswipe -1\nswipe -1");
    ASSERT_EQ(g.frame(), deru + 2);
    std::vector<int> walked;
    for (int i = 0; i < 3; ++i) {
        g.run("back");
        walked.push_back(g.frame());
    }
    EXPECT_EQ(walked, (std::vector<int>{deru + 1, deru, main}));
    // A swipe back and forth is no step on the way: back still leads where the reader came from.
    g.run("page 10\npage 30\nswipe 1\nswipe -1\nback");
    EXPECT_EQ(g.frame(), 10);
    // Home is the app's root: there back asks whether to leave, and the answer «انصراف» stays there.
    g.run("page 40\ntick 30\ntap HomeEmblem\ntick 20\nback");
    EXPECT_EQ(g.frame(), main);
    EXPECT_TRUE(g.find("tuv")->visible());
    g.run("back\ntap mvifeh_14.btnemamderu\nback");
    EXPECT_EQ(g.frame(), main) << "a go-to from the menu is a step back";
    EXPECT_FALSE(g.find("tuv")->visible());
    g.run("page 143\nswipe -1");
    ASSERT_EQ(g.frame(), frameOf("yame"));
    g.run("back");
    EXPECT_EQ(g.frame(), 143) << "a redirect's frame is never rested on, so never returned to";

    GuideSession started;
    started.restOn("50");
    started.run("back");
    EXPECT_EQ(started.frame(), main) << "with no page to go back to, back leads to the contents menu";
}

TEST(Reentry, FrameOneVisitedOftenStillMovesOneFrameAndTapsOnce) {
    GuideSession g;
    for (int i = 0; i < 4; ++i) g.run("swipe -1\nswipe 1\ntick 3");
    EXPECT_EQ(g.count("wire stage swipe"), 0u) << "the swipe handler is wired once, on the very first arrival";
    g.trace.take();
    g.run("swipe -1");
    EXPECT_EQ(g.frame(), 2);
    EXPECT_EQ(g.count("step next"), 1u);
    g.run("swipe 1\ntap feh1");
    EXPECT_EQ(g.count("goto main stop root"), 1u);
    EXPECT_EQ(g.frame(), frameOf("main"));
}

TEST(Reentry, MainIsReachedFromItsFivePlacesRunningItsActionOnceEach) {
    const char* routes[] = {"tap feh1", "tick 126", "page 157\nswipe -1", "page 159\nswipe -1", "page 161\nswipe 1"};
    for (const char* route : routes) {
        GuideSession g;
        g.run(route);
        EXPECT_EQ(g.frame(), frameOf("main")) << route;
        EXPECT_EQ(g.count("action root 2"), 1u) << route;
    }
}

// Every page the reader can rest on is reached from the start by swipes and taps on what the pages show.
// A page's state after arrival does not depend on how it was reached, so each one found is explored from a jump to it.
TEST(Reachability, EveryRestingPageAndLabelIsReachable) {
    std::set<int> seen{1};
    std::queue<int> todo;
    todo.push(1);
    const std::vector<std::string> moves = {"swipe -1", "swipe 1", "tap feh1", "tap button_21", "tap button_20",
                                            "tap mvifeh_14.btnemamderu", "tap mvifeh_14.setargann",
                                            "tap mvifeh_14.amakken", "tap mvifeh_14.mjsahleh", "tap mvifeh_14.mjkofeeh",
                                            "tap mvifeh_14.button_2", "tap mvifeh_14.button_1"};
    while (!todo.empty()) {
        int page = todo.front();
        todo.pop();
        for (const std::string& move : moves) {
            GuideSession g;
            g.restOn(std::to_string(page));
            std::string control = move.starts_with("tap ") ? move.substr(4) : "";
            if (!control.empty() && !g.find(control)) continue;
            g.run(move);
            if (seen.insert(g.frame()).second) todo.push(g.frame());
        }
    }
    for (const auto& l : guide::content::pageLabels()) EXPECT_TRUE(seen.count(l.frame)) << l.name;
    for (int f = 1; f <= guide::content::rootFrameCount; ++f) {
        bool redirect = guide::content::isRedirectFrame(f);
        EXPECT_EQ(seen.count(f) == 1, !redirect) << "page " << f;
    }
}

}  // namespace
