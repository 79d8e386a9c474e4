#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/catalogue.hpp"
#include "app/resolved_page_plan.hpp"
#include "engine/content_error.hpp"
#include "content/page_plan.hpp"

using namespace guide::content;

namespace {

bool placedOn(std::string_view instance, int frame) {
    for (const PageRow& r : pagePlan())
        if (r.instance == instance && frame >= r.firstFrame && frame <= r.lastFrame) return true;
    return false;
}

TEST(PagePlan, LabelsAreTheEighteenOnFramesThatRest) {
    const std::set<std::string_view> expected = {"main", "setar", "rahse", "yame", "deru", "seta", "ama", "sahleh", "kofee",
                                                 "rah", "dar", "ixa", "bomt", "ewo", "sipa", "nuv", "rell", "tiz"};
    std::set<std::string_view> names;
    std::set<int> frames;
    for (const PageLabel& l : pageLabels()) {
        names.insert(l.name);
        EXPECT_TRUE(frames.insert(l.frame).second) << "two labels on frame " << l.frame;
        EXPECT_GE(l.frame, 2) << l.name << " would be the intro page";
        EXPECT_LE(l.frame, rootFrameCount);
        // A label on a redirect frame would bounce its callers away from it.
        for (int redirect : {144, 158, 160, 162}) EXPECT_NE(l.frame, redirect) << l.name;
    }
    EXPECT_EQ(names, expected);
    EXPECT_EQ(pageLabels().size(), expected.size());
}

TEST(PagePlan, RunsBCAndDAreEnteredThroughTheirOwnLabels) {
    std::map<std::string_view, int> at;
    for (const PageLabel& l : pageLabels()) at[l.name] = l.frame;
    EXPECT_GE(at["yame"], 145);
    EXPECT_LE(at["yame"], 157);
    EXPECT_EQ(at["setar"] == 159 || at["rahse"] == 159 || at["setar"] == 161 || at["rahse"] == 161, true);
    for (int lone : {159, 161}) {
        bool labelled = false;
        for (const PageLabel& l : pageLabels()) labelled |= l.frame == lone;
        EXPECT_TRUE(labelled) << "page " << lone << " could never be reached";
    }
}

TEST(PagePlan, NamedInstancesStandWhereTheRootsActionsNeedThem) {
    EXPECT_TRUE(placedOn("feh1", 1));
    EXPECT_TRUE(placedOn("button_21", 1));
    EXPECT_TRUE(placedOn("btnexit", 2));
    EXPECT_TRUE(placedOn("tuv", 2));
    EXPECT_TRUE(placedOn("button_20", 143));
    std::map<std::string_view, int> at;
    for (const PageLabel& l : pageLabels()) at[l.name] = l.frame;
    bool menuOnMain = false, introOnlyOnOne = true;
    for (const PageRow& r : pagePlan()) {
        EXPECT_TRUE(guide::app::knowsItem(r.what)) << r.what;
        EXPECT_LE(r.firstFrame, r.lastFrame);
        if (r.what == "mvifeh_14") menuOnMain |= at["main"] >= r.firstFrame && at["main"] <= r.lastFrame;
        if (r.what == "Symbol6_1") introOnlyOnOne &= r.firstFrame == 1 && r.lastFrame == 1;
        // The prompt hides the root's `tuv` from inside, so it stands nowhere else, and it goes with the exit button.
        if (r.what == "tuv_40") {
            EXPECT_EQ(r.instance, "tuv");
        }
        if (r.instance == "btnexit") {
            for (int f = r.firstFrame; f <= r.lastFrame; ++f) EXPECT_TRUE(placedOn("tuv", f)) << "frame " << f;
        }
        if (!r.instance.empty()) {
            EXPECT_TRUE((std::set<std::string_view>{"button_21", "button_20", "btnexit", "tuv", "feh1"}.count(r.instance)))
                << "the root names only its five instances, not " << r.instance;
        }
    }
    EXPECT_TRUE(menuOnMain);
    EXPECT_TRUE(introOnlyOnOne);
}

// The whole plan is resolved before the first frame, and a plan with a name of every wrong kind is refused
// with each of them listed, not only the first.
TEST(PagePlan, EveryNameItGivesIsFoundAtStartAndEveryWrongOneIsListed) {
    EXPECT_EQ(guide::app::guidePagePlan().size(), pagePlan().size());
    const PageRow rows[] = {
        {1, 1, "", "picture:backdrop_main", 0, 0},
        {1, 1, "", "picture:no_such_picture", 0, 0},
        {1, 1, "go", "button:no_such_face", 0, 0},
        {2, 3, "", "NoSuchClass_1", 0, 0},
        {4, 4, "", clip_class::intro, 0, 0, 1, Placing::caption},
    };
    std::vector<PageLabel> labels(pageLabels().begin(), pageLabels().end());
    std::erase_if(labels, [](const PageLabel& l) { return l.name == label::yazdi; });
    const Redirect redirects[] = {{5, "nowhere"}};
    try {
        guide::app::resolvePagePlan({rows, labels, redirects});
        FAIL() << "a plan with wrong names is refused";
    } catch (const guide::engine::ContentError& e) {
        const std::string message = e.what();
        for (const char* wrong : {"\"picture:no_such_picture\"", "\"button:no_such_face\"", "page 2-3 places \"NoSuchClass_1\"",
                                  "page 4 places \"Symbol6_1\": the page layout places Symbol6_1 as a caption",
                                  "page 5 redirects to the label \"nowhere\"", "goes to the label \"tiz\""})
            EXPECT_NE(message.find(wrong), std::string::npos) << wrong << "\n" << message;
        EXPECT_EQ(message.find("backdrop_main"), std::string::npos) << "a name the guide has is not listed";
    }
}

}  // namespace
