// A literal the reader refuses, reached through a page, as each host answers it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "app/fault_page.hpp"
#include "content/literal.hpp"
#include "engine/content_error.hpp"
#include "engine/stage.hpp"
#include "program/command_boundary.hpp"
#include "hosts/fault_boundary.hpp"
#include "hosts/headless_session.hpp"
#include "text/setup/text_clip.hpp"

using namespace guide;
using testing::HasSubstr;

namespace {

// A caption whose only span has the size 0.
const text::setup::TextSetup& brokenSetup() {
    static const text::setup::TextSetup setup{
        .className = "BrokenCaption",
        .registrations = {{.name = "__id0_",
                           .service = text::setup::TextBlockService::Kind::anonymous,
                           .width = 300,
                           .height = 60,
                           .literal = content::singleSpanLiteral({}, {.size = 0}, "متن")}}};
    return setup;
}
class BrokenCaption : public text::setup::TextClip {
public:
    BrokenCaption() : TextClip(definition(), brokenSetup()) {}
    static const engine::ClipDefinition& definition() {
        static const engine::ClipDefinition d("BrokenCaption", 1);
        return d;
    }
};

// A guide of two pages: "main", and "broken" with the broken caption on it.
void startTwoPages(engine::Stage& stage) {
    static const engine::ClipDefinition root = [] {
        engine::ClipDefinition d("TwoPages", 2);
        d.label("main", 1).label("broken", 2);
        d.place("", 2, 2, [] { return std::make_unique<BrokenCaption>(); });
        d.action(0, [](engine::Clip& c) { c.stop(); });
        return d;
    }();
    stage.start([] { return std::make_unique<engine::Clip>(root); });
}

struct QuietHost : engine::HostServices {
    void enterGestureMode() override {}
    void openUrl(std::string_view, std::string_view) override {}
    void closeApplication() override {}
};

void tap(engine::Stage& stage, const engine::DisplayObject& target) {
    engine::Point at = hosts::stageBounds(target).value().centre();
    stage.pointerDown(at);
    stage.pointerUp(at);
}

}  // namespace

TEST(ContentFault, EndsAHeadlessRunNamedWithStatusTwo) {
    std::ostringstream err;
    int status = program::runCommand(
        [] {
            hosts::HeadlessSession session({.startGuide = startTwoPages});
            session.runScript("tick 2\npage broken\ntick\n");
            return 0;
        },
        err);
    EXPECT_EQ(status, 2);
    EXPECT_THAT(err.str(), HasSubstr("guide: content fault: text block '__id0_'"));
    EXPECT_THAT(err.str(), HasSubstr("fontSize"));
}

TEST(ContentFault, ShowsTheFaultPageInTheWindowAndLeadsBackToTheMainPage) {
    QuietHost host;
    engine::Stage stage{host};
    std::ostringstream log;
    hosts::FaultBoundary faults(stage, log, startTwoPages);
    ASSERT_TRUE(faults.guard([&] { startTwoPages(stage); }));

    EXPECT_FALSE(faults.guard([&] { stage.root().gotoAndStop("broken"); }));
    EXPECT_THAT(log.str(), HasSubstr("guide: content fault: text block '__id0_'"));
    ASSERT_TRUE(faults.showingFault());
    EXPECT_EQ(stage.root().className(), "guide_fault_page");
    ASSERT_TRUE(faults.guard([&] { stage.advance(); }));
    // A fault while the fault page stands has nothing sound left to show: it passes on to the host's end.
    EXPECT_THROW(faults.guard([] { throw engine::ContentError("the fault page itself"); }), engine::ContentError);

    auto& page = static_cast<app::FaultPage&>(stage.root());
    ASSERT_NE(page.back, nullptr);
    ASSERT_TRUE(faults.guard([&] { tap(stage, *page.back); }));
    EXPECT_EQ(stage.root().className(), "guide_fault_page") << "the guide comes back between steps, not inside the tap";
    faults.resume();
    EXPECT_FALSE(faults.showingFault());
    EXPECT_EQ(stage.root().className(), "TwoPages");
    EXPECT_EQ(stage.root().frame(), 1);
}
