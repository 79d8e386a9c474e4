// A clip moved on while its own arrival or its tick is still under way: the later arrival wins, and the
// earlier one neither runs an action again nor restarts the playhead. Each case is a redirect the content
// uses: a child's first action, a frame-constructed listener, a sibling's action in the same tick.
#include <gtest/gtest.h>

#include <algorithm>

#include "test_stage.hpp"

using namespace guide::engine;
using namespace guide::engine::testing;

namespace {

long count(const std::vector<std::string>& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
}

struct GuardTest : ::testing::Test {
    FakeHost host;
    LineTrace trace;
    Stage stage{host, &trace};
};

// A one-frame clip whose first action sends the root to its frame 2.
const ClipDefinition& redirectingChild() {
    static const ClipDefinition d = [] {
        ClipDefinition c("Redirect", 1);
        c.action(0, [](Clip& self) { self.root().gotoFrameAndStop(2); });
        return c;
    }();
    return d;
}

// A root whose frame 1 holds that child.
const ClipDefinition& redirectedRoot() {
    static const ClipDefinition d = [] {
        ClipDefinition r("Root", 3);
        r.place("redirect", 1, 1, [] { return std::make_unique<Clip>(redirectingChild()); });
        r.action(0, [](Clip&) {});
        r.action(1, [](Clip& c) { c.stop(); });
        return r;
    }();
    return d;
}

TEST_F(GuardTest, AChildsFirstActionRedirectingItsParentCompletesTheArrivalOnce) {
    struct Counting : Clip {
        Counting() : Clip(redirectedRoot()) {}
        void construct() override {
            addFrameConstructedListener("count", 0, [this](DisplayObject&) { ++built; });
        }
        int built = 0;
    };
    stage.start([] { return std::make_unique<Counting>(); });
    const auto lines = trace.take();
    EXPECT_EQ(static_cast<Counting&>(stage.root()).built, 1) << "the frame is built once, by the arrival that stays";
    EXPECT_EQ(count(lines, "action root 2"), 1);
    EXPECT_EQ(count(lines, "action root 1"), 0) << "the frame left at once runs no action";
    EXPECT_EQ(stage.root().frame(), 2);
    EXPECT_FALSE(stage.root().playing()) << "the first arrival's play mode must not come back";
}

TEST_F(GuardTest, AFrameConstructedListenerRedirectingTheClipCompletesTheArrivalOnce) {
    static const ClipDefinition listening = [] {
        ClipDefinition d("Root", 3);
        d.action(1, [](Clip& c) { c.stop(); });
        return d;
    }();
    struct Listening : Clip {
        Listening() : Clip(listening) {}
        void construct() override {
            addFrameConstructedListener("redirect", 0, [this](DisplayObject&) {
                if (std::exchange(redirected, true)) return;
                gotoFrameAndStop(2);
            });
        }
        bool redirected = false;
    };
    stage.start([] { return std::make_unique<Listening>(); });
    EXPECT_EQ(count(trace.take(), "action root 2"), 1);
    EXPECT_EQ(stage.root().frame(), 2);
    EXPECT_FALSE(stage.root().playing());
}

// Two playing clips stepped in the same tick; the first one's action moves the second on, or takes the
// root to a page where the second is not placed.
TEST_F(GuardTest, AClipSentElsewhereOrRemovedEarlierInTheTickDoesNothingMoreInIt) {
    static int secondActed[4];
    static std::function<void(Clip&)> firstActs;
    static const ClipDefinition second = [] {
        ClipDefinition d("Second", 3);
        for (int i = 0; i < 3; ++i) d.action(i, [i](Clip&) { ++secondActed[i + 1]; });
        return d;
    }();
    static const ClipDefinition first = [] {
        ClipDefinition d("First", 3);
        d.action(1, [](Clip& c) { firstActs(c); });
        return d;
    }();
    static const ClipDefinition root = [] {
        ClipDefinition d("Root", 2);
        d.place("first", 1, 2, [] { return std::make_unique<Clip>(first); });
        d.place("second", 1, 1, [] { return std::make_unique<Clip>(second); });
        d.action(0, [](Clip& c) { c.stop(); });
        return d;
    }();
    struct Case {
        const char* name;
        std::function<void(Clip&)> firstActs;
        int secondActsOnTwo, secondActsOnThree;
    };
    const Case cases[] = {
        {"moved on", [](Clip& c) { static_cast<Clip*>(c.root().child("second"))->gotoFrameAndStop(3); }, 0, 1},
        {"removed", [](Clip& c) { c.root().gotoFrameAndStop(2); }, 0, 0},
    };
    for (const Case& c : cases) {
        std::fill(std::begin(secondActed), std::end(secondActed), 0);
        firstActs = c.firstActs;
        Stage s{host};
        s.start([] { return std::make_unique<Clip>(root); });
        s.advance();
        EXPECT_EQ(secondActed[2], c.secondActsOnTwo) << c.name;
        EXPECT_EQ(secondActed[3], c.secondActsOnThree) << c.name;
    }
}

// What a tick takes off the stage lives on, detached, until the tick ends: the action that removed it and the
// rest of the tick's walk may still look at it. Only then is it destroyed.
TEST_F(GuardTest, WhatATickRemovesIsDestroyedOnlyWhenTheTickEnds) {
    static std::vector<std::string> log;
    struct Watched final : Clip {
        explicit Watched(const ClipDefinition& d) : Clip(d) {}
        ~Watched() override { log.push_back("destroyed"); }
    };
    static const ClipDefinition watched = [] {
        ClipDefinition d("Watched", 2);
        // Its second frame sends the root to a page it does not stand on, then goes on.
        d.action(1, [](Clip& c) {
            c.root().gotoFrameAndStop(2);
            log.push_back("the action goes on");
        });
        return d;
    }();
    static const ClipDefinition root = [] {
        ClipDefinition d("Root", 2);
        d.place("watched", 1, 1, [] { return std::make_unique<Watched>(watched); });
        d.action(0, [](Clip& c) { c.stop(); });
        return d;
    }();
    log.clear();
    Stage s{host};
    s.start([] { return std::make_unique<Clip>(root); });
    s.advance();
    EXPECT_EQ(log, (std::vector<std::string>{"the action goes on", "destroyed"}));
    EXPECT_EQ(s.root().child("watched"), nullptr);
}

}  // namespace
