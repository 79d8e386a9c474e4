#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/guide_session.hpp"
#include "content/lettering.hpp"
#include "content/page_plan.hpp"
#include "engine/picture.hpp"
#include "hosts/stage_bounds.hpp"
#include "screens/tomb_map.hpp"

using guide::testing::frameOf;
using guide::testing::GuideSession;

namespace {

struct ExitPrompt : ::testing::Test {
    GuideSession g;
    void SetUp() override { g.restOn("main"); }
    bool shown() { return g.find("tuv")->visible(); }
};

TEST_F(ExitPrompt, IsHiddenOnArrivalAndItsButtonsTakeNoTaps) {
    EXPECT_FALSE(shown());
    // A finger where the hidden prompt's buttons would be reaches what lies beneath them instead (under
    // the dismiss button, a button of the menu, which turns the page: so it is tapped last).
    g.run("tap tuv.btnexit\ntap tuv.btn2n");
    EXPECT_FALSE(g.session.closed());
    EXPECT_EQ(g.count("click tuv.btn2n"), 0u);
    EXPECT_EQ(g.count("click tuv.btnexit"), 0u);
}

TEST_F(ExitPrompt, ShowsDismissesAndShowsAgain) {
    g.run("tap btnexit\ntap btnexit");
    EXPECT_TRUE(shown()) << "the exit button shows the prompt; it does not toggle it";
    for (int i = 0; i < 3; ++i) {
        g.run("tap tuv.btn2n");
        EXPECT_FALSE(shown());
        g.run("tap btnexit");
        EXPECT_TRUE(shown());
    }
    EXPECT_EQ(g.frame(), frameOf("main"));
    g.run("tap tuv.btnexit");
    EXPECT_TRUE(g.session.closed());
    EXPECT_EQ(g.count("close"), 1u);
}

TEST_F(ExitPrompt, LeavingThePageWhileShownComesBackHidden) {
    g.run("tap btnexit\npage 3");
    EXPECT_EQ(g.frame(), 3);
    g.run("swipe 1");
    EXPECT_EQ(g.frame(), 2);
    EXPECT_FALSE(shown());
}

// While the prompt is up nothing but its two answers acts: not the menu's buttons beside it, not the exit
// button under it, not a swipe or an arrow key; the back key answers «انصراف», and on the menu opens it.
TEST_F(ExitPrompt, HoldsEveryInputButItsTwoAnswers) {
    g.run("tap btnexit");
    ASSERT_TRUE(shown());
    g.trace.take();
    g.run("tap mvifeh_14.btnemamderu\ntap mvifeh_14.button_1\ntap btnexit\nswipe -1\nswipe 1");
    EXPECT_EQ(g.frame(), frameOf("main"));
    EXPECT_TRUE(shown());
    for (const std::string& line : g.trace.lines) EXPECT_EQ(line.rfind("click", 0), std::string::npos) << line;
    g.run("back");
    EXPECT_FALSE(shown());
    EXPECT_EQ(g.frame(), frameOf("main"));
    g.run("tap mvifeh_14.btnemamderu");
    EXPECT_EQ(g.frame(), frameOf("deru")) << "once the prompt is gone the menu answers again";
    g.run("page main\ntick 40\nback");
    EXPECT_TRUE(shown()) << "the back key on the contents menu asks whether to leave";
    g.run("tap tuv.btnexit");
    EXPECT_TRUE(g.session.closed());
}

TEST(ContentsMenu, IsInertWhileItEntersAndLiveFromFrame15) {
    GuideSession g;
    g.run("page main\ntick 13");
    auto* menu = dynamic_cast<guide::engine::Clip*>(g.find("mvifeh_14"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->frame(), 14);
    g.run("tap mvifeh_14.btnemamderu");
    EXPECT_EQ(g.frame(), frameOf("main"));
    g.run("tick 1");
    EXPECT_EQ(menu->frame(), 15);
    EXPECT_FALSE(menu->playing());
    g.run("tick 5");
    EXPECT_EQ(menu->frame(), 15) << "the menu rests on its frame 15";
    g.run("tap mvifeh_14.btnemamderu");
    EXPECT_EQ(g.frame(), frameOf("deru"));
    EXPECT_EQ(g.count("goto deru play mvifeh_14"), 1u);
    EXPECT_FALSE(g.session.stage().root().playing()) << "a go-and-play still leaves the root resting";
}

TEST(ContentsMenu, EachButtonLeadsToItsOwnSection) {
    struct Case {
        const char* button;
        const char* label;
    };
    const Case cases[] = {{"btnemamderu", "deru"}, {"setargann", "seta"}, {"amakken", "ama"}, {"mjsahleh", "sahleh"},
                          {"mjkofeeh", "kofee"},   {"button_2", "rah"},   {"button_1", "dar"}};
    for (const Case& c : cases) {
        GuideSession g;
        g.restOn("main");
        g.run(std::string("tap mvifeh_14.") + c.button);
        EXPECT_EQ(g.frame(), frameOf(c.label)) << c.button;
        EXPECT_EQ(g.find("mvifeh_14"), nullptr) << "the menu goes with the main page";
    }
}

TEST(ContentsMenu, ComingBackPlaysTheEntranceAgainAndIsInertUntilFrame15) {
    GuideSession g;
    g.restOn("main");
    g.run("tap mvifeh_14.button_1\npage main\ntick 5\ntap mvifeh_14.mjkofeeh");
    EXPECT_EQ(g.frame(), frameOf("main"));
    EXPECT_EQ(g.count("wire mvifeh_14.mjkofeeh click"), 0u);
    g.run("tick 10\ntap mvifeh_14.mjkofeeh");
    EXPECT_EQ(g.frame(), frameOf("kofee"));
}

// The buttons come in as a Persian reader reads the grid: row by row from the top, the right column first.
TEST(ContentsMenu, ButtonsEnterInReadingOrder) {
    const char* const buttons[] = {"setargann", "button_harampavik", "button_2", "amakken",
                                   "button_1",  "mjsahleh",          "mjkofeeh", "btnemamderu"};
    GuideSession g;
    g.run("page main");
    std::map<std::string, int> firstSeen;
    for (int tick = 0; tick < 15; ++tick) {
        for (const char* b : buttons)
            if (!firstSeen.count(b) && g.find(std::string("mvifeh_14.") + b)->pose().alpha > 0) firstSeen[b] = tick;
        g.run("tick 1");
    }
    ASSERT_EQ(firstSeen.size(), std::size(buttons));
    for (const char* a : buttons)
        for (const char* b : buttons) {
            const auto& pa = g.find(std::string("mvifeh_14.") + a)->pose().at;
            const auto& pb = g.find(std::string("mvifeh_14.") + b)->pose().at;
            if (pa.y < pb.y || (pa.y == pb.y && pa.x > pb.x)) {
                EXPECT_LT(firstSeen[a], firstSeen[b]) << a << " is read before " << b;
            }
        }
}

// All the way in, every button stands inside the panel's inner frame: none passes over the frame's border.
TEST(ContentsMenu, TheEntranceStaysInsideThePanelsFrame) {
    const guide::engine::Rect inner{15, 15, 466, 526};
    GuideSession g;
    g.run("page main");
    auto* menu = dynamic_cast<guide::engine::Clip*>(g.find("mvifeh_14"));
    ASSERT_NE(menu, nullptr);
    for (int tick = 0; tick < 16; ++tick, g.run("tick 1"))
        for (auto* child : menu->children()) {
            if (!dynamic_cast<guide::engine::Button*>(child)) continue;
            const auto box = child->pose().toParent(*child->localBounds());
            EXPECT_TRUE(box.x >= inner.x && box.y >= inner.y && box.x + box.width <= inner.x + inner.width &&
                        box.y + box.height <= inner.y + inner.height)
                << child->name() << " at tick " << tick;
        }
}

// The eighth button has no section; once the menu is live it opens the help page, as the intro's help
// button does, and during the entrance it does nothing.
TEST(ContentsMenu, TheEighthButtonOpensTheHelpPageOnceLive) {
    GuideSession g;
    g.run("page main\ntick 5\ntap mvifeh_14.button_harampavik");
    EXPECT_EQ(g.frame(), frameOf("main"));
    g.restOn("main");
    g.run("tap mvifeh_14.button_harampavik");
    EXPECT_EQ(g.frame(), frameOf("setar"));
    EXPECT_EQ(g.count("click mvifeh_14.button_harampavik"), 1u);
}

}  // namespace

namespace {

// A rectangle of an object's owner's units in the page's.
guide::engine::Rect ownerToPage(const guide::engine::DisplayObject& object, guide::engine::Rect r) {
    for (const guide::engine::DisplayObject* o = object.parent(); o && o->parent(); o = o->parent()) r = o->pose().toParent(r);
    return r;
}

bool overlap(const guide::engine::Rect& a, const guide::engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Whatever stands on the page that a go-button must keep clear of: every other control, plate and word.
void standing(const guide::engine::DisplayObject& object, const guide::engine::DisplayObject& goButton,
              std::vector<std::pair<std::string, guide::engine::Rect>>& out) {
    if (!object.visible() || &object == &goButton) return;
    auto box = guide::hosts::stageBounds(object);
    if (auto* picture = dynamic_cast<const guide::engine::Picture*>(&object)) {
        const std::string& name = picture->pictureName();
        if (box && name != "shrine_plan" && !name.starts_with("backdrop_") && name != "candle_ring") out.emplace_back(name, *box);
    } else if (auto* word = dynamic_cast<const guide::content::Lettering*>(&object)) {
        out.emplace_back(word->key(), ownerToPage(*word, word->inkBox()));
    } else if (dynamic_cast<const guide::engine::Button*>(&object)) {
        if (box) out.emplace_back(object.name().empty() ? object.className() : object.name(), *box);
        return;
    }
    if (auto* clip = dynamic_cast<const guide::engine::Clip*>(&object))
        for (auto* child : clip->children()) standing(*child, goButton, out);
}

// Whichever candle of the plan is tapped, the go-button it shows stands inside the page's border, clear of the
// compass and of every other control, plate and word, but for the scholar's name that it repeats and covers;
// every name beside a candle is set large enough to read, and a line under the plan says what to do.
TEST(TombMap, EveryGoButtonStandsClearAtEveryCandle) {
    const guide::engine::Rect insideBorder{40, 40, 944, 560};
    std::ostringstream faults;
    for (const char* plan : {"seta", "157"}) {
        GuideSession g;
        g.restOn(plan);
        const std::string path = plan == std::string("seta") ? "mvimoghadasscopy7_287" : "mvimoghadasscopy8_302";
        auto* map = dynamic_cast<guide::engine::Clip*>(g.find(path));
        ASSERT_NE(map, nullptr);
        const auto compass = map->pose().toParent(guide::screens::compassOnPlan());
        int hints = 0;
        for (auto* child : map->children())
            if (auto* word = dynamic_cast<const guide::content::Lettering*>(child)) {
                if (word->key() == "map.hint") ++hints;
                else if (word->inkBox().height < 14) faults << plan << " " << word->key() << ": " << word->inkBox().height << " px tall\n";
            }
        EXPECT_EQ(hints, 1) << plan;
        for (int n = 1; n <= 8; ++n) {
            const std::string candle = "button_" + std::to_string(n), go = "b" + std::to_string(n);
            if (!map->child(candle)) continue;
            g.run("tap " + path + "." + candle);
            auto* button = map->child(go);
            ASSERT_TRUE(button && button->visible()) << plan << " " << candle;
            const auto area = *guide::hosts::stageBounds(*button);
            const auto where = std::string(plan) + " " + go + ": ";
            if (area.x < insideBorder.x || area.y < insideBorder.y || area.x + area.width > insideBorder.x + insideBorder.width ||
                area.y + area.height > insideBorder.y + insideBorder.height)
                faults << where << "runs over the border\n";
            if (overlap(area, compass)) faults << where << "covers the compass\n";
            std::vector<std::pair<std::string, guide::engine::Rect>> others;
            standing(g.session.stage().root(), *button, others);
            const std::string ownName = "map." + candle;
            // The name it repeats stands under it, its tag with it.
            guide::engine::Rect ownTag{};
            for (const auto& [what, box] : others)
                if (what == ownName) ownTag = box;
            for (const auto& [what, box] : others) {
                if (what == ownName || (what == "name_tag" && overlap(box, ownTag))) continue;
                if (overlap(area, box)) faults << where << "meets " << what << "\n";
            }
        }
    }
    EXPECT_EQ(faults.str(), "");
}

}  // namespace

namespace {

// While the exit prompt shows, the page behind it is dimmed and a tap anywhere off the prompt's answers
// reaches nothing: the menu's buttons beneath take no taps until the prompt is dismissed.
TEST_F(ExitPrompt, DimsThePageAndTakesItsTaps) {
    g.run("tap btnexit");
    g.trace.take();
    g.run("tap mvifeh_14.btnemamderu\ntap btnexit\ntapxy 40 40\ntapxy 1000 600");
    EXPECT_EQ(g.frame(), frameOf("main"));
    EXPECT_TRUE(g.trace.lines.empty()) << g.trace.lines.front();
    g.run("tap tuv.btn2n\ntap mvifeh_14.btnemamderu");
    EXPECT_EQ(g.frame(), frameOf("deru"));
}

}  // namespace
