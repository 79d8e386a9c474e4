#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/guide_session.hpp"
#include "content/page_plan.hpp"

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
    // A finger where the hidden prompt's buttons would be reaches what lies beneath them instead.
    g.run("tap tuv.btn2n\ntap tuv.btnexit");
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
    g.run("tap btnexit\nswipe -1");
    EXPECT_EQ(g.frame(), 3);
    g.run("swipe 1");
    EXPECT_EQ(g.frame(), 2);
    EXPECT_FALSE(shown());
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
